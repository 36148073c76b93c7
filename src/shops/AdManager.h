#pragma once

#include "core/Manager.h"

namespace orvak {

// The supply bots, the boost bots and the chests.
class AdManager : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckScreenSaverIcons() {}
    void ShowBotCooldowns(bool /*shown*/) {}
    void ShowChestCooldowns(bool /*shown*/) {}
    void CheckEverything() {}
    void CheckConnection() {}  // shows the premium menu's dot while the game is online
    void AdManagerTextUpdateTick() {}
    void SupplyBBBotChestCountdownTick() {}
    void ChestSpawnTick() {}
    void CheckCollectibles_SSM() {}
    void SetSupplyBBBotTimerTickTexts() {}
    double OutputBonus(Particle) const { return 0; }
    double CashBonus() const { return 0; }
    int AdDCBonus() const { return 0; }

    // A new simulation makes the level-point boost available again; the Data Cube boost lasts.
    void ResetAdButtons() { mm.LPResetThisSR = false; }
};

}  // namespace orvak
