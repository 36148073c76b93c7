#pragma once

#include <cstdio>

#include "Bot.h"

namespace orvak {

// A player who comes and goes, as idle games are played: a few visits a day, each some minutes long, and the hours
// between them paid as time away, through the welcome-back panel that the bot taps its way through like any other.
class Visits {
public:
    Visits(Session& session, Bot& bot, std::FILE* out) : session(session), bot(bot), out(out) {}

    // Each day's visits, then a line of how far the game has come. Throws if time away isn't paid.
    void Play(int days);

private:
    void Summary(int day) const;

    Session& session;
    Bot& bot;
    std::FILE* out;
    Seconds awayInAll{};
};

}  // namespace orvak
