#include "infinity/Install.h"

#include "core/Installer.h"
#include "infinity/DCUInfinite.h"
#include "reset/ResetSteps.h"

namespace orvak {

// A new game closes the infinity tab and forgets its quick buy.
void InstallInfinityUpgrades(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.DCUI);
    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.DCUI->CheckEverything(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth != ResetDepth::Hard) return;
        ResetInfQBUnlocks(mm);
        mm.IUDCInfP = false;
    });
}

}  // namespace orvak
