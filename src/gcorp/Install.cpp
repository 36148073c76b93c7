#include "gcorp/Install.h"

#include "core/Installer.h"
#include "effects/VFXManager.h"
#include "gcorp/CompanionWidgets.h"
#include "gcorp/Companions.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "loop/MainScreen.h"
#include "reset/ResetSteps.h"

namespace orvak {

// Its G-Points show in the main screen's resource list. Every full recomputation, after the facilities, restarts the
// countdown at a full interval; the interval is worked out again every second while the corporation is open. The
// modules and companions are cleared with it.
void InstallGCorp(Installer& in, const GCorpTuning& tuning) {
    MM& mm = in.mm;
    GCorpWidgets& widgets = in.Widgets<GCorpWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    EffectWidgets& effects = in.Widgets<EffectWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk, &effects] { return GCorpScreen(widgets, bulk, effects.GCorpVFX); });
    in.Screen(Layer::Menus, [&widgets] { return GPointShopScreen(widgets); });
    in.Screen(Layer::MenusOver, [&widgets] { return GCorpPanelsScreen(widgets); });
    in.MakeManager(mm.GC, [&in, &widgets, tuning] {
        return std::make_unique<GCorp>(in.mm, in.Widgets<MainScreenWidgets>().GPnts, widgets, tuning);
    });
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.GC->RepairLoadedLevels(); });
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

// Drawn inside the G-Point shop, so installed after it.
void InstallModules(Installer& in, const GCorpTuning& tuning) {
    MM& mm = in.mm;
    ModulesWidgets& widgets = in.Widgets<ModulesWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return ModulesScreen(widgets); });
    in.Manager(mm.Mods, std::cref(widgets), tuning.Modules);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.Mods->RepairLoadedLevels(); });
}

}  // namespace orvak
