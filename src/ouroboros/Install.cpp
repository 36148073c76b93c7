#include "ouroboros/Install.h"

#include "core/Installer.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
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

void InstallZagreus(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.OZ);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.OZ->Initialize(); });
    in.hooks.Loaded.Add(LoadPhase::Dots, [&mm] { mm.OZ->CheckNotificationDots(); });
}

}  // namespace orvak
