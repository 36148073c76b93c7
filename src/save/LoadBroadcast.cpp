#include "automation/Automation.h"
#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "infinity/DCUInfinite.h"
#include "loop/EventHandler.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "online/InAppUpdate.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/BulkBuy.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/Achievements.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "records/Logbook.h"
#include "records/Statistics.h"
#include "records/TutorialHandler.h"
#include "reset/DCIM.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "shops/CrystalShop.h"
#include "shops/DailyRewards.h"
#include "shops/TokenShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/BottomMenuHandler.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

template <class... Managers>
void CheckInOrder(Managers*... managers) {
    (managers->CheckEverything(), ...);
}

}  // namespace

void SaveSystem::CheckEverythingOnLoad() {
    pastLoadingScreen = false;
    mm.MN->Close(Menu::Settings);
    mm.Stats->StatisticsMenuIsOpen = false;
    mm.RM->MainParticleVFX_Off();

    CheckInOrder(mm.MN, mm.CUST, mm.TH, mm.BS, mm.IAU, mm.PS, mm.TokenShop, mm.RM, mm.Producers[Particle::Ceti], mm.DR,
                 mm.SGS, mm.OI, mm.Auto, mm.BMH, mm.PartMan, mm.PM, mm.PU, mm.AdMan, mm.Sing, mm.SD, mm.TSR, mm.TT,
                 mm.TUT, mm.Log, mm.UMU, mm.Event, mm.CU, mm.BB);
    mm.OB->Initializer();
    mm.OLT->Initializer();
    mm.OZ->Initialize();
    mm.RS->ResetCalculatedProductionValues();
    CheckInOrder(mm.Rsch, mm.RS, mm.DCU, mm.DCUI, mm.DCIM, mm.ACH);

    mm.SGS->UpdateVitalThings();
    mm.TH->SetSessionValues1();
    mm.SCM->InitializeOnLoad();
    LoadingImport = false;
    mm.OZ->CheckNotificationDots();
}

}  // namespace orvak
