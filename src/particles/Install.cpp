/*
 * Creates the particle managers and hooks their work into the game's routines. A recomputation or
 * load brings them up to date as a whole, the one-second routine keeps their outputs current, and
 * the reset hooks clear amounts and unlocks by depth. The phase given with each hook sets its
 * place among the others, so data such as the all-particle bonus and the producers' outputs is
 * made by separate steps rather than by one call.
 */
#include "particles/Install.h"

#include "core/Installer.h"
#include "effects/UltraModes.h"
#include "particles/AllParticles.h"
#include "particles/BulkBuy.h"
#include "particles/Juno.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "reset/ResetSteps.h"

namespace orvak {
namespace {

using enum Particle;

// Where each producer's output is recomputed in the one-second routine, and whether a breather follows it there.
struct SecondStep {
    SecondPhase Phase;
    bool Breathes;
};
// One row for each particle, in the order of the enumeration, because InstallProducers looks a row
// up by its particle.
constexpr PerParticle<SecondStep> SecondSteps{{
    {SecondPhase::Alpha, false},
    {SecondPhase::Beta, true},
    {SecondPhase::Ceti, true},
    {SecondPhase::Delta, false},
    {SecondPhase::Epsilon, true},
    {SecondPhase::Fenix, false},
    {SecondPhase::Gamma, false},
    {SecondPhase::Helion, false},
    {SecondPhase::Ixion, true},
    {SecondPhase::Juno, false},
}};

// A Simulation Reset keeps the unlocks and what module 18 spares; a deeper one takes them all.
void ClearParticles(MM& mm, ResetDepth depth) {
    if (depth == ResetDepth::Simulation) return ResetParticlesAndCashSimulationReset(mm);
    // Each deeper reset adds to the one before: Singularity clears amounts and current unlocks,
    // anything beyond it the all-time unlocks and Juno's layer too. JunoReset goes last because it
    // ends by refreshing menus that read the unlocks.
    ResetAllParticlesAndResources(mm);
    if (depth == ResetDepth::Singularity) return ResetAllParticleUnlocks(mm);
    ResetAllParticleUnlocksAllTime(mm);
    JunoReset(mm);
}

}  // namespace

void InstallAllParticles(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.AllP);
    in.hooks.Recompute.Add(RecomputePhase::AllParticles, [&mm] { mm.AllP->CheckEverything(); });
    // The returned true asks for a breather after this step, whatever the outcome.
    in.hooks.EverySecond.Add(SecondPhase::AllParticles, [&mm] {
        mm.AllP->AllParticlesTick();
        return true;
    });
}

// Only Ceti shows something of its own on a load: the others' sheets follow the recomputation.
void InstallProducers(Installer& in, ProducerTuning (*tuningOf)(Particle)) {
    MM& mm = in.mm;
    auto& widgets = in.Widgets<PerParticle<ProducerWidgets>>();
    for (const Particle particle : EveryParticle) {
        // std::cref hands over the widgets themselves, not a copy of what they hold at this
        // moment.
        in.Manager(mm.Producers[particle], particle, std::cref(widgets[particle]), tuningOf(particle));
        // Runs for locked particles as well, unlike the step in the one-second routine below.
        in.hooks.Recompute.Add(RecomputePhase::Producers, [&mm, particle] { mm.Producers[particle]->OutputTick(); });
        const SecondStep step = SecondSteps[particle];
        // The particle and its step are captured by value, since both loop variables are gone by
        // the time the hook runs.
        in.hooks.EverySecond.Add(step.Phase, [&mm, particle, step] {
            if (mm.Unlocked[particle]) mm.Producers[particle]->OutputTick();
            // A locked particle did no work, so it takes no breather either: Beta pauses the
            // routine only once it is unlocked.
            return mm.Unlocked[particle] && step.Breathes;
        });
    }
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.Producers[Ceti]->CheckEverything(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) { ClearParticles(mm, depth); });
    // Clears the amounts once more after the reset, with the same split by depth, but leaves the
    // unlocks as the Clear phase set them.
    in.hooks.AfterReset.Add(AfterResetPhase::Amounts, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Simulation) return ResetParticlesAndCashSimulationReset(mm);
        ResetAllParticlesAndResources(mm);
    });
}

void InstallMarket(Installer& in, const MarketTuning& tuning) {
    MM& mm = in.mm;
    in.Manager(mm.MarketMan, std::cref(in.Widgets<MarketWidgets>()), tuning);
    in.hooks.Recompute.Add(RecomputePhase::Market, [&mm] { mm.MarketMan->CheckEverything(); });
    in.hooks.EverySecond.Add(SecondPhase::Market, [&mm] {
        mm.MarketMan->MarketOutputTick();
        return true;
    });
}

void InstallBulkBuy(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.BB, std::cref(in.Widgets<BulkBuyWidgets>()));
    // Loading is the only hook needed: the saved presets are tidied and the first one put in
    // force, and after that the amount changes by taps.
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.BB->CheckEverything(); });
}

// The particle menu holds the ultra modes' switches.
void InstallParticleManager(Installer& in, const PerParticle<BD>& unlockCosts) {
    MM& mm = in.mm;
    ParticleManagerWidgets& widgets = in.Widgets<ParticleManagerWidgets>();
    UltraModeWidgets& ultra = in.Widgets<UltraModeWidgets>();
    in.Screen(Layer::Menus, [&widgets, &ultra] { return ParticleSelectionScreen(widgets, ultra); });
    in.Manager(mm.PartMan, std::cref(widgets), unlockCosts);

    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.PartMan->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.PartMan->ParticleManagerTextUpdateTick(); });
    // Cash also grows without a purchase, so the dot for an affordable particle has to be looked
    // at from time to time.
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] { mm.PartMan->CheckUnlockNotification(); });
    // The reset may have locked the selected particle; this falls back to Alpha then.
    in.hooks.AfterReset.Add(AfterResetPhase::Buttons, [&mm](ResetDepth) { mm.PartMan->SetActiveParticle(); });
}

}  // namespace orvak
