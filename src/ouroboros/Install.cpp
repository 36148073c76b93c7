#include "ouroboros/Install.h"

#include "core/Installer.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "ouroboros/ZagreusWidgets.h"
#include "reset/ResetSteps.h"

namespace orvak {

// Only a new game clears the loops; Juno's own reset takes the shares, techs and tree.
void InstallOuroboros(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.OB);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OB->Initializer(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.OB->SetJunoStonesText(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetOuroboros(mm);
    });
}

void InstallLoopTechs(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.OLT);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OLT->Initializer(); });
}

// Its screen lies inside the Ouroboros menu, so comes after it.
void InstallZagreus(Installer& in, const ZagreusTuning& tuning) {
    MM& mm = in.mm;
    ZagreusWidgets& widgets = in.Widgets<ZagreusWidgets>();
    in.Screen(Layer::Menus, [&widgets, tuning] { return ZagreusScreen(widgets, tuning); });
    in.Manager(mm.OZ, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OZ->Initialize(); });
    in.hooks.Loaded.Add(LoadPhase::Dots, [&mm] { mm.OZ->CheckNotificationDots(); });
}

}  // namespace orvak
