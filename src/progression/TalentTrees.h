#pragma once

#include "core/Manager.h"
#include "progression/TalentWidgets.h"

namespace orvak {

struct TalentTuning {
    struct Row {
        double BonusPerLevel = 0;
        int LPReq = 0;  // the level points that must be spent, in any tree
    };
    PerTalent<Row> Talents;
    double IC11BonusPerLevel2 = 0;
};

// The talent trees, where the points that come with player levels are spent.
class TalentTrees : public Manager {
public:
    TalentTrees(MM& mm, const TalentWidgets& widgets, const TalentTuning& tuning);

    void CheckEverything();

    // Refreshes the dots, and the menu if it is open.
    void LevelPointsChanged();

    // A bonus by row and place, as it is now: PPBonus(2, 3) is that of PP5. Row 6 gives factors, IC3-2 a number of
    // hires and IC5-2 a divider of costs; the others give percents.
    Bonus PPBonus(int row, int place) const { return BonusOf(TalentTable[Tree::PP][FirstInRow[row] + place - 1]); }
    Bonus ICBonus(int row, int place) const { return BonusOf(TalentTable[Tree::IC][FirstInRow[row] + place - 1]); }
    double IC5_2Bonus2() const;  // its percent of emblems

    // Buys all of the levels or none. It doesn't ask whether the talent is open: that is up to the cover on its
    // buttons, so that a loadout can buy in any order.
    void Buy(const Talent& talent, int levels);

    // The level points in a tree from a row down, and in all three trees.
    int CurrentProgress(Tree tree, int fromRow = 1) const;
    int CurrentProgress_All() const;

    // The respec. It refunds every talent, whichever rows the refund panel has chosen, and opens the trees unless the
    // refund is an older save's repair at start-up.
    void TalentsReset();
    void RespecIfRequested();  // at the end of a reset
    void CheckRespecToggle();

private:
    void Start() override;

    int& Level(const Talent& talent) const { return (talent.In == Tree::PP ? mm.PPLVL : mm.ICLVL)[talent.Number]; }
    bool IsMaxed(const Talent& talent) const { return Level(talent) >= talent.MaxLevel; }
    int LPReq(const Talent& talent) const { return tuning.Talents[talent.In][talent.Number].LPReq; }
    bool LeadsOn(const Talent& talent, int from) const;
    bool IsUnlocked(const Talent& talent) const;
    bool CanBuy(const Talent& talent, int levels) const;
    double BonusPerLevel(const Talent& talent) const;
    Bonus BonusOf(const Talent& talent) const;
    bool HasPerk(const Talent& talent) const;

    // The menu.
    void HookUpMenu();
    void Refresh();
    void CloseSubMenus();
    void SetOverallDataTexts(Tree tree);
    void ShowBox(const Talent& talent);
    void ShowTooltip(const Talent& talent);
    int BulkLevels(const Talent& talent) const;
    void BuyFromTooltip(bool many);
    void OpenTalentSummaryPanel();

    // The texts.
    std::string LevelText(const Talent& talent) const;
    std::string BonusText(const Talent& talent) const;
    std::string ElaborationText(const Talent& talent) const;
    std::string ReqText(const Talent& talent) const;

    // The refund panel.
    void HookUpRefunds();
    void ClearTalents();
    void OpenLPRefundPanel();
    void CalculateLPRefundAmount();
    bool RefundIsImpossible() const;

    const TalentWidgets widgets;
    const TalentTuning tuning;
    const Talent* inTooltip = nullptr;
};

}  // namespace orvak
