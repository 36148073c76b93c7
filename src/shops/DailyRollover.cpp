// The day's end. Nothing times it: a run every five seconds compares the stored moment of the next rollover with the
// trusted time, does what is due, and puts the moment right when the clock has jumped.

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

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

// A kept cycle is its midnight's day, its count and its claims.
constexpr std::size_t KeptFields = 3;
constexpr std::size_t MostKeptCycles = 8;

DateTime KeptMidnight(int day) {
    return DateTime(days(day));
}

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
    TakeInOlderKeptCycle();
    const auto span = mm.DailyResetTime - now;
    // A leap of the clock either way may be its return to a cycle kept aside: that cycle goes on where it stood, and
    // the one left is kept in its turn.
    if ((span > ClockWentBack || span < DayMissed) && KeptCycleFor(now)) {
        TakeBackKeptCycle(now);
        return Rollover();
    }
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

// Every cycle the clock leaves is kept, one a midnight, for the clock may come back to any of them, in any order. Past
// eight, the one whose midnight lies farthest from the moment the game has accounted for, which moves only by the time
// that passes, goes: the clock is least likely to come back to it.
void DailyRewards::KeepCycle() {
    int claims = mm.DailyPermanentRewardsReady ? 1 : 0;
    for (int day = 1; day <= mm.DailyGiftClaimed.Count; ++day) claims |= mm.DailyGiftClaimed[day] << day;
    KeepCycle(mm.DailyResetTime, mm.DailyGiftCycleCount, claims);
}

void DailyRewards::KeepCycle(DateTime reset, int count, int claims) {
    std::vector<int>& kept = mm.KeptGiftCycles;
    const int day = static_cast<int>(floor<days>(reset).time_since_epoch().count());
    for (std::size_t at = 0; at + KeptFields <= kept.size(); at += KeptFields)
        if (kept[at] == day) {
            kept.erase(kept.begin() + at, kept.begin() + at + KeptFields);
            break;
        }
    kept.insert(kept.end(), {day, count, claims});
    if (kept.size() <= MostKeptCycles * KeptFields) return;
    const DateTime accounted = mm.AccountedUntil();
    std::size_t farthest = 0;
    const auto off = [&](std::size_t at) { return std::chrono::abs(KeptMidnight(kept[at]) - accounted); };
    for (std::size_t at = KeptFields; at + KeptFields <= kept.size(); at += KeptFields)
        if (off(at) > off(farthest)) farthest = at;
    kept.erase(kept.begin() + farthest, kept.begin() + farthest + KeptFields);
}

// Only one whose midnight is at most a day gone, and not days ahead: a cycle that the player would have missed by now
// stays ended. Of several, the one whose midnight comes first.
std::optional<std::size_t> DailyRewards::KeptCycleFor(DateTime now) const {
    const std::vector<int>& kept = mm.KeptGiftCycles;
    std::optional<std::size_t> found;
    for (std::size_t at = 0; at + KeptFields <= kept.size(); at += KeptFields) {
        const auto span = KeptMidnight(kept[at]) - now;
        if (span < DayMissed || span > ClockWentBack) continue;
        if (!found || kept[at] < kept[*found]) found = at;
    }
    return found;
}

void DailyRewards::TakeBackKeptCycle(DateTime now) {
    std::vector<int>& kept = mm.KeptGiftCycles;
    const std::optional<std::size_t> found = KeptCycleFor(now);
    if (!found) return;
    const DateTime reset = KeptMidnight(kept[*found]);
    const int count = kept[*found + 1], claims = kept[*found + 2];
    // Out of the list before the cycle it replaces goes in, so that no ninth pushes it out.
    kept.erase(kept.begin() + *found, kept.begin() + *found + KeptFields);
    KeepCycle();
    mm.DailyResetTime = reset;
    mm.DailyGiftCycleCount = count;
    mm.DailyPermanentRewardsReady = (claims & 1) != 0;
    for (int day = 1; day <= mm.DailyGiftClaimed.Count; ++day) mm.DailyGiftClaimed[day] = (claims >> day & 1) != 0;
}

// The one cycle an older save kept aside joins the others.
void DailyRewards::TakeInOlderKeptCycle() {
    if (UnixSeconds(mm.KeptGiftReset) < 1) return;
    KeepCycle(std::exchange(mm.KeptGiftReset, {}), std::exchange(mm.KeptGiftCycleCount, 0),
              std::exchange(mm.KeptGiftClaims, 0));
}

// A claim while cycles are kept aside is made in them too, should they come back: what the player took while the
// clock stood elsewhere is not paid a second time, on the same day or when a cycle reaches that gift. Day 0 is the
// day's bonus.
void DailyRewards::ClaimInKeptCycle(int day) {
    TakeInOlderKeptCycle();
    std::vector<int>& kept = mm.KeptGiftCycles;
    for (std::size_t at = 0; at + KeptFields <= kept.size(); at += KeptFields)
        if (day == 0)
            kept[at + 2] &= ~1;
        else
            kept[at + 2] |= 1 << day;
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
