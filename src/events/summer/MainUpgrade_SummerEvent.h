#pragma once

#include <map>
#include <string>

#include "events/summer/CruiseComponent.h"

namespace orvak {

class Label;
class SolidButton;

// The two forms of the ship's box on deck, before she is built and after, and the cover that tells she is finished.
struct ShipWidgets {
    Node* buildShipUpgradeBox = nullptr;
    Node* bonusUpgradeBox = nullptr;
    Node* maxOverlay = nullptr;
    Label* levelText = nullptr;
    Label* levelRequirementText = nullptr;  // the ship's level of the next milestone
    Label* bonusText = nullptr;             // what the next milestone opens
    Label* perLevelBonusText = nullptr;
    SolidButton* buyButton = nullptr;  // with the price of the next level on it
};

// Which of the ship's milestones `GetMilestoneKey` answers: the one ahead, or the one reached last.
enum class KeyType { current, next, previous };

// The cruise ship itself, bought level by level with plinkies. Her first level builds her, so that guests come
// aboard; every level raises what they pay; her milestones open the cruise's features one after another.
class MainUpgrade_SummerEvent : public CruiseComponent {
public:
    MainUpgrade_SummerEvent(Cruise& cruise, const ShipWidgets& widgets);

    // One milestone: the level that reaches it, the price of that level, and what it opens.
    struct MainUpgrade {
        double levelRequirement = 0;
        BD cost;
        std::string bonusString;
    };
    std::map<MainUpgradeMilestoneEnums, MainUpgrade> mainUpgradeMilestones;

    void Initialize();
    void BuyUpgrade();
    // Refreshes the box: its texts, its button, its form and its cover.
    void SetMainUpgrade();

    // The milestone ahead of the ship (`next`), or the one she reached last (`current`, `previous`). A finished ship
    // has none ahead, and every kind answers the first.
    MainUpgradeMilestoneEnums GetMilestoneKey(KeyType type) const;

    // What a thing that opens at ship level `requirement` says of itself at `level`.
    static std::string LevelsToGo(int level, int requirement);

private:
    void SetListOfLevelMilestones();
    void SetTexts();
    void SetButtonState();
    void SetBonusBox();
    void SetMaxOverlay();
    int Level() const { return cruise.state.mainUpgradeLevel_SummerEvent; }

    const ShipWidgets widgets;
};

}  // namespace orvak
