#include "expeditions/Install.h"

#include "core/Installer.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "reset/ResetSteps.h"
#include "ui/MenuNavigator.h"

namespace orvak {

// Every value of Corvus is worked out when it is read, so it has nothing to recompute; its texts and dots follow its
// menus, and a load hides the dots until a menu opens again.
void InstallCorvus(Installer& in, const CorvusTuning& tuning) {
    MM& mm = in.mm;
    CorvusWidgets& widgets = in.Widgets<CorvusWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return CorvusScreen(widgets, bulk); });
    in.Screen(Layer::Menus, [&widgets, &bulk] { return CorvusProjectsScreen(widgets, bulk); });
    in.Manager(mm.CF, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.CF->LoadingGameCloseSubMenus(); });
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.CF->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.CF->CorvusTextUpdateTick(); });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        if (mm.CF->CorvusMainIsOpen()) mm.CF->SetCorvusNotificationDots();
    });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) { ResetCorvus(mm, depth); });
}

// The stored milestone bonuses are worked out again with the other bonuses, before the outputs that read them.
void InstallTiberius(Installer& in, const TiberiusTuning& tuning) {
    MM& mm = in.mm;
    TiberiusWidgets& widgets = in.Widgets<TiberiusWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return TiberiusScreen(widgets, bulk); });
    in.Screen(Layer::Menus, [&widgets, &bulk] { return TiberiusDivisionScreen(widgets, bulk); });
    in.Manager(mm.TC, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.TC->SetAllEmblemMilestoneBonuses(); });
    in.hooks.Recompute.Add(RecomputePhase::Bonuses, [&mm] { mm.TC->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.TC->TiberiusTextUpdateTick(); });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        if (mm.TC->TCMainIsOpen()) mm.TC->SetTUDNotificationDots();
    });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) { ResetTiberius(mm, depth); });
}

}  // namespace orvak
