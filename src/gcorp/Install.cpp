#include "gcorp/Install.h"

#include "core/Installer.h"
#include "gcorp/CompanionWidgets.h"
#include "gcorp/Companions.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "loop/MainScreen.h"
#include "reset/ResetSteps.h"

namespace orvak {

// Its G-Points show in the main screen's resource list. The modules and companions are cleared with it.
void InstallGCorp(Installer& in) {
    MM& mm = in.mm;
    in.MakeManager(mm.GC, [&in] { return std::make_unique<GCorp>(in.mm, in.Widgets<MainScreenWidgets>().GPnts); });
    in.hooks.Recompute.Add(RecomputePhase::Facilities, [&mm] { mm.GC->CheckEverything(); });
    in.hooks.EverySecond.Add(SecondPhase::GCorp, [&mm] {
        if (mm.GCorpP) mm.GC->GCorpTick();
        return mm.GCorpP;
    });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.GC->GCorp_TextUpdater(false); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) { ResetGCorp(mm, depth); });
}

// Its menu opens inside the Gamma Corporation's. Nothing of it is kept between reads, so nothing is recomputed: a
// load repairs the levels and selects the first tier, and the text tick tints the open menu's buttons.
void InstallCompanions(Installer& in, const CompanionTuning& tuning) {
    MM& mm = in.mm;
    CompanionWidgets& widgets = in.Widgets<CompanionWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return CompanionScreen(widgets, bulk); });
    in.Manager(mm.CU, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.CU->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.CU->TextUpdateTick(); });
}

void InstallModules(Installer& in) {
    in.Manager(in.mm.Mods);
}

}  // namespace orvak
