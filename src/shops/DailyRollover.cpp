// The day's end. Nothing times it: a run every five seconds asks the game's day (DayClock.h) whether the moment its
// days go by has reached another day, and that day's rewards stand as they do there.

#include <chrono>

#include "events/EventManager.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "records/NPCs.h"
#include "shops/AdManager.h"
#include "shops/DailyRewards.h"
#include "shops/DayClock.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr int MostWaits = 51;
constexpr Seconds WaitStep = 0.1s;

}  // namespace

void DailyRewards::CheckEverything() {
    SetDailyResetTimeText(true);
    AllRewardChecks(false, true);
    DailyAndAdsChecker(true);
}

void DailyRewards::DailyAndAdsChecker(bool force) {
    Run(DailyAndAdsCheckerEnum(force));
}

// Several runs may wait at once; the first to go on moves the rollover, and the later ones find it ahead. A forced one,
// at the start or after a load, waits for the frame after it, when every part has taken in the game as loaded.
Routine DailyRewards::DailyAndAdsCheckerEnum(bool force) {
    if (force) co_await NextFrame();
    const DateTime threshold = mm.TimeOfSave + std::chrono::seconds(4);
    for (int waits = 0;
         waits < MostWaits && (mm.OI->CurrentTimeUnknown() || (!force && threshold >= mm.OI->CurrentTime)); ++waits)
        co_await Wait(WaitStep);
    // A date never known is left alone: going on would put the rollover in the distant past.
    if (mm.OI->CurrentTimeUnknown()) co_return;
    Rollover();
}

void DailyRewards::Rollover() {
    dayClock.Check(mm.OI->DaysNow(), mm.OI->AccountedNow(), mm.OI->Standing());
    AllRewardChecks(false, false);
}

DayClock::Hooks DailyRewards::DayHooks() {
    return {
        .LimitsOpen = [this] { ResetDailyChestEtcCount(); },
        .MovedOn =
            [this] {
                mm.NPC_ArcheusMad = mm.NPC_ChadMad = mm.NPC_pesterLoZekk = false;
                mm.NPC->pesterLoZekk = 0;
            },
        // The seasons of the day come to it first, and the hunt finds that day's presents, or draws them.
        .Moved =
            [this] {
                mm.EventMan->CheckForNewDay();
                mm.ALC->CheckDate();
                mm.ALC->Initialize();
            },
    };
}

void DailyRewards::ResetDailyChestEtcCount() {
    mm.SupplyBotsToday = mm.BasicChestsToday = mm.RareChestsToday = 0;
    mm.AdMan->CheckDailyLimits();
}

void DailyRewards::CheckAllDailyRewardsDelayedRoutine() {
    Run(DailyCheckDelayer());
}

Routine DailyRewards::DailyCheckDelayer() {
    co_await Wait(2s);
    AllRewardChecks(false, false);
}

// The menu waits to know the date, under its loading cover, for about five seconds.
void DailyRewards::OpenDailyRewardsMenuBatcher() {
    widgets.LoadingOverlay->Show();
    Run(DelayDailyRewardsMenuOpen());
    AllRewardChecks(false, true);
}

Routine DailyRewards::DelayDailyRewardsMenuOpen() {
    for (int waits = 0; waits < MostWaits && mm.OI->CurrentTimeUnknown(); ++waits) co_await Wait(WaitStep);
    if (mm.OI->CurrentTimeUnknown()) {
        mm.SGS->ShowGeneralMessage("Try Again Later", 2.5s);
        widgets.LoadingOverlay->Hide();
        mm.MN->Close(Menu::DailyRewards);
        co_return;
    }
    SetDailyResetTimeText(false);
    widgets.LoadingOverlay->Hide();
}

}  // namespace orvak
