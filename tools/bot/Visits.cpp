/*
 * Plays the bot through days of four short visits and writes what each brought to `out`. Between
 * visits the session restarts with the hours away, and once the visit is over the pay for those
 * hours is checked, with a throw if it falls short. Each visit gathers samples, event times and
 * hunt draws in steps of five minutes; the day's lines, the day-end callback, the check of the
 * limits and the week's line follow in that order, and a closing report ends the run.
 */
#include "Visits.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Limits.h"
#include "events/EventManager.h"
#include "particles/Market.h"
#include "reset/ResetSimulation.h"
#include "singularity/Singularity.h"
#include "tuning/TimeAway.h"

namespace orvak {
namespace {

constexpr Seconds Day = 24h;
// When the player looks in, counted from the day's first visit: before work, at lunch, after work, in the evening.
constexpr Seconds VisitsStart[] = {0h, 4.5h, 10h, 14h};
constexpr Seconds SampleEvery = 5min;  // for the picture
constexpr int DaysAWeek = 7;

// The cruise's mission kinds, in their order, as the day's line names them.
constexpr std::string_view MissionKinds[MissionTypeCount] = {
    "stars",      "shop levels", "replies",   "time aboard", "ship levels", "time away",
    "sun output", "spawn rate",  "life time", "attraction",  "sphere size",
};

std::string Counted(int count, std::string_view what) {
    return fmt::format("{} {}{}", count, what, count == 1 ? "" : "s");
}

// In three figures, also beyond a double's range.
std::string Short(BD amount) {
    // An amount that is itself not finite is printed as a double too; only a finite one whose
    // double overflows is written from its parts, so m = 1.5 and e = 400 give 1.5e400.
    if (const double value = amount.ToDouble(); std::isfinite(value) || !IsFinite(amount))
        return fmt::format("{:.3g}", value);
    return fmt::format("{:.3g}e{}", amount.m, amount.e);
}

}  // namespace

void Visits::Play(int days) {
    for (int day = 1; day <= days; ++day) {
        // Read before the night's restart, so what is paid for the night counts towards the day
        // that follows it.
        const double crystalsBefore = session.mm().AllTimePremiumGained;
        const double tokensBefore = session.mm().AllTimeTokensGained;
        for (std::size_t visit = 0; visit < std::size(VisitsStart); ++visit) {
            // The very first visit has no time away before it, so it starts without a restart or a
            // check of pay.
            if (day > 1 || visit > 0) {
                const Seconds lastEnd =
                    VisitLength + (visit == 0 ? VisitsStart[std::size(VisitsStart) - 1] - Day : VisitsStart[visit - 1]);
                // The day's first visit follows yesterday's last, which began at 14 h - 24 h = -10
                // h, so the time away is 10 h less VisitLength; before the second visit it is 4.5
                // h less VisitLength.
                const Seconds away = VisitsStart[visit] - lastEnd;
                const double paidBefore = session.mm().OfflineTimeClaimed_Secs;
                session.Restart(away);
                awayInAll += away;
                fmt::print(out, "{:.0f}\tvisit after {:.1f} h away\n", session.Clock().count(), away / 1h);
                Visit();
                // The panel counts the seconds it was shown too.
                const Seconds paid(session.mm().OfflineTimeClaimed_Secs - paidBefore);
                // Checked only after the visit, since the bot has to tap through the panel first.
                // Time beyond the cap needn't be paid, and a second's shortfall is let through;
                // paying more is no error.
                if (paid + 1s < std::min(away, Seconds(tuning::OfflineHrsCap * 1h)))
                    throw std::runtime_error(
                        fmt::format("{:.0f} s away were paid as {:.0f} s", away.count(), paid.count()));
            } else {
                Visit();
            }
        }
        Summary(day);
        if (session.mm().EventMan->christmasEventActive) {
            // What the station earned that day is all that the all-time counts gained, less the hunt's share.
            const MM& mm = session.mm();
            // The hunt's pay is taken once a day here and subtracted from the day's gains below,
            // which leaves the station's share. The exchange also sets the count of hunt days back
            // to zero for the next line.
            const auto [presents, lanes] = bot.TakeHuntPay();
            fmt::print(
                out,
                "{:.0f}\tday {}: {} presents found on {} of the hunt, {} in all; crystals {:.0f} from the presents, "
                "{:.0f} from the lanes, {:.0f} from the station; tokens {:.0f}, {:.0f} and {:.0f}\n",
                session.Clock().count(), day, presents.Presents, Counted(std::exchange(huntDays, 0), "day"),
                mm.totalPresentsClaimed, presents.Crystals, lanes.Crystals,
                mm.AllTimePremiumGained - crystalsBefore - presents.Crystals - lanes.Crystals, presents.Tokens,
                lanes.Tokens, mm.AllTimeTokensGained - tokensBefore - presents.Tokens - lanes.Tokens);
        }
        Aboard(day);
        if (AtDayEnd) AtDayEnd();
        WatchLimits();
        // A last week cut short gets its line too: of 10 days, day 7 prints week 1 and day 10
        // prints week (10 - 1) / 7 + 1 = 2.
        if (day % DaysAWeek == 0 || day == days) Week((day - 1) / DaysAWeek + 1);
    }
    End();
}

void Visits::Visit() {
    bot.StartVisit(VisitLength);
    // With no callback set this starts out true, so the empty function is never called.
    bool online = !AtEachVisit;
    for (Seconds played{}; played < VisitLength; played += SampleEvery) {
        bot.Play(std::min(SampleEvery, VisitLength - played));
        // Tried after each step until it returns true. In a visit of 12 minutes the steps would be
        // 5, 5 and 2, and the third try would be told it is the last, as 10 + 5 >= 12.
        if (!online) online = AtEachVisit(played + SampleEvery >= VisitLength);
        const MM& mm = session.mm();
        // An event below gets the time of the step that first saw it, not of the moment it came;
        // two within one step share a time.
        samples.push_back({session.Clock(), mm.PlayerLevel, bot.Income()});
        while (static_cast<int>(events.size()) < mm.TotalSEsDone) events.push_back(session.Clock());
        // A changed draw marks a new daily period of the hunt. Several changes within one step
        // would count as one.
        if (mm.atnasDrawnForReset != lastDraw) {
            lastDraw = mm.atnasDrawnForReset;
            ++huntDays;
        }
    }
    EventAims();
}

// What a visit in an event's season shows of its aims: aboard and home again, nothing left there to claim; every
// present out found, every lane reward that waits claimed.
void Visits::EventAims() {
    const Bot::CruiseVisit cruise = bot.TakeCruiseVisit();
    const EventManager& season = *session.mm().EventMan;
    const auto yes = [](bool done) { return done ? "yes" : "no"; };
    if (season.summerEventActive)
        fmt::print(out, "{:.0f}\tcruise visit: boarded {}, left {}, missions left {}, lane halves left {}\n",
                   session.Clock().count(), yes(cruise.Boarded), yes(cruise.Left), cruise.MissionsLeft,
                   cruise.LaneHalvesLeft);
    if (season.christmasEventActive)
        fmt::print(out, "{:.0f}\thunt visit: level {}, presents left {}, lane rewards left {}\n",
                   session.Clock().count(), session.mm().PlayerLevel, bot.PresentsLeft(), bot.HuntRewardsLeft());
}

void Visits::Week(int week) {
    fmt::print(out, "{:.0f}\tweek {}: longest stretch without a purchase {:.0f} s\n", session.Clock().count(), week,
               bot.TakeLongestWait().count());
}

void Visits::End() {
    WatchLimits();
    const Runaway largest = LargestAmount(session.mm());
    fmt::print(out, "largest amount {} {}\n", largest.What, largest.Value);
    bot.GetLayers().Summary();
    // At most the first three events are listed. The day counts from 1 with its fraction, so an
    // event at 36 h is on day 2.50.
    for (std::size_t event = 0; event < std::min<std::size_t>(events.size(), 3); ++event)
        fmt::print(out, "Singularity Event {} on day {:.2f}\n", event + 1, events[event] / 24h + 1);
    std::fflush(out);
}

void Visits::Summary(int day) const {
    const MM& mm = session.mm();
    const double income = mm.MarketMan->CashPerSecCalculation().ToDouble();
    fmt::print(out,
               "{:.0f}\tday {}: level {}, {}, {}, {:.3g} Cash a second, a reset worth {} Data Cubes of the {} that "
               "the next event asks, {:.1f} h of {:.1f} h away paid\n",
               session.Clock().count(), day, mm.PlayerLevel, Counted(mm.TotalSRsDone, "reset"),
               Counted(mm.TotalSEsDone, "event"), income, Short(mm.RS->DCToGain()), Short(mm.Sing->DCGoalBattery1()),
               mm.OfflineTimeClaimed_Secs / 3600, awayInAll / 1h);
    std::fflush(out);
}

// Once the cruise has been on, how far it has come: the ship, the stars, the lane's halves and the day's missions.
void Visits::Aboard(int day) {
    const MM& mm = session.mm();
    // Both are taken before the return below, so the calls are made each day, even when no line is
    // printed.
    const int missions = bot.TakeMissionsClaimed();
    const Bot::MissionCounts undone = bot.TakeMissionsUndone();
    // Silent until a cruise has been on; once cruiseYear is set, the line goes on after the season
    // ends.
    if (!mm.EventMan->summerEventActive && mm.cruiseYear == 0) return;
    const auto claimed = [](const std::vector<bool>& halves) { return std::ranges::count(halves, true); };
    std::string left;
    // Joins only the kinds with something undone, as in "shop levels 2, replies 1". The index
    // picks the name, so MissionKinds must keep the order of the counts.
    for (int kind = 0; kind < MissionTypeCount; ++kind)
        if (undone[kind] > 0)
            left += fmt::format("{}{} {}", left.empty() ? "" : ", ", MissionKinds[kind], undone[kind]);
    fmt::print(out,
               "{:.0f}\tday {} aboard: ship level {}, {:.0f} stars, {:.0f} in all, {} of the lane's halves claimed, {} "
               "missions claimed, left undone: {}\n",
               session.Clock().count(), day, mm.mainUpgradeLevel_SummerEvent, mm.stars_SummerEvent,
               mm.stars_SummerEvent_AllTime,
               claimed(mm.rewardsClaimedFree_SummerEvent) + claimed(mm.rewardsClaimedPaid_SummerEvent), missions,
               left.empty() ? "none" : left);
    std::fflush(out);
}

void Visits::WatchLimits() {
    for (const Runaway& breach : Runaways(session.mm())) {
        if (bot.FoundOutOfReach(breach.What)) continue;
        // Keyed by what broke its limit, not by the value, so a later, larger breach of the same
        // thing isn't printed again. An entry here is also what makes RanAway true.
        if (runaways.insert(breach.What).second) fmt::print(out, "runaway: {} {}\n", breach.What, breach.Value);
    }
    std::fflush(out);
}

}  // namespace orvak
