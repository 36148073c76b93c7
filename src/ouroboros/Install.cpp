#include "ouroboros/Install.h"

#include "core/Installer.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosWidgets.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/BulkBuy.h"
#include "reset/ResetSteps.h"

namespace orvak {

// Only a new game clears the loops; Juno's own reset takes the shares, techs and tree.
void InstallOuroboros(Installer& in, const ShareTuning& tuning) {
    MM& mm = in.mm;
    OuroborosWidgets& widgets = in.Widgets<OuroborosWidgets>();
    BulkBuyWidgets& bulk = in.Widgets<BulkBuyWidgets>();
    in.Screen(Layer::Menus, [&widgets, &bulk] { return OuroborosScreen(widgets, bulk); });
    in.Manager(mm.OB, std::cref(widgets), tuning);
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

void InstallZagreus(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.OZ);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OZ->Initialize(); });
    in.hooks.Loaded.Add(LoadPhase::Dots, [&mm] { mm.OZ->CheckNotificationDots(); });
}

}  // namespace orvak
