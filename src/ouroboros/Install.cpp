/*
 * Registers the three parts of the Ouroboros with the installer: the shares and loops, the loop
 * techs, and the Zagreus tree. Each function takes its widgets, adds a screen that binds them,
 * names the manager that works on them, and hooks that manager into loading. The Ouroboros itself
 * also hooks into the text tick, the closing of menus and the reset.
 */
#include "ouroboros/Install.h"

#include "core/Installer.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosWidgets.h"
#include "ouroboros/OuroborosZagreus.h"
#include "ouroboros/ZagreusWidgets.h"
#include "particles/BulkBuy.h"
#include "reset/ResetSteps.h"

namespace orvak {

// Only a new game clears the loops; Juno's own reset takes the shares, techs and tree.
void InstallOuroboros(Installer& in, const ShareTuning& tuning) {
    MM& mm = in.mm;
    OuroborosWidgets& widgets = in.Widgets<OuroborosWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return OuroborosScreen(widgets, bulk); });
    // std::cref passes the widgets on by reference, so that what the screen binds into them later
    // isn't lost to an early copy.
    in.Manager(mm.OB, std::cref(widgets), tuning);
    // The hooks here capture mm, not the manager, so mm.OB is looked up only when a hook runs.
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OB->Initializer(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.OB->SetJunoStonesText(); });
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.OB->EveryMenuClosed(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetOuroboros(mm);
    });
}

void InstallLoopTechs(Installer& in, const LoopTechTunings& tunings) {
    MM& mm = in.mm;
    LoopTechWidgets& widgets = in.Widgets<LoopTechWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return LoopTechScreen(widgets, bulk); });
    in.Manager(mm.OLT, std::cref(widgets), tunings);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OLT->Initializer(); });
}

// Its screen lies inside the Ouroboros menu, so comes after it.
void InstallZagreus(Installer& in, const ZagreusTuning& tuning) {
    MM& mm = in.mm;
    ZagreusWidgets& widgets = in.Widgets<ZagreusWidgets>();
    // The tuning is copied into the lambda, so building the screen doesn't depend on how long the
    // caller's object lives.
    in.Screen(Layer::Menus, [&widgets, tuning] { return ZagreusScreen(widgets, tuning); });
    in.Manager(mm.OZ, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OZ->Initialize(); });
    in.hooks.Loaded.Add(LoadPhase::Dots, [&mm] { mm.OZ->CheckNotificationDots(); });
}

}  // namespace orvak
