#include "tuning/Infinity.h"

#include <cmath>

namespace orvak::tuning {

// The tab opens after the ninth reset or so, once resets stop paying through milestones alone: from then on a reset's
// Data Cubes buy several levels of its particles' rows, and the rest go to the next milestone. A particle's rows start
// where the Data Cubes of the reset that unlocks it stand, and rise a little faster for each later particle, so that a
// reset into the eighth hour is still worth making for them.
//
// The station rows open at level 18 and the Ultima rows at 36, beyond the first eight hours: they start on the same
// curve further out, each tier and building a step dearer, and grow more steeply, since their effects are larger.
InfinityTuning InfinityUpgrades() {
    InfinityTuning tuning;

    // Alpha to Epsilon are whole numbers, below 2.1e9.
    constexpr PerParticle<double> ParticleStart = {{2e8, 4e8, 8e8, 1.2e9, 2e9, 1e11, 1e13, 1e15, 1e17, 1e20}};
    constexpr PerParticle<double> ParticleMulti = {{1.5, 1.5, 1.55, 1.6, 1.65, 1.7, 1.75, 1.8, 1.85, 1.9}};
    for (const Particle particle : EveryParticle)
        tuning.Particles[particle] = {.StartCost = ParticleStart[particle], .Multiplier = ParticleMulti[particle]};

    // The buildings, in the order of their rows: what a level adds, and the two prices.
    constexpr double StationStart = 1e15, StationStep = 10;
    const auto station = [](int index, double amount, int divider) {
        const double start = StationStart * std::pow(StationStep, index);
        return StationTuning{.AmountPerLevel = amount,
                             .DividerPerLevel = divider,
                             .Amount = {.StartCost = start * 2, .Multiplier = 3},
                             .Divider = {.StartCost = start, .Multiplier = 2.5}};
    };
    tuning.Stations[Station::Lab] = station(0, 1, 1);
    tuning.Stations[Station::Arch] = station(0, 1, 1);
    tuning.Stations[Station::Ege] = station(1, 0.25, 1);
    tuning.Stations[Station::CoT] = station(2, 1, 1);
    tuning.Stations[Station::Inst] = station(2, 1, 1);
    tuning.Stations[Station::GCorp] = station(3, 1, 1);
    tuning.Stations[Station::Corvus] = station(4, 5, 1);  // CORVUS1: percent of extractions
    tuning.Stations[Station::Tib] = station(5, 0.5, 1);   // TIB1: Ceti emblems
    tuning.TiberiusIEmblemsPerLevel = 0.25;
    // Corvus's funding projects: a stage each, the later planets dearer a level.
    tuning.CorvusMaxStageMultiplier = {{3, 3, 4, 4, 5, 5}};

    // The Ultima rows by their number (U1 to U22), from tier 1 at level 36 to tier 8 at 250. The amplifiers (U16 to
    // U22) cost a tier more than their tier's other rows.
    constexpr std::array<int, 23> TierOf = {0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 2, 3, 4, 5, 6, 7, 8};
    for (int row = 1; row <= 22; ++row) {
        const int tier = TierOf[row] + (row >= 16 ? 1 : 0);
        tuning.Ultima[row] = {.StartCost = Pow(BD(1e3), 6 + 2 * tier), .Multiplier = 4 + std::floor(tier / 2.0)};
    }
    tuning.Ultima[7].Multiplier = 5.5;   // FO
    tuning.Ultima[20].Multiplier = 6.5;  // T5A

    // What resets pay a player who has claimed singularity item 25.
    tuning.QuickBuyUnlockCosts = {1e18, 1e21, 1e24, 1e27, 1e22, 1e26};
    return tuning;
}

}  // namespace orvak::tuning
