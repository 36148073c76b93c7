#include "tuning/Automations.h"

namespace orvak::tuning {

// Selling and the market come within reach soon after level 3 opens the menu; each particle's row costs about what
// its first levels did. The menu rows follow the facilities in the order they open, and the research groups the
// prices of their researches.
AutomationTuning Automations() {
    AutomationTuning tuning{.MaxParticleAutomationLevel = 10, .MaxMenuAutomationLevel = 5};
    tuning.StartCost[AutoRow::Sales] = 500;
    tuning.StartCost[AutoRow::Market] = 2000;
    tuning.CostMulti[AutoRow::Sales] = tuning.CostMulti[AutoRow::Market] = 2.5;
    for (const Particle particle : EveryParticle) {
        const AutoRow row = AutoRowOf(particle);
        tuning.StartCost[row] = particle == Particle::Alpha ? BD(5000) : Pow10(3.0 * IndexOf(particle) + 3);
        tuning.CostMulti[row] = particle == Particle::Alpha ? 2.5 : 3;
    }
    constexpr double MenuStart[] = {5, 10, 20, 40, 80, 150, 300, 600, 1000, 2000, 4000};
    for (int index = 0; index < 11; ++index) {
        const auto row = static_cast<AutoRow>(static_cast<int>(FirstMenuAutoRow) + index);
        tuning.StartCost[row] = MenuStart[index];
        tuning.CostMulti[row] = 3;
    }
    constexpr double GroupPower[] = {7, 9, 11, 13, 16, 19, 22};
    for (int group = 2; group <= 8; ++group) tuning.CostUnlockResearch[group] = Pow10(GroupPower[group - 2]);
    return tuning;
}

}  // namespace orvak::tuning
