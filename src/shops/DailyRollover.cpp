// The day's end. Nothing times it: a run every five seconds compares the stored moment of the next rollover with the
// trusted time, does what is due, and puts the moment right when the clock has jumped.

#include <chrono>
#include <vector>

#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "records/NPCs.h"
#include "shops/AdManager.h"
#include "shops/DailyRewards.h"
#include "shops/DayClock.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using std::chrono::days;
using std::chrono::floor;

constexpr int MostWaits = 51;
constexpr Seconds WaitStep = 0.1s;
// A cycle an older save kept aside is its midnight's day, its count and its claims.
constexpr std::size_t KeptFields = 3;

DateTime Midnight(DateTime time) {
    return floor<days>(time);
}

std::int64_t UnixSeconds(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

void DailyRewards::CheckEverything() {
    SetDailyResetTimeText(true);
    AllRewardChecks(false, true);
    DailyAndAdsChecker(true);
}

void DailyRewards::DailyAndAdsChecker(bool force) {
    Run(DailyAndAdsCheckerEnum(force));
}

// Several runs may wait at once; the first to go on moves the rollover, and the later ones find it ahead.
Routine DailyRewards::DailyAndAdsCheckerEnum(bool force) {
    const DateTime threshold = mm.TimeOfSave + std::chrono::seconds(4);
    for (int waits = 0;
         waits < MostWaits && (mm.OI->CurrentTimeUnknown() || (!force && threshold >= mm.OI->CurrentTime)); ++waits)
        co_await Wait(WaitStep);
    // A date never known is left alone: going on would put the rollover in the distant past.
    if (mm.OI->CurrentTimeUnknown()) co_return;
    Rollover();
}

void DailyRewards::Rollover() {
    if (UnixSeconds(mm.DailyResetTime) < 1) {
        mm.DailyResetTime = Midnight(mm.OI->CurrentTime);
        ResetDailyRewardToDay1(true);
        dayClock.Begin();
        return AllRewardChecks(false, false);
    }
    TakeInOlderKeptCycles();
    dayClock.Check();
    if (mm.DailyGiftCycleCount > 16 || mm.DailyGiftCycleCount < 1) ResetDailyRewardToDay1(true);
    AllRewardChecks(false, false);
}

DayClock::Rewards DailyRewards::DayRewards() {
    const auto clearMoods = [this] {
        mm.NPC_ArcheusMad = mm.NPC_ChadMad = mm.NPC_pesterLoZekk = false;
        mm.NPC->pesterLoZekk = 0;
    };
    return {
        .DayAfter =
            [this, clearMoods] {
                DailyGiftCycleCheck();
                // Past day 16, before what was claimed on the day is counted in the new cycle.
                if (mm.DailyGiftCycleCount > 16) ResetDailyRewardToDay1(true);
                clearMoods();
            },
        .DaysAfter =
            [this, clearMoods] {
                ResetDailyRewardToDay1(true);
                clearMoods();
            },
        .DayBefore = [this] { ResetDailyRewardToDay1(false); },
        .LimitsOpen = [this] { ResetDailyChestEtcCount(); },
    };
}

// The cycles that older saves kept aside, each waiting for its midnight, are kept days of the day before it: the clock
// coming back to that day finds the cycle as it stood.
void DailyRewards::TakeInOlderKeptCycles() {
    std::vector<int>& older = mm.KeptGiftCycles;
    if (UnixSeconds(mm.KeptGiftReset) >= 1) {
        const int midnight = static_cast<int>(floor<days>(mm.KeptGiftReset).time_since_epoch().count());
        older.insert(older.end(), {midnight, mm.KeptGiftCycleCount, mm.KeptGiftClaims});
        mm.KeptGiftReset = {};
        mm.KeptGiftCycleCount = mm.KeptGiftClaims = 0;
    }
    const int standing = GameDay(mm);
    for (std::size_t at = 0; at + KeptFields <= older.size(); at += KeptFields) {
        const int keptDay = older[at] - 1;
        if (keptDay == standing) continue;
        dayClock.KeepOlder(keptDay, older[at + 1], older[at + 2]);
    }
    older.clear();
}

// After day 16 the count goes to 17, which the rollover's range check starts again at day 1.
void DailyRewards::DailyGiftCycleCheck() {
    if (mm.DailyPermanentRewardsReady) return ResetDailyRewardToDay1(true);
    ++mm.DailyGiftCycleCount;
    if (mm.DaysClaimed < mm.DaysSince082) mm.DailyPermanentRewardsReady = true;
}

void DailyRewards::ResetDailyRewardToDay1(bool ready) {
    if (ready) {
        if (mm.DaysClaimed < mm.DaysSince082) mm.DailyPermanentRewardsReady = true;
        mm.DailyGiftCycleCount = 1;
        mm.DailyGiftClaimed = {};
    }
    AllRewardChecks(false, false);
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
