#include "expeditions/Install.h"

#include "core/Installer.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "reset/ResetSteps.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void InstallCorvus(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.CF);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.CF->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.CF->CorvusTextUpdateTick(); });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        if (mm.MN->IsOpen(Menu::Corvus)) mm.CF->SetCorvusNotificationDots();
    });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) { ResetCorvus(mm, depth); });
}

void InstallTiberius(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.TC);
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.TC->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.TC->TiberiusTextUpdateTick(); });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        if (mm.MN->IsOpen(Menu::Tiberius)) mm.TC->SetTUDNotificationDots();
    });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) { ResetTiberius(mm, depth); });
}

}  // namespace orvak
