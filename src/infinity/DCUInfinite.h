#pragma once

#include "core/Manager.h"

namespace orvak {

// The infinity upgrades: levelled lines for the particles and the station, bought with Data Cubes.
class DCUInfinite : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void SetDUITiersNewGame() {}
    double TotalInfinityUpgrades = 0;
    void CheckEverything() {}
    BD OutputBonus(Particle) const { return 0; }
    double UltimaOutput(Particle) const { return 0; }
    double BUUltimaOutput() const { return 0; }
    double EPUltimaOutput() const { return 0; }
    BD CostBonus(Particle, int /*stat*/) const { return 1; }
    void CheckAccess() {}
    double DCUltimaOutput() const { return 0; }
};

}  // namespace orvak
