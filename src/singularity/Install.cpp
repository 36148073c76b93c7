#include "singularity/Install.h"

#include "core/Installer.h"
#include "progression/LoadoutWidgets.h"
#include "reset/ResetSteps.h"
#include "singularity/PerkTuning.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "singularity/SingularityItemHandler.h"

namespace orvak {

void InstallSingularity(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.Sing);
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

void InstallSCMilestones(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.SCM);
    in.hooks.Loaded.Add(LoadPhase::Lists, [&mm] { mm.SCM->InitializeOnLoad(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) mm.SCM->ResetSCMilestones();
    });
}

void InstallDump(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.SD);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.SD->CheckEverything(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetTheDump(mm);
    });
}

void InstallSingularityItems(Installer& in) {
    in.Manager(in.mm.SIHandler);
}

}  // namespace orvak
