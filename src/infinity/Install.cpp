#include "infinity/Install.h"

#include "core/Installer.h"
#include "infinity/DCUInfinite.h"
#include "reset/ResetSteps.h"

namespace orvak {

// The tab itself is built with the Data Cube menu, whose page it is; the quick buy's panel lies over that menu. The
// count of infinity upgrades is redone with every full recomputation, so that it is right after a Singularity Event.
// A new game opens every fold, and forgets the tab and the quick buy's unlocks.
void InstallInfinityUpgrades(Installer& in, const InfinityTuning& tuning) {
    MM& mm = in.mm;
    InfinityWidgets& widgets = in.Widgets<InfinityWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return QuickBuyPanel(widgets.QB); });
    in.Manager(mm.DCUI, std::cref(widgets), tuning);

    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.DCUI->CheckEverything(); });
    in.hooks.Recompute.Add(RecomputePhase::Counts, [&mm] { mm.DCUI->CalcTotalInfinityUpgrades(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth != ResetDepth::Hard) return;
        ResetInfQBUnlocks(mm);
        mm.IUDCInfP = false;
        mm.DCUI->SetDUITiersNewGame();
    });
}

}  // namespace orvak
