#include "gcorp/Install.h"

#include "core/Installer.h"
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

void InstallCompanions(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.CU);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.CU->CheckEverything(); });
}

void InstallModules(Installer& in) {
    in.Manager(in.mm.Mods);
}

}  // namespace orvak
