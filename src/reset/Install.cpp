#include "reset/Install.h"

#include "core/Installer.h"
#include "effects/VFXManager.h"
#include "infinity/InfinityWidgets.h"
#include "particles/BulkBuy.h"
#include "progression/OpeningLevels.h"
#include "reset/DCIM.h"
#include "reset/DCU.h"
#include "reset/DCUWidgets.h"
#include "reset/ResetSimulation.h"
#include "reset/ResetSteps.h"
#include "shops/BotHubWidgets.h"

namespace orvak {

// The reset's own beats: its lock counts down each second, its Data Cube bonus and the replicator are recomputed, and
// values past what a number holds are brought back once a recomputation is done.
void InstallResetSimulation(Installer& in) {
    MM& mm = in.mm;
    ResetSimWidgets& widgets = in.Widgets<ResetSimWidgets>();
    EffectWidgets& effects = in.Widgets<EffectWidgets>();
    BotHubWidgets& bots = in.Widgets<BotHubWidgets>();
    in.Screen(Layer::Menus, [&widgets, &effects, &bots] {
        return ResetSimulationScreen(widgets, effects.SimResetVFX, DataCubeBoost(bots));
    });
    in.Screen(Layer::PopUps, [&widgets] { return HardResetScreen(widgets); });
    in.Manager(mm.RS, std::cref(widgets));

    in.hooks.Loaded.Add(LoadPhase::ClearOutputs, [&mm] { mm.RS->ResetCalculatedProductionValues(); });
    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.RS->CheckEverything(); });
    in.hooks.Recompute.Add(RecomputePhase::Counts, [&mm] { mm.RS->DCReplicatorCalcTick(); });
    in.hooks.Recompute.Add(RecomputePhase::Bonuses, [&mm] { mm.RS->DataCubeBonusCalcTick(); });
    in.hooks.Recompute.Add(RecomputePhase::Sanitise, [&mm] { mm.RS->SetIncredibleValues(); });
    in.hooks.EverySecond.Add(SecondPhase::ResetAccess, [&mm] {
        if (mm.ResetTimer > ResetLockFloor) --mm.ResetTimer;
        mm.RS->CheckSimResetAccess();
        return false;
    });
    in.hooks.EverySecond.Add(SecondPhase::DataCubeBonus, [&mm] {
        if (mm.PlayerLevel >= OpensAt.ResetSim) mm.RS->DataCubeBonusCalcTick();
        return false;
    });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] {
        if (mm.PlayerLevel >= OpensAt.ResetSim) mm.RS->ResetSimTextUpdateTick();
    });
    in.hooks.EveryFiveMinutes.Add(PeriodicPhase::Checks, [&mm] { mm.RS->DCReplicatorCalcTick(); });
}

// The milestones' menu holds the infinity multipliers' tab, so the two share the screen. A Singularity Event or a new
// game takes back everything Data Cubes bought.
void InstallDataCubeMilestones(Installer& in, const DCMilestoneTuning& tuning) {
    MM& mm = in.mm;
    DCUWidgets& widgets = in.Widgets<DCUWidgets>();
    DCIMWidgets& multipliers = in.Widgets<DCIMWidgets>();
    InfinityWidgets& infinity = in.Widgets<InfinityWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &multipliers, &infinity, &bulk] {
        return DataCubesScreen(widgets, multipliers, InfinityTab(infinity, bulk));
    });
    in.Screen(Layer::Menus, [&widgets] { return DCM42Screen(widgets.DCM42); });
    in.Manager(mm.DCU, std::cref(widgets), tuning);

    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.DCU->CheckEverything(); });
    in.hooks.Recompute.Add(RecomputePhase::Bonuses, [&mm] { mm.DCU->SetAllDCUBonuses(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth != ResetDepth::Simulation) ResetAllDCSpending(mm);
    });
}

void InstallInfinityMultipliers(Installer& in, const DCIMTuning& tuning) {
    MM& mm = in.mm;
    in.Manager(mm.DCIM, std::cref(in.Widgets<DCIMWidgets>()), tuning);
    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.DCIM->CheckEverything(); });
}

}  // namespace orvak
