#include "shops/DayClock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "core/MM.h"
#include "loop/OfflineIncome.h"
#include "shops/DailyRewards.h"

namespace orvak {
namespace {

using std::chrono::days;

// A day kept: its number (days since 1970), the gift's cycle there, its marks, and the cruise's missions claimed and
// replies given that day.
enum Field { Day, Count, Marks, Missions, Replies, DayFields };
enum Mark {
    BonusWaits = 1,    // the day's bonus could be claimed and wasn't, when the game last left the day
    GiftPaid = 2,      // the gift that the cycle reached on this day was paid, on whatever day it was claimed
    LimitsOpened = 4,  // the bots' and chests' limits opened for this day
};

// An older save's kept day: the day, the cycle's count, its gifts claimed (bit n for gift n) with bit 0 for the bonus
// waiting, what was claimed on it, its bots and chests, and its missions and replies.
enum OlderField { OlderDay, OlderCount, OlderClaims, OlderMissions = 7, OlderReplies, OlderFields };
// An older save's kept cycle: the day of the midnight it waited for, its count and its claims as above.
constexpr std::size_t OlderCycleFields = 3;

constexpr int CycleDays = 16;
constexpr int LaunchDay = static_cast<int>(DailyRewards::LaunchDate / 86'400);
// The last day a save's moments can name.
constexpr int LastDay =
    static_cast<int>(std::chrono::sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count());

int DayOf(DateTime time) {
    return static_cast<int>(std::chrono::floor<days>(time).time_since_epoch().count());
}

DateTime MidnightOf(int day) {
    return DateTime(days(day));
}

std::size_t Records(const std::vector<int>& book) {
    return book.size() / DayFields;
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

bool TakeKeptHuntDay(GameState& state) {
    const DateTime started = DayStarted(state);
    const auto kept = std::ranges::find_if(state.KeptHuntDays, [&](const PresentHunt& day) {
        return day.atnasDrawnForReset == started && day.atnasHuntYear == state.atnasHuntYear;
    });
    if (started <= DateTime{} || state.atnasHuntYear == 0 || kept == state.KeptHuntDays.end()) return false;
    PresentHunt& hunt = state;
    hunt.todaysCrystalPresents = std::move(kept->todaysCrystalPresents);
    hunt.todaysTokenPresents = std::move(kept->todaysTokenPresents);
    hunt.todaysTimeskipPresents = std::move(kept->todaysTimeskipPresents);
    hunt.crystalPresentsClaims = std::move(kept->crystalPresentsClaims);
    hunt.tokenPresentsClaims = std::move(kept->tokenPresentsClaims);
    hunt.timeskipPresentsClaims = std::move(kept->timeskipPresentsClaims);
    hunt.presentsClaimedToday = kept->presentsClaimedToday;
    hunt.atnasDrawnForReset = kept->atnasDrawnForReset;
    state.KeptHuntDays.erase(kept);
    return true;
}

DayClock::DayClock(GameState& state, Hooks hooks) : state(state), hooks(std::move(hooks)) {}

// The start counts as a rollover to a day before the first: the first day's cycle is its second, with the day's
// bonus, which the day before never had.
void DayClock::Begin(DateTime days) {
    const int today = DayOf(days);
    state.DailyResetTime = MidnightOf(today);
    state.ClosedThrough = today - 2;
    ResetDailyRewardToDay1();
    Capture();
    // A new game's limits are open for the day it begins on, its moment accounted for still to come.
    if (state.LimitsDay <= 0) state.LimitsDay = today;
    At(today - 1)[Marks] |= LimitsOpened;
}

void DayClock::Check(DateTime days, DateTime accounted, bool standing) {
    if (days <= DateTime{}) return;
    if (state.DailyResetTime <= DateTime{}) return Begin(days);
    Order();
    TakeInOlderDays();
    Capture();
    if (state.ClosedThrough <= 0 && !state.DaysStoodOn.empty()) state.ClosedThrough = state.DaysStoodOn[Day] - 1;
    const int day = DayOf(days);
    if (day != GameDay(state) && day > state.ClosedThrough) Land(day);
    OpenLimits(accounted, standing);
    Trim();
    // A count no cycle has, as a reset leaves or a file may hold, starts the cycle again.
    if (state.DailyGiftCycleCount < 1 || state.DailyGiftCycleCount > CycleDays) ResetDailyRewardToDay1();
}

// The bonus is never taken away here: a day's that waits still waits. The day's own gift stays paid if it was.
void DayClock::ResetDailyRewardToDay1() {
    if (state.DaysClaimed < state.DaysSince082) state.DailyPermanentRewardsReady = true;
    state.DailyGiftCycleCount = 1;
    state.DailyGiftClaimed = {};
    if (state.DailyResetTime > DateTime{}) state.DailyGiftClaimed[1] = GiftPaidOn(GameDay(state));
}

// A gift is the day's on which the cycle reached it.
bool DayClock::ClaimGift(int gift) {
    const int count = state.DailyGiftCycleCount;
    if (gift < 1 || gift > CycleDays || count < gift || state.DailyGiftClaimed[gift]) return false;
    state.DailyGiftClaimed[gift] = true;
    At(GameDay(state) - count + gift)[Marks] |= GiftPaid;
    return true;
}

bool DayClock::ClaimBonus() {
    if (!state.DailyPermanentRewardsReady) return false;
    state.DailyPermanentRewardsReady = false;
    At(GameDay(state))[Marks] &= ~BonusWaits;
    return true;
}

// Older saves kept a day as nine numbers, and a cycle as three; each is a day kept, with the days of its cycle.
void DayClock::TakeInOlderDays() {
    std::vector<int>& days = state.KeptDays;
    for (std::size_t at = 0; at + OlderFields <= days.size(); at += OlderFields)
        Older(days[at + OlderDay], days[at + OlderCount], days[at + OlderClaims], days[at + OlderMissions],
              days[at + OlderReplies]);
    days.clear();
    std::vector<int>& cycles = state.KeptGiftCycles;
    if (state.KeptGiftReset > DateTime{})
        cycles.insert(cycles.end(), {DayOf(state.KeptGiftReset), state.KeptGiftCycleCount, state.KeptGiftClaims});
    for (std::size_t at = 0; at + OlderCycleFields <= cycles.size(); at += OlderCycleFields)
        if (cycles[at] > LaunchDay) Older(cycles[at] - 1, cycles[at + 1], cycles[at + 2], 0, 0);
    cycles.clear();
    state.KeptGiftReset = {};
    state.KeptGiftCycleCount = state.KeptGiftClaims = 0;
}

void DayClock::Older(int day, int count, int claims, int missions, int replies) {
    // A day before the game was launched, or past the last a save can name, is none that a game stood on but a spoiled
    // file's: taken in, the days of its cycle would lie before the calendar's start, or past what an int holds.
    if (day < LaunchDay || day > LastDay) return;
    count = std::clamp(count, 1, CycleDays);
    // A day the game stands on has its own record already, as it stands.
    const bool standing = day == GameDay(state);
    for (int gift = 1; gift <= count; ++gift) {
        int* record = At(day - count + gift);
        record[Count] = std::max(record[Count], gift);
        if (claims >> gift & 1) record[Marks] |= GiftPaid;
        if (gift < count) record[Marks] &= ~BonusWaits;
    }
    int* record = At(day);
    record[Marks] |= LimitsOpened;
    if (!standing) {
        record[Marks] = (record[Marks] & ~BonusWaits) | (claims & 1 ? BonusWaits : 0);
        record[Missions] = std::max(record[Missions], missions);
        record[Replies] = std::max(record[Replies], replies);
    }
    // The game stood on the days of that cycle.
    if (state.ClosedThrough > day - count) state.ClosedThrough = day - count;
}

// The day the game stands on, as its rewards now stand, and the days of its cycle: what another part changed there is
// what the day holds.
void DayClock::Capture() {
    if (state.DailyResetTime <= DateTime{}) return;
    const int today = GameDay(state);
    const int count = std::min(state.DailyGiftCycleCount, CycleDays);
    for (int gift = 1; gift <= count; ++gift) {
        int* record = At(today - count + gift);
        record[Count] = std::max(record[Count], gift);
        if (state.DailyGiftClaimed[gift]) record[Marks] |= GiftPaid;
        if (gift < count) record[Marks] &= ~BonusWaits;
    }
    int* record = At(today);
    record[Count] = state.DailyGiftCycleCount;
    record[Marks] = (record[Marks] & ~BonusWaits) | (state.DailyPermanentRewardsReady ? BonusWaits : 0);
    record[Missions] = state.missionsClaimedToday_SummerEvent;
    record[Replies] = state.currentRepliesThisDay;
}

// Once for each day the game moves on to: moving on is what a player sees as the day's end, and the moment accounted
// for passing a midnight shows that time, or a launch's lead, brought it. A clock set back and forth brings neither.
void DayClock::OpenLimits(DateTime accounted, bool standing) {
    if (accounted <= DateTime{}) return;
    const int day = DayOf(accounted);
    int* today = At(GameDay(state));
    // A game that never counted them has them open for the day it stands on, as of when it was last played.
    if (state.LimitsDay <= 0) {
        state.LimitsDay = day;
        today[Marks] |= LimitsOpened;
    }
    if (standing || !state.LimitsDue || (today[Marks] & LimitsOpened) || day <= state.LimitsDay) return;
    state.LimitsDay = day;
    state.LimitsDue = false;
    today[Marks] |= LimitsOpened;
    if (hooks.LimitsOpen) hooks.LimitsOpen();
}

void DayClock::Land(int day) {
    const int from = GameDay(state);
    KeepHuntDay();
    const int derived = DailyGiftCycleCheck(day);
    const bool fresh = !Find(day);
    int* record = At(day);
    if (fresh) record[Marks] = BonusWaits;
    const int count = std::clamp(std::max(record[Count], derived), 1, CycleDays);
    record[Count] = count;

    state.DailyResetTime = MidnightOf(day + 1);
    state.DaysSince082 = day - LaunchDay + 1;
    state.DailyGiftCycleCount = count;
    for (int gift = 1; gift <= CycleDays; ++gift)
        state.DailyGiftClaimed[gift] = gift <= count && GiftPaidOn(day - count + gift);
    state.DailyPermanentRewardsReady = (record[Marks] & BonusWaits) && state.DaysClaimed < state.DaysSince082;
    // A day stood on before is begun as it was left; the cruise begins a new one itself.
    state.missionsClaimedToday_SummerEvent = record[Missions];
    state.currentRepliesThisDay = record[Replies];
    if (!fresh) state.dayStarted_SummerEvent = DayStarted(state);
    state.LimitsDue = day > from;
    if (day > from && hooks.MovedOn) hooks.MovedOn();
    if (hooks.Moved) hooks.Moved();
}

// After day 16 comes day 1 again, with the bonus claimed or not.
int DayClock::DailyGiftCycleCheck(int day) const {
    const int* before = Find(day - 1);
    return before && !(before[Marks] & BonusWaits) ? before[Count] % CycleDays + 1 : 1;
}

// The presents drawn for the day left, as they were found.
void DayClock::KeepHuntDay() {
    const DateTime started = DayStarted(state);
    if (state.atnasHuntYear == 0 || started <= DateTime{} || state.atnasDrawnForReset != started) return;
    std::erase_if(state.KeptHuntDays, [&](const PresentHunt& day) {
        return day.atnasDrawnForReset == started && day.atnasHuntYear == state.atnasHuntYear;
    });
    state.KeptHuntDays.push_back(HuntDayOf(state));
}

// The lowest days go first, and past the cycle the game stands in, the highest: a lead that far is the least likely to
// be reached again. A day forgotten below the game's opens nothing any more, and its gift counts as paid.
void DayClock::Trim() {
    std::vector<int>& book = state.DaysStoodOn;
    const int today = GameDay(state);
    while (Records(book) > MostDays) {
        std::size_t at = 0;
        if (book[Day] >= today - CycleDays) {
            at = book.size() - DayFields;
            if (book[at + Day] <= today) break;
        } else {
            state.ClosedThrough = std::max(state.ClosedThrough, book[Day]);
        }
        const DateTime started = MidnightOf(book[at + Day]);
        std::erase_if(state.KeptHuntDays, [&](const PresentHunt& day) { return day.atnasDrawnForReset == started; });
        book.erase(book.begin() + static_cast<std::ptrdiff_t>(at),
                   book.begin() + static_cast<std::ptrdiff_t>(at) + DayFields);
    }
}

// Lowest day first, one record a day: a damaged or edited file may hold them otherwise, and a record cut short is
// dropped whole.
void DayClock::Order() {
    std::vector<int>& book = state.DaysStoodOn;
    book.resize(Records(book) * DayFields);
    bool ordered = true;
    for (std::size_t at = DayFields; at < book.size() && ordered; at += DayFields)
        ordered = book[at - DayFields + Day] < book[at + Day];
    if (ordered) return;
    std::vector<std::array<int, DayFields>> records(Records(book));
    for (std::size_t record = 0; record < records.size(); ++record)
        std::copy_n(book.begin() + static_cast<std::ptrdiff_t>(record * DayFields), DayFields, records[record].begin());
    std::ranges::stable_sort(records, {}, [](const auto& record) { return record[Day]; });
    const auto [first, last] = std::ranges::unique(records, {}, [](const auto& record) { return record[Day]; });
    records.erase(first, last);
    book.clear();
    for (const auto& record : records) book.insert(book.end(), record.begin(), record.end());
}

int* DayClock::Find(int day) {
    return const_cast<int*>(std::as_const(*this).Find(day));
}

const int* DayClock::Find(int day) const {
    const std::vector<int>& book = state.DaysStoodOn;
    std::size_t low = 0, high = Records(book);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (book[middle * DayFields + Day] < day)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < Records(book) && book[low * DayFields + Day] == day) return &book[low * DayFields];
    return nullptr;
}

// The record of a day, made if there is none.
int* DayClock::At(int day) {
    if (int* record = Find(day)) return record;
    std::vector<int>& book = state.DaysStoodOn;
    std::size_t at = 0;
    while (at < book.size() && book[at + Day] < day) at += DayFields;
    book.insert(book.begin() + static_cast<std::ptrdiff_t>(at), {day, 0, 0, 0, 0});
    return &book[at];
}

bool DayClock::GiftPaidOn(int day) const {
    if (const int* record = Find(day)) return (record[Marks] & GiftPaid) != 0;
    return day <= state.ClosedThrough;
}

}  // namespace orvak
