#include "tuning/InfinityMultipliers.h"

namespace orvak::tuning {

// They open after the first Singularity Event, when a reset pays thousands of Data Cubes. Each particle's lines start a
// thousand times dearer than the last one's, and the cost line three times dearer than the output line. Twenty levels
// leave room for every source of extra levels within the 63 that a save holds.
DCIMTuning InfinityMultipliers() {
    constexpr double AlphaStart = 1e4, TierStep = 1e3, CostLineShare = 3;
    constexpr double OutputMulti = 5, CostMulti = 6, Exponent = 1.05;

    DCIMTuning tuning{.MaxLevelBase = 20};
    for (const Particle particle : EveryParticle) {
        const BD start = AlphaStart * Pow(BD(TierStep), IndexOf(particle));
        tuning.Output[particle] = {.StartCost = start, .CostMulti = OutputMulti, .CostExponent = Exponent};
        tuning.Cost[particle] = {.StartCost = start * CostLineShare, .CostMulti = CostMulti, .CostExponent = Exponent};
    }
    return tuning;
}

}  // namespace orvak::tuning
