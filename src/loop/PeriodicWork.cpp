// What the clock does every second, and every 5, 30 and 300.

#include "engine/Platform.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Archive.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "gcorp/GCorp.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "particles/AllParticles.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/Achievements.h"
#include "progression/OpeningLevels.h"
#include "records/Logbook.h"
#include "records/QuendalBadges.h"
#include "records/Statistics.h"
#include "reset/ResetSimulation.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "shops/DailyRewards.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr int LuckyOdds = 4'000'000, LuckyNumber = 23;

// Ten and a half minutes, and about six hours.
constexpr int AutosavesPerBackup = 21, AutosavesPerOldBackup = 728;

bool CountsUpTo(int& counter, int period) {
    counter = counter >= period - 1 ? 0 : counter + 1;
    return counter == 0;
}

}  // namespace

void TickHandler::EverySecond() {
    ++mm.TicksAllTime;
    mm.OI->CountSecond();
    if (mm.L2UpgAdsPremP) mm.AdMan->SupplyBBBotChestCountdownTick();
    if (mm.L3AutoExCenChestsP) mm.AdMan->ChestSpawnTick();
    if (mm.L4CameraTasksToolbeltP) mm.TSR->TaskTimerTick();
    mm.CUST->CheckMSCooldownStates();
    if (!mm.SGS->NotResetting()) return;

    if (mm.ResetTimer >= -2) --mm.ResetTimer;
    mm.RS->CheckSimResetAccess();
    if (!mm.ACHLucky) mm.ACHLucky = platform.RandomInt(1, LuckyOdds + 1) == LuckyNumber;
    Run(RecomputeOutputs());
}

Routine TickHandler::RecomputeOutputs() {
    using enum Particle;
    const auto recompute = [this](Particle particle) {
        if (mm.Unlocked[particle]) mm.Producers[particle]->OutputTick();
        return mm.Unlocked[particle];
    };

    if (mm.LabP) {
        mm.Lab->LabCalcTick();
        co_await Wait(Breather);
    }
    if (mm.ArchiveP) {
        mm.Archive->ArchiveCalcTick();
        co_await Wait(Breather);
    }
    if (mm.InstP) {
        mm.Inst->FenixInstCalcTick();
        co_await Wait(Breather);
    }
    if (mm.PlayerLevel >= OpensAt.ResetSim) mm.RS->DataCubeBonusCalcTick();
    mm.AllP->AllParticlesTick();
    co_await Wait(Breather);

    recompute(Alpha);
    mm.MarketMan->MarketOutputTick();
    co_await Wait(Breather);

    if (recompute(Beta)) co_await Wait(Breather);
    if (recompute(Ceti)) co_await Wait(Breather);
    recompute(Fenix);
    if (recompute(Ixion)) co_await Wait(Breather);
    recompute(Juno);
    if (mm.GCorpP) {
        mm.GC->GCorpTick();
        co_await Wait(Breather);
    }
    recompute(Helion);
    if (recompute(Epsilon)) co_await Wait(Breather);
    recompute(Gamma);
    recompute(Delta);
}

void TickHandler::EveryFiveSeconds() {
    StatisticsRoutine();
    if (mm.OI->AirplaneModeIsOn) mm.OI->CheckAirPlaneMethodNew();
    if (mm.MN->IsOpen(Menu::DailyRewards)) mm.DR->SetDailyResetTimeText(false);
    mm.DR->DailyAndAdsChecker(false);
    if (mm.MN->IsOpen(Menu::Corvus)) mm.CF->SetCorvusNotificationDots();
    if (mm.MN->IsOpen(Menu::Tiberius)) mm.TC->SetTUDNotificationDots();
    mm.PartMan->CheckUnlockNotification();

    for (BD& amount : mm.Amt) {
        if (!(amount >= 0)) amount = 0;  // NaN too
    }
}

// The statistics sample the output rather than sum the ticks. A reset's Data Cubes are worked out from them.
void TickHandler::StatisticsRoutine() {
    for (const Particle particle : EveryParticle) mm.Gained[particle].Add(mm.Producers[particle]->OutputPerSec * 5);
    if (mm.Stats->StatisticsMenuIsOpen) mm.Stats->UpdateAllMainStatisticsTexts();
}

void TickHandler::EveryThirtySeconds() {
    mm.ACH->CheckAchievementNotificationDots();
    mm.SS->SaveGame(false);
    if (CountsUpTo(mm.BackupCounter, AutosavesPerBackup)) mm.SS->CreateBackupSave();
    if (CountsUpTo(mm.BackupCounter2, AutosavesPerOldBackup)) mm.SS->CreateOldBackupSave();
}

void TickHandler::EveryFiveMinutes() {
    mm.DR->AllRewardChecks(false, false);
    mm.CBs->CheckQuendalBadges();
    mm.Log->CheckLogNotificationDotsState();
    mm.RS->DCReplicatorCalcTick();
}

}  // namespace orvak
