#pragma once

#include "core/Manager.h"
#include "engine/Widgets.h"

namespace orvak {

// The bar across the top of the main screen.
struct ExperienceWidgets {
    Label* Level = nullptr;
    Label* Amount = nullptr;
    Image* Fill = nullptr;
};

// The player's experience and level, and what the levels open and reward.
class PlayerManager : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    double DeltaBonus(int /*rewardLevel*/) const { return 1; }
    int HelionBonus(int /*rewardLevel*/) const { return 0; }
    int Ixion150() const { return 0; }
    double APBonus(int /*rewardLevel*/) const { return 1; }
    void LevelTracker() {}
    void LevelUnlockChecker() {}
    void XPBarTextUpdater(bool /*force*/) {}
    void DismissLevelUpPanel() {}
    void PMTextUpdater() {}
    void AfterClaimBatcher() {}
};

}  // namespace orvak
