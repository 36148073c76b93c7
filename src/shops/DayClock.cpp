#include "shops/DayClock.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "loop/OfflineIncome.h"
#include "shops/DailyRewards.h"

namespace orvak {
namespace {

using std::chrono::days;

// A kept day: its number (days since 1970), the cycle's count, the gifts claimed in the cycle (bit n for gift n) with
// bit 0 for the day's bonus still to claim, what was claimed on that day itself (bit 0 the bonus), the supply bots,
// basic and rare chests of the day, and the cruise's missions claimed and replies given that day.
enum Field { Day, Count, Claims, Today, Bots, Basic, Rare, Missions, Replies, KeptDayFields };

// Enough for a leap back and forth among a month of days; past it, the day farthest from the moment accounted for
// goes, never the one time passing brought the game to.
constexpr std::size_t MostKeptDays = 32;
// Each midnight the moment accounted for passes is a day that may be rolled over, and the days of a long absence are
// one rollover: so the days rolled over are never more than the days that passed and the most the clock stood ahead. A
// clock ahead at a launch spends one on the day it shows, and each real day up to it has its own once the clock is
// put right. Kept for a year at most.
constexpr int MostCredit = 366;
// Between two checks the moment accounted for may move a little more than the boot clock: it is kept in whole
// milliseconds, and a save rounds it.
constexpr Seconds CheckSlack = 60s;

int DayOf(DateTime time) {
    return static_cast<int>(std::chrono::floor<days>(time).time_since_epoch().count());
}

DateTime MidnightOf(int day) {
    return DateTime(days(day));
}

int ClaimsOf(const GameState& s) {
    int claims = s.DailyPermanentRewardsReady ? 1 : 0;
    for (int gift = 1; gift <= s.DailyGiftClaimed.Count; ++gift) claims |= s.DailyGiftClaimed[gift] << gift;
    return claims;
}

// The hunt's part of a day: what was drawn, what of it was found, and for which December.
PresentHunt HuntDayOf(const PresentHunt& hunt) {
    PresentHunt day;
    day.todaysCrystalPresents = hunt.todaysCrystalPresents;
    day.todaysTokenPresents = hunt.todaysTokenPresents;
    day.todaysTimeskipPresents = hunt.todaysTimeskipPresents;
    day.crystalPresentsClaims = hunt.crystalPresentsClaims;
    day.tokenPresentsClaims = hunt.tokenPresentsClaims;
    day.timeskipPresentsClaims = hunt.timeskipPresentsClaims;
    day.presentsClaimedToday = hunt.presentsClaimedToday;
    day.atnasDrawnForReset = hunt.atnasDrawnForReset;
    day.atnasHuntYear = hunt.atnasHuntYear;
    return day;
}

void TakeHuntDay(PresentHunt& hunt, const PresentHunt& day) {
    if (day.atnasHuntYear != hunt.atnasHuntYear || day.atnasDrawnForReset <= DateTime{}) return;
    hunt.todaysCrystalPresents = day.todaysCrystalPresents;
    hunt.todaysTokenPresents = day.todaysTokenPresents;
    hunt.todaysTimeskipPresents = day.todaysTimeskipPresents;
    hunt.crystalPresentsClaims = day.crystalPresentsClaims;
    hunt.tokenPresentsClaims = day.tokenPresentsClaims;
    hunt.timeskipPresentsClaims = day.timeskipPresentsClaims;
    hunt.presentsClaimedToday = day.presentsClaimedToday;
    hunt.atnasDrawnForReset = day.atnasDrawnForReset;
}

}  // namespace

int GameDay(const GameState& state) {
    return DayOf(state.DailyResetTime) - 1;
}

DateTime DayStarted(const GameState& state) {
    if (state.DailyResetTime <= DateTime{}) return {};
    return state.DailyResetTime - days(1);
}

DateTime OnGameDay(const MM& mm) {
    const DateTime now = mm.OI->CurrentTime;
    if (mm.DailyResetTime <= DateTime{}) return now;
    return now + days(GameDay(mm) - DayOf(now));
}

DayClock::DayClock(MM& mm, Rewards rewards) : mm(mm), rewards(std::move(rewards)) {}

void DayClock::Begin() {
    mm.GiftsToday = 0;
    mm.DayCredit = 1;
    mm.DayCreditedTo = DayOf(mm.OI->CurrentTime);
    mm.RealDay = GameDay(mm);
}

void DayClock::KeepOlder(int day, int count, int claims) {
    if (Find(day)) return;
    mm.KeptDays.insert(mm.KeptDays.end(), {day, count, claims, 0, 0, 0, 0, 0, 0});
    mm.KeptHuntDays.resize(mm.KeptDays.size() / KeptDayFields);
}

// A kept day is of the same cycle when the cycle went on a gift a day from it to this one, or from this one to it.
void DayClock::Claimed(int gift) {
    const int today = GameDay(mm);
    for (std::size_t at = 0; at + KeptDayFields <= mm.KeptDays.size(); at += KeptDayFields) {
        int* record = &mm.KeptDays[at];
        if (record[Count] - mm.DailyGiftCycleCount == record[Day] - today) record[Claims] |= 1 << gift;
    }
}

void DayClock::Check() {
    // Records cut short by a damaged file are dropped whole.
    mm.KeptDays.resize(mm.KeptDays.size() / KeptDayFields * KeptDayFields);
    if (mm.KeptHuntDays.size() > mm.KeptDays.size() / KeptDayFields)
        mm.KeptHuntDays.resize(mm.KeptDays.size() / KeptDayFields);
    Credit();
    const int today = DayOf(mm.OI->CurrentTime);
    if (today != GameDay(mm)) MoveTo(today);
}

// Each midnight the moment accounted for passes is a day that may be rolled over. A game saved before the credit came
// has it counted from its own day.
void DayClock::Credit() {
    const DateTime accounted = mm.OI->AccountedNow();
    if (accounted <= DateTime{}) return;
    const Seconds boot = mm.MainScene.GetPlatform().SinceBoot();
    const bool byTime = lastAccounted && Seconds(accounted - *lastAccounted) <= boot - lastBoot + CheckSlack;
    lastAccounted = accounted;
    lastBoot = boot;
    inPlay = byTime;
    if (mm.DayCreditedTo <= 0) mm.DayCreditedTo = GameDay(mm);
    if (mm.RealDay <= 0) mm.RealDay = GameDay(mm);
    const int day = DayOf(accounted);
    if (day <= mm.DayCreditedTo) return;
    mm.DayCredit = static_cast<int>(
        std::min<long long>(static_cast<long long>(std::max(mm.DayCredit, 0)) + (day - mm.DayCreditedTo), MostCredit));
    mm.DayCreditedTo = day;
}

void DayClock::MoveTo(int day) {
    const int from = GameDay(mm);
    const std::optional<std::size_t> kept = Find(day);
    // A day never stood on waits until the moment accounted for has reached it, and a midnight passed since the last
    // such day pays for it: the game stays on its day meanwhile.
    const DateTime accounted = mm.OI->AccountedNow();
    if (!kept && (mm.DayCredit < 1 || accounted <= DateTime{} || day > DayOf(accounted))) return;
    Keep(from);
    // Keeping may have moved the records.
    const std::optional<std::size_t> at = Find(day);
    if (at && (day < from || day <= mm.RealDay)) {
        // Back to a day the game stood on, or on to the day time passing last brought it to: as it was left. In play
        // the moment accounted for shows that no time went back, and the real day stays; a launch can't tell a clock
        // now behind from one ahead before, and the clock put right is the day time passes on.
        Restore(*at);
        if (!inPlay) mm.RealDay = day;
    } else {
        Land(day);
        if (day == from + 1)
            rewards.DayAfter();
        else if (day > from)
            rewards.DaysAfter();
        else
            rewards.DayBefore();
        rewards.LimitsOpen();
        if (at) {
            Merge(*at);
        } else {
            --mm.DayCredit;
            if (day > from) mm.RealDay = day;
        }
    }
    Trim();
    if (mm.ALC) mm.ALC->Initialize();
}

void DayClock::Land(int day) {
    mm.DailyResetTime = MidnightOf(day + 1);
    mm.DaysSince082 = day - DayOf(DateTime(std::chrono::seconds(DailyRewards::LaunchDate))) + 1;
    mm.GiftsToday = 0;
}

// The day left, as it stands; one record a day.
void DayClock::Keep(int day) {
    if (const std::optional<std::size_t> at = Find(day)) Erase(*at);
    mm.KeptDays.insert(mm.KeptDays.end(), {day, mm.DailyGiftCycleCount, ClaimsOf(mm), mm.GiftsToday, mm.SupplyBotsToday,
                                           mm.BasicChestsToday, mm.RareChestsToday, mm.missionsClaimedToday_SummerEvent,
                                           mm.currentRepliesThisDay});
    mm.KeptHuntDays.resize(mm.KeptDays.size() / KeptDayFields - 1);
    mm.KeptHuntDays.push_back(HuntDayOf(mm));
}

void DayClock::Restore(std::size_t at) {
    const int* record = &mm.KeptDays[at * KeptDayFields];
    Land(record[Day]);
    mm.DailyGiftCycleCount = record[Count];
    mm.DailyPermanentRewardsReady = (record[Claims] & 1) != 0;
    for (int gift = 1; gift <= mm.DailyGiftClaimed.Count; ++gift)
        mm.DailyGiftClaimed[gift] = (record[Claims] >> gift & 1) != 0;
    mm.GiftsToday = record[Today];
    mm.SupplyBotsToday = record[Bots];
    mm.BasicChestsToday = record[Basic];
    mm.RareChestsToday = record[Rare];
    mm.missionsClaimedToday_SummerEvent = record[Missions];
    mm.currentRepliesThisDay = record[Replies];
    mm.dayStarted_SummerEvent = DayStarted(mm);
    if (at < mm.KeptHuntDays.size()) TakeHuntDay(mm, mm.KeptHuntDays[at]);
    Erase(at);
}

// The day was paid already on another way to it: what was claimed on it stays claimed, a gift for a gift, and its
// counts go on from where they stood.
void DayClock::Merge(std::size_t at) {
    const int* record = &mm.KeptDays[at * KeptDayFields];
    const int today = record[Today];
    if (today & 1) mm.DailyPermanentRewardsReady = false;
    for (int gift = 1; gift <= mm.DailyGiftClaimed.Count; ++gift) {
        if (!(today >> gift & 1)) continue;
        if (!mm.DailyGiftClaimed[gift]) {
            mm.DailyGiftClaimed[gift] = true;
            continue;
        }
        for (int other = 1; other <= std::min(mm.DailyGiftCycleCount, mm.DailyGiftClaimed.Count); ++other)
            if (!mm.DailyGiftClaimed[other]) {
                mm.DailyGiftClaimed[other] = true;
                break;
            }
    }
    mm.GiftsToday = today;
    mm.SupplyBotsToday = std::max(mm.SupplyBotsToday, record[Bots]);
    mm.BasicChestsToday = std::max(mm.BasicChestsToday, record[Basic]);
    mm.RareChestsToday = std::max(mm.RareChestsToday, record[Rare]);
    mm.missionsClaimedToday_SummerEvent = record[Missions];
    mm.currentRepliesThisDay = record[Replies];
    mm.dayStarted_SummerEvent = DayStarted(mm);
    if (at < mm.KeptHuntDays.size()) TakeHuntDay(mm, mm.KeptHuntDays[at]);
    Erase(at);
}

void DayClock::Erase(std::size_t at) {
    const auto first = mm.KeptDays.begin() + static_cast<std::ptrdiff_t>(at * KeptDayFields);
    mm.KeptDays.erase(first, first + KeptDayFields);
    if (at < mm.KeptHuntDays.size()) mm.KeptHuntDays.erase(mm.KeptHuntDays.begin() + static_cast<std::ptrdiff_t>(at));
}

// Past the most, the day farthest from the moment accounted for goes: a clock that leapt there is the least likely to
// come back. The real day stays, whatever the leaps.
void DayClock::Trim() {
    const DateTime accounted = mm.OI->AccountedNow();
    const int near = accounted > DateTime{} ? DayOf(accounted) : GameDay(mm);
    while (mm.KeptDays.size() / KeptDayFields > MostKeptDays) {
        std::optional<std::size_t> farthest;
        for (std::size_t at = 0; at < mm.KeptDays.size() / KeptDayFields; ++at) {
            const int day = mm.KeptDays[at * KeptDayFields];
            if (day == mm.RealDay) continue;
            const auto off = [&](std::size_t other) { return std::abs(mm.KeptDays[other * KeptDayFields] - near); };
            if (!farthest || off(at) > off(*farthest)) farthest = at;
        }
        if (!farthest) return;
        Erase(*farthest);
    }
}

std::optional<std::size_t> DayClock::Find(int day) const {
    for (std::size_t at = 0; at < mm.KeptDays.size() / KeptDayFields; ++at)
        if (mm.KeptDays[at * KeptDayFields] == day) return at;
    return std::nullopt;
}

}  // namespace orvak
