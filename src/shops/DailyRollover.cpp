// The day's end. Nothing times it: a run every five seconds compares the stored moment of the next rollover with the
// trusted time, does what is due, and puts the moment right when the clock has jumped.

#include <chrono>
#include <utility>

#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "records/NPCs.h"
#include "shops/AdManager.h"
#include "shops/DailyRewards.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using std::chrono::days;
using std::chrono::floor;

constexpr int MostWaits = 51;
constexpr Seconds WaitStep = 0.1s;
constexpr auto ClockWentBack = std::chrono::seconds(259'200);  // more than three days ahead
constexpr auto DayMissed = -std::chrono::seconds(86'400);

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
    const DateTime now = mm.OI->CurrentTime;
    const auto clearMoods = [this] {
        mm.NPC_ArcheusMad = mm.NPC_ChadMad = mm.NPC_pesterLoZekk = false;
        mm.NPC->pesterLoZekk = 0;
    };

    if (UnixSeconds(mm.DailyResetTime) < 1) {
        mm.DailyResetTime = Midnight(now);
        ResetDailyRewardToDay1(true);
        return AllRewardChecks(false, false);
    }
    const auto span = mm.DailyResetTime - now;
    // A leap of the clock either way may be its return to a cycle kept aside: the cycle goes on where it stood.
    if ((span > ClockWentBack || span < DayMissed) && TakeBackKeptCycle(now)) return Rollover();
    if (span > ClockWentBack) {
        // The cycle waits aside for the clock to be put right, and goes on meanwhile as it stands.
        KeepCycle();
        mm.DailyResetTime = Midnight(now) + days(1);
        ResetDailyChestEtcCount();
        ResetDailyRewardToDay1(false);
    } else if (span < DayMissed) {
        KeepCycle();
        mm.DailyResetTime = Midnight(now) + days(1);
        ResetDailyChestEtcCount();
        ResetDailyRewardToDay1(true);
        clearMoods();
    } else if (span <= DateTime::duration::zero()) {
        mm.DaysSince082 = static_cast<int>(floor<days>(now - DateTime(std::chrono::seconds(LaunchDate))).count()) + 1;
        mm.DailyResetTime = Midnight(mm.DailyResetTime) + days(1);
        ResetDailyChestEtcCount();
        DailyGiftCycleCheck();
        clearMoods();
    }
    if (mm.DailyGiftCycleCount > 16 || mm.DailyGiftCycleCount < 1) ResetDailyRewardToDay1(true);
    AllRewardChecks(false, false);
}

// One cycle is kept aside: of this one and one kept already, the one whose midnight lies nearer the moment the game has
// accounted for, which moves only by the time that passes, is the one the clock is likelier to come back to.
void DailyRewards::KeepCycle() {
    const DateTime accounted = mm.AccountedUntil();
    const auto off = [&](DateTime reset) { return std::chrono::abs(reset - accounted); };
    if (UnixSeconds(mm.KeptGiftReset) >= 1 && off(mm.KeptGiftReset) < off(mm.DailyResetTime)) return;
    mm.KeptGiftReset = mm.DailyResetTime;
    mm.KeptGiftCycleCount = mm.DailyGiftCycleCount;
    mm.KeptGiftClaims = mm.DailyPermanentRewardsReady ? 1 : 0;
    for (int day = 1; day <= mm.DailyGiftClaimed.Count; ++day) mm.KeptGiftClaims |= mm.DailyGiftClaimed[day] << day;
}

// Only while the kept midnight is at most a day gone, and not days ahead: a cycle that the player would have missed by
// now stays ended.
bool DailyRewards::TakeBackKeptCycle(DateTime now) {
    const auto span = mm.KeptGiftReset - now;
    if (UnixSeconds(mm.KeptGiftReset) < 1 || span < DayMissed || span > ClockWentBack) return false;
    mm.DailyResetTime = std::exchange(mm.KeptGiftReset, {});
    mm.DailyGiftCycleCount = std::exchange(mm.KeptGiftCycleCount, 0);
    mm.DailyPermanentRewardsReady = (mm.KeptGiftClaims & 1) != 0;
    for (int day = 1; day <= mm.DailyGiftClaimed.Count; ++day)
        mm.DailyGiftClaimed[day] = (mm.KeptGiftClaims >> day & 1) != 0;
    mm.KeptGiftClaims = 0;
    return true;
}

// A claim while a cycle is kept aside is made in it too, should it come back: what the player took while the clock
// stood ahead is not paid a second time, on the same day or when the cycle reaches that gift. Day 0 is the day's bonus.
void DailyRewards::ClaimInKeptCycle(int day) {
    if (UnixSeconds(mm.KeptGiftReset) < 1) return;
    if (day == 0)
        mm.KeptGiftClaims &= ~1;
    else
        mm.KeptGiftClaims |= 1 << day;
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
