#pragma once

#include <string>
#include <vector>

#include "core/BD.h"
#include "core/CalculationType.h"
#include "core/Payment.h"
#include "events/summer/CruiseComponent.h"
#include "events/summer/ShopMenu.h"

namespace orvak {

// The cruise's shop: an entry for each upgrade of the balance, bought with sun output. Each opens at a level of the
// ship, has a level of its own up to its last, and feeds one of the cruise's formulas with its bonus.
class Upgrades_SummerEvent : public CruiseComponent {
public:
    Upgrades_SummerEvent(Cruise& cruise, const ShopWidgets& widgets);

    // One entry: the price of its next level and what its levels give, as they were when it last changed.
    struct Upgrade {
        int index = 0;
        double currentBonus = 0;
        BD cost;
        ShopEntryWidgets widgets;
    };

    // Makes the entries the first time, and refreshes them each time: at the start and as the menu opens.
    void InitializeUpgrades();
    // The requirement is the lock's alone: the cover lies over the entry and takes its taps.
    Quote UpgradeQuote(int index);
    bool BuyUpgrade(int index);
    // As the ship grows.
    void UpdateAllLockedOverlays();
    void SetAllBuyButtonsState();

    const std::vector<Upgrade>& allUpgrades() const { return upgrades; }

    // The texts of an entry's bonus: what all its levels give, and a level.
    std::string GetBonusAsString(int index) const;
    std::string BonusDescription(int index) const;
    static double ShownAbove(CalculationType kind);

private:
    void SetLists();
    Upgrade InitializeClass(int index);
    void SetStaticUpgradeTexts(int index);
    void SetDynamicUpgradeTexts(int index);
    void SetBuyButton(int index);
    void SetLockedOverlay(int index);
    void SetLockedRequirementText(int index);
    void SetMaxOverlay(int index);
    void SetFill(int index);
    int Level(int index) const;
    bool Locked(int index) const;

    const ShopWidgets widgets;
    const Calculations_SummerEvent& calc;
    std::vector<Upgrade> upgrades;
};

}  // namespace orvak
