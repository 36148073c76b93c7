#pragma once

#include "core/Bonus.h"
#include "core/Manager.h"

namespace orvak {

// The one-time researches, bought with Cash.
class Research : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void BuyResearch(int /*research*/) {}
    void UpdateResearchesAmountText(bool /*forced*/) {}
    void SetRSCHTiesrNewGame() {}
    void CheckEverything() {}
    void SetAllResearchBonuses() {}
    void ResearchTextUpdateTick() {}
    void T15BonusSetter() {}
    Bonus AUBonus(int research) const;
    void SetAU029Bonus() {}
    void SetAU030Bonus() {}
};

}  // namespace orvak
