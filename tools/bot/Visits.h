#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Bot.h"
#include "IncomePlot.h"

namespace orvak {

// A player who comes and goes, as idle games are played: a few visits a day, each some minutes long, and the hours
// between them paid as time away, through the welcome-back panel that the bot taps its way through like any other.
class Visits {
public:
    Visits(Session& session, Bot& bot, std::FILE* out) : session(session), bot(bot), out(out) {}

    // Each day's visits, then a line of how far the game has come, and at the end when each layer opened and was first
    // used. Throws if time away isn't paid.
    void Play(int days);

    // The picture of the level and the income over the days played.
    std::string Plot() const { return IncomePlot(samples, events); }

    // Whether a day's end or the last found an amount, a level or a price beyond its limits (Limits.h).
    bool RanAway() const { return !runaways.empty(); }

    // What the player does online early in each visit, such as signing in: tried after each five minutes of the visit
    // until it says it could start, as a screen that only its own button leaves may lie over the main screen, and told
    // when it is the visit's last chance. And what it does at the end of each day.
    std::function<bool(bool lastChance)> AtEachVisit;
    std::function<void()> AtDayEnd;

private:
    void Visit();
    void EventAims();
    void Summary(int day) const;
    void Aboard(int day);
    void Week(int week);
    void End();
    // Prints each breach of the limits the first time it is seen.
    void WatchLimits();

    Session& session;
    Bot& bot;
    std::FILE* out;
    Seconds awayInAll{};
    // The hunt's days are the game's daily periods, which a day of visits may straddle: the draws seen in it.
    DateTime lastDraw{};
    int huntDays = 0;
    std::vector<IncomeSample> samples;
    std::vector<Seconds> events;     // when each Singularity Event was first seen
    std::set<std::string> runaways;  // what has broken its limits
};

}  // namespace orvak
