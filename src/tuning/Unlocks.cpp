#include "tuning/Unlocks.h"

#include <algorithm>

namespace orvak::tuning {

// Ceti is four orders of magnitude past 30,000, and the gaps to Delta and Epsilon are two more each than the last.
// From Epsilon on each particle is three orders past the one before: each Singularity Event's new universe reaches them
// again, and each brings a new output to its universe, so that the events keep coming every day or two in the second
// and third weeks of a game played in visits. At four orders apart the fourth to tenth events came three or four days
// apart, and a universe that missed the next goal stayed at level 41 for the rest of the month. Beta itself costs more
// than its step: the boost bot doubles Cash from level 2, and Beta was meant to come some ten minutes after.
PerParticle<BD> ParticleUnlockCosts() {
    constexpr double BetaMantissa = 3;
    constexpr int BetaExponent = 4, FirstGap = 4, GapGrowth = 2;
    constexpr int LastGrowingGap = 3, LateGap = 3;  // from Epsilon, the fourth after Alpha
    const BD beta = BD(3, 5);

    PerParticle<BD> costs;
    for (const Particle particle : EveryParticle) {
        const int n = IndexOf(particle) - 1;
        if (n < 0) continue;
        const int growing = std::min(n, LastGrowingGap);
        const int exponent =
            BetaExponent + FirstGap * growing + GapGrowth * growing * (growing - 1) / 2 + LateGap * (n - growing);
        costs[particle] = BD(BetaMantissa, exponent);
    }
    costs[Particle::Beta] = beta;
    return costs;
}

PerUnlock<BD> MenuUnlockCosts() {
    constexpr double Facility = 25'000, FirstPanel = 20 * Facility, SecondPanel = 20 * FirstPanel;
    // The first facility is what Beta's Goo is for, and comes within minutes of it.
    constexpr double Lab = 2'000;
    // Equipment and morale multiply the scientists, and so each other: they wait until the Laboratory's staff alone
    // have carried Alpha through the middle hours.
    constexpr double LabEquipment = 5e10, LabMorale = 5e12;
    // The infinity tab opens between the two, once resets stop paying through milestones alone.
    constexpr double InfinityTab = 3e11;

    using enum Unlock;
    PerUnlock<BD> costs;
    costs[Laboratory] = Lab;
    costs[Equipment] = LabEquipment;
    costs[Morale] = LabMorale;
    for (const Unlock menu : {Archive, CoT, Institute, GCorp, Corvus, Tiberius, Ouroboros}) costs[menu] = Facility;
    for (const Unlock panel : {Trinkets, Infuse, Beacon}) costs[panel] = FirstPanel;
    for (const Unlock panel : {EgeDCTrades, Outpost, Foundations}) costs[panel] = SecondPanel;
    costs[IUDC] = InfinityTab;
    return costs;
}

}  // namespace orvak::tuning
