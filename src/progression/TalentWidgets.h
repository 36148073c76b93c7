#pragma once

#include <vector>

#include "kit/Choices.h"
#include "kit/Panels.h"
#include "progression/TalentTable.h"

namespace orvak {

// The rows of a tree that the refund panel counts.
enum class Refund { All, R4to6, R6, None };

template <class T>
using PerRefund = Numbered<T, Refund::All, Refund::None>;

struct TalentBox {
    // The line that leads here from a talent that opens this one.
    struct Branch {
        int From = 0;
        std::vector<Image*> Strokes = {};
    };

    Button* Open = nullptr;
    Node* Face = nullptr;
    Label* LevelText = nullptr;
    Label* BonusText = nullptr;
    Node* Lock = nullptr;
    Node* MaxStar = nullptr;
    std::vector<Branch> Branches;
};

// One tooltip serves all the talents.
struct TalentTooltipWidgets {
    Node* Panel = nullptr;
    Button* Close = nullptr;
    Label* TitleText = nullptr;
    Label* ElaborationText = nullptr;
    Label* CodeText = nullptr;
    Label* LevelText = nullptr;
    Label* FoundationName = nullptr;
    Label* FoundationText = nullptr;
    Label* BonusText = nullptr;
    SolidButton* BuyOne = nullptr;
    SolidButton* BuyMany = nullptr;
    Node* CantBuyOverlay = nullptr;
    Label* ReqText = nullptr;
    Node* MaxLevelOverlay = nullptr;
};

struct TalentRefundWidgets {
    struct Option {
        Button* Choose = nullptr;
        Label* SpentText = nullptr;
    };

    Node* Panel = nullptr;
    Button* Close = nullptr;
    PerTree<PerRefund<Option>> Options;
    Label* LPToRefundText = nullptr;
    Label* LPStillSpentText = nullptr;
    Node* ErrorMsg = nullptr;
    Toggle* Respec = nullptr;
};

struct TalentSummaryWidgets {
    struct Cell {
        Image* BoxImage = nullptr;
        Label* LevelText = nullptr;
    };

    PanelWidgets Panel;
    Label* UserName = nullptr;
    Label* SENumber = nullptr;
    Label* PlayerLevel = nullptr;
    Label* LPSpent = nullptr;
    Label* DCperDay = nullptr;
    Label* GPntPerDay = nullptr;
    PerTree<Label*> LPSpentIn;
    PerTalent<Cell> Cells;
};

struct TalentWidgets {
    static constexpr std::size_t METab = 2;

    PanelWidgets Panel;
    Segments* Trees = nullptr;
    Label* CurrentLPText = nullptr;
    Label* TreeNameText = nullptr;
    Label* TreeProgressText = nullptr;
    Label* TotalsText = nullptr;
    PerTalent<TalentBox> Boxes;
    Button* OpenSummary = nullptr;
    SolidButton* OpenRefund = nullptr;
    std::vector<Node*> LPNotificationDots;

    TalentTooltipWidgets Tooltip;
    TalentRefundWidgets Refunds;
    TalentSummaryWidgets Summary;
};

// "talents", with its boxes named by tree and number ("talents/pp5"), and over it "talent", "talent-refund" and
// "talent-summary". The dots are those on the buttons that lead here.
// The level-point boost stands in the refund panel.
View TalentScreens(TalentWidgets& widgets, const MM& mm, std::initializer_list<Node*> dots, Button*& loadouts,
                   const View& levelPointBoost);

// One tree, drawn as a tree.
View TalentTreeView(Tree tree, TalentWidgets& widgets);

}  // namespace orvak
