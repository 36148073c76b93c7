#pragma once

#include <array>

#include "core/Particle.h"

// What only Juno has, beyond its definition.

namespace orvak {

struct MM;

// Juno's effect is drawn from values of its own, which grow more gently than its stats.
struct JunoVisualTuning {
    std::array<double, MaxStatCount> Base;
    std::array<double, MaxStatCount> UpgradeBase;  // added by each level
    std::array<double, 3> LaterSpawnRateSteps;     // what a level adds instead from levels 50, 100 and 200 on

    double VisualVarOutput(int stat, int level) const;
};

// Takes the player back to before Juno and the Ouroboros layer were ever unlocked.
void JunoReset(MM& mm);

}  // namespace orvak
