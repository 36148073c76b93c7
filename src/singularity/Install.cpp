#include "singularity/Install.h"

#include "core/Installer.h"
#include "effects/VFXManager.h"
#include "progression/LoadoutWidgets.h"
#include "reset/ResetSimulation.h"
#include "reset/ResetSteps.h"
#include "singularity/ItemChecklist.h"
#include "singularity/PerkTuning.h"
#include "singularity/PerksSingularity.h"
#include "singularity/RespecPopUpPanel.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "singularity/SingularityItemHandler.h"
#include "singularity/SingularityScreens.h"
#include "singularity/VaultScreen.h"

namespace orvak {

// The screen after an event lies under the menu, so that its perks button can bring up the tree over it; the pop-up
// lies over every menu that asks it.
void InstallSingularity(Installer& in) {
    MM& mm = in.mm;
    SingularityWidgets& widgets = in.Widgets<SingularityWidgets>();
    RespecPopUpWidgets& popUp = in.Widgets<RespecPopUpWidgets>();
    EffectWidgets& effects = in.Widgets<EffectWidgets>();
    in.Screen(Layer::Menus, [&widgets, &effects] { return PostSingularityScreen(widgets, effects.SingResetVFX); });
    SCOverviewWidgets& overview = in.Widgets<SCOverviewWidgets>();
    in.Screen(Layer::Menus, [&widgets, &effects] { return SingularityScreen(widgets, effects.SingVortexVFX); });
    in.Screen(Layer::Menus, [&overview] { return SCOverviewScreen(overview); });
    in.Screen(Layer::MenusOver, [&popUp] { return RespecPopUpScreen(popUp); });
    in.Manager(mm.Sing, std::cref(widgets), std::cref(overview));
    in.Manager(mm.RPP, std::cref(popUp));
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.Sing->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.Sing->SingularityTick(); });
}

// The perks are counted before anything that reads them.
void InstallPerks(Installer& in, const PerkTuning& tuning) {
    MM& mm = in.mm;
    PerkWidgets& widgets = in.Widgets<PerkWidgets>();
    LoadoutWidgets& loadouts = in.Widgets<LoadoutWidgets>();
    in.Screen(Layer::Menus, [&widgets, &loadouts] { return PerkTreeScreen(widgets, loadouts.FromPerks); });
    in.Manager(mm.PS, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::PerkCounts, [&mm] { mm.PS->CheckEverything(); });
    in.hooks.Recompute.Add(RecomputePhase::Counts, [&mm] {
        mm.PS->PerksCounterCalc();
        mm.PS->CheckAllPerkBools();
    });
    in.hooks.Reset.Add(ResetPhase::Perks, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) HardReset_AllPerksCompletely(mm);
    });
}

// The vault's milestones and dump share its screen, which opens inside the Singularity menu.
void InstallSCMilestones(Installer& in, const SCMilestoneTuning& tuning) {
    MM& mm = in.mm;
    VaultWidgets& widgets = in.Widgets<VaultWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return VaultScreen(widgets); });
    in.Manager(mm.SCM, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Lists, [&mm] { mm.SCM->InitializeOnLoad(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) mm.SCM->ResetSCMilestones();
    });
}

void InstallDump(Installer& in, const DumpTuning& tuning) {
    MM& mm = in.mm;
    in.Manager(mm.SD, std::cref(in.Widgets<VaultWidgets>()), tuning);
    in.hooks.Loaded.Add(LoadPhase::Derived, [&mm] { mm.SD->SetBonuses(); });
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.SD->CheckEverything(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetTheDump(mm);
    });
}

// The items menu opens inside the Singularity menu. The start-up fix runs at start and again after a load; the dots
// are refreshed as the ways to the items open.
void InstallSingularityItems(Installer& in) {
    MM& mm = in.mm;
    SingularityItemWidgets& widgets = in.Widgets<SingularityItemWidgets>();
    ItemChecklistWidgets& checklist = in.Widgets<ItemChecklistWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return SingularityItemsScreen(widgets); });
    in.Screen(Layer::MenusOver, [&checklist] { return ItemChecklistScreen(checklist); });
    in.Manager(mm.SIHandler, std::cref(widgets), std::cref(in.Widgets<SingularityWidgets>()),
               std::cref(in.Widgets<ResetSimWidgets>()));
    in.Manager(mm.SIChecklist, std::cref(checklist));
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] {
        mm.SIHandler->SetSingularityItemsOnStart();
        mm.SIChecklist->CloseSingularityItemsMenu();
    });
}

}  // namespace orvak
