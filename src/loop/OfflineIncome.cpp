#include "loop/OfflineIncome.h"

#include "effects/VFXManager.h"
#include "loop/StartGameSetter.h"
#include "particles/ParticleManager.h"
#include "records/TutorialHandler.h"
#include "save/SaveSystem.h"

namespace orvak {

void OfflineIncome::WarningPanelContinueButton() {
    GameWasStarted = true;
    mm.SGS->LeaveStartPanels();
    mm.SS->pastLoadingScreen = true;

    mm.PartMan->SetActiveParticle();
    mm.RM->MainParticleVFX_On();
    mm.SE_inProgress = mm.SR_inProgress = false;
    mm.TUT->FirstTimeOpened();
    mm.SS->SaveGame(false);
}

}  // namespace orvak
