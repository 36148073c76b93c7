#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/GameState.h"
#include "engine/Time.h"

// Twin walks: two players live the same real time, launch, quit, play, sleep and travel alike, and only one of them
// sets the clock of the machine, while the other's is right and claims only what the real day offers. A walk is their
// steps, generated from a seed; the drivers play it on two games and check the day's rules after every step. A failing
// walk is cut down to the fewest steps that still fail, and told with its seed.
//
// ORVAK_WALK_SEED sets the first seed, ORVAK_WALKS how many walks a test plays.

namespace orvak::walks {

using namespace std::chrono_literals;

constexpr Seconds Minute = 60s, Hour = 3600s, Day = 24 * Hour, Year = 365 * Day;

enum class Move {
    Play,              // both play for the step's length
    PlayPastMidnight,  // both asleep until the length before the next real midnight, then playing through it
    Background,        // both paused for the length, then back
    Sleep,             // both machines asleep for the length, then awake
    Quit,              // both quit, closed for the length, and launched
    Reboot,            // the same, the machines started again while closed
    Travel,            // both change their time zone by the length
    Claim,             // the day's bonus and gifts, by taps
    Presents,          // the present hunt's presents of the day, and its lane's first reward
    Cruise,            // aboard the cruise and ashore again
};
inline constexpr const char* MoveNames[] = {
    "play", "play past midnight", "background", "sleep", "quit", "reboot", "travel", "claim", "presents", "cruise"};

struct Step {
    Move move = Move::Play;
    Seconds length{};
    // The moving player's calendar then stands this far off the real time: set in play at the step's start, while away
    // before a resume or a launch, or, travelling, set by hand in place of the zone.
    std::optional<Seconds> clock;
};

using Walk = std::vector<Step>;

// "1d 2h 3m 4s", to the second, with a sign.
inline std::string Length(Seconds length) {
    std::ostringstream out;
    auto left = std::llround(length.count());
    if (left < 0) out << '-';
    left = std::llabs(left);
    const long long parts[] = {left / 86'400, left / 3600 % 24, left / 60 % 60, left % 60};
    const char* units[] = {"d", "h", "m", "s"};
    bool any = false;
    for (int part = 0; part < 4; ++part) {
        if (parts[part] == 0 && !(part == 3 && !any)) continue;
        out << (any ? " " : "") << parts[part] << units[part];
        any = true;
    }
    return out.str();
}

inline std::string Told(const Walk& walk) {
    std::ostringstream out;
    for (const Step& step : walk) {
        out << "\n  " << MoveNames[static_cast<int>(step.move)];
        if (step.length != Seconds::zero()) out << ' ' << Length(step.length);
        if (step.clock) out << ", the clock " << (*step.clock >= Seconds::zero() ? "+" : "") << Length(*step.clock);
    }
    return out.str();
}

struct Options {
    int Steps = 24;
    bool Presents = false, Cruise = false;  // steps of the season's event
    Seconds MostReal = 10 * Day;            // the real time a walk lasts at most
};

// A clock moved by an amount a player might set: a minute, hours, a day and a half or two and a half, days, a year;
// ahead or back.
inline Seconds Moved(std::mt19937_64& dice) {
    const auto pick = [&](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); };
    Seconds amount{};
    switch (pick(6)) {
        case 0: amount = Minute; break;
        case 1: amount = (1 + pick(17)) * Hour; break;
        case 2: amount = pick(2) ? 36 * Hour : 60 * Hour; break;
        case 3:
        case 4: amount = (1 + pick(30)) * Day; break;
        default: amount = Year; break;
    }
    return pick(2) ? amount : -amount;
}

inline Walk Generate(std::uint64_t seed, const Options& options = {}) {
    std::mt19937_64 dice(seed);
    const auto pick = [&](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); };
    const auto between = [&](Seconds least, Seconds most) {
        return Seconds(std::round(std::uniform_real_distribution<double>(least.count(), most.count())(dice)));
    };
    std::vector<Move> moves = {
        Move::Play, Move::Play,   Move::PlayPastMidnight, Move::Background, Move::Sleep, Move::Quit, Move::Quit,
        Move::Quit, Move::Reboot, Move::Travel,           Move::Claim,      Move::Claim, Move::Claim};
    if (options.Presents) moves.insert(moves.end(), {Move::Presents, Move::Presents});
    if (options.Cruise) moves.insert(moves.end(), {Move::Cruise, Move::Cruise});
    Walk walk;
    Seconds offset{}, real{};
    for (int step = 0; step < options.Steps; ++step) {
        Step next{.move = moves[static_cast<std::size_t>(pick(static_cast<int>(moves.size())))]};
        switch (next.move) {
            case Move::Play: next.length = between(5s, 90s); break;
            case Move::PlayPastMidnight: next.length = between(Minute, 20 * Minute); break;
            case Move::Background: next.length = between(10s, 8 * Hour); break;
            case Move::Sleep: next.length = between(2 * Minute, 30 * Hour); break;
            case Move::Quit:
            case Move::Reboot: next.length = pick(4) ? between(10s, 30 * Hour) : between(Day, 4 * Day); break;
            case Move::Travel: next.length = (pick(2) ? 1 : -1) * (1 + pick(12)) * Hour; break;
            default: break;
        }
        // No later than the real time a walk may last: a long absence becomes a short one.
        const Seconds passes = next.move == Move::PlayPastMidnight ? Day : next.move == Move::Travel ? 0s : next.length;
        if (real + passes > options.MostReal) {
            if (next.move != Move::Claim && next.move != Move::Presents && next.move != Move::Cruise)
                next.length = next.move == Move::Travel ? next.length : std::min(next.length, 10 * Minute);
            if (next.move == Move::PlayPastMidnight) next.move = Move::Play;
        }
        real += next.move == Move::PlayPastMidnight ? Day : next.move == Move::Travel ? 0s : next.length;
        // The clock set at two steps in five that can carry it: put right most often, otherwise moved, and now and then
        // stepped a day on from where it stands.
        const bool carries = next.move != Move::Claim && next.move != Move::Presents && next.move != Move::Cruise;
        if (carries && pick(5) < 2) {
            const int kind = pick(9);
            if (next.move == Move::Travel)
                next.clock = offset + next.length;
            else if (kind < 3)
                next.clock = 0s;
            else if (kind < 8)
                next.clock = Moved(dice);
            else
                next.clock = offset + Day;
            offset = *next.clock;
        }
        walk.push_back(next);
    }
    return walk;
}

// The fewest steps that still fail: whole runs of steps left out, then single steps, then each clock setting left
// out, as long as the walk still fails.
inline Walk Shrink(Walk walk, const std::function<bool(const Walk&)>& fails) {
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (std::size_t run = std::max<std::size_t>(walk.size() / 2, 1); run >= 1; run /= 2) {
            for (std::size_t from = 0; from + run <= walk.size();) {
                Walk tried = walk;
                tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(from),
                            tried.begin() + static_cast<std::ptrdiff_t>(from + run));
                if (fails(tried)) {
                    walk = std::move(tried);
                    smaller = true;
                } else {
                    from += 1;
                }
            }
            if (run == 1) break;
        }
        for (Step& step : walk) {
            if (!step.clock || step.move == Move::Travel) continue;
            Step was = step;
            step.clock.reset();
            if (fails(walk)) {
                smaller = true;
            } else {
                step = was;
            }
        }
    }
    return walk;
}

inline std::uint64_t FirstSeed(std::uint64_t fallback) {
    const char* set = std::getenv("ORVAK_WALK_SEED");
    return set ? std::strtoull(set, nullptr, 0) : fallback;
}

inline int Walks(int fallback) {
    const char* set = std::getenv("ORVAK_WALKS");
    return set ? std::atoi(set) : fallback;
}

// Plays `count` walks from the first seed on, each through `play`, which tells why a walk failed, or nothing; the first
// to fail is cut down and told, with its seed.
inline std::optional<std::string> FirstFailure(std::uint64_t firstSeed, int count, const Options& options,
                                               const std::function<std::optional<std::string>(const Walk&)>& play,
                                               int* failed = nullptr) {
    std::optional<std::string> told;
    for (int walk = 0; walk < count; ++walk) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(walk);
        const Walk generated = Generate(seed, options);
        if (!play(generated)) continue;
        if (failed) ++*failed;
        if (told) continue;
        const Walk smallest = Shrink(generated, [&](const Walk& tried) { return play(tried).has_value(); });
        told = "seed " + std::to_string(seed) + " (ORVAK_WALK_SEED=" + std::to_string(seed) + " ORVAK_WALKS=1), "
               + std::to_string(smallest.size()) + " of " + std::to_string(generated.size())
               + " steps:" + Told(smallest) + "\n  " + *play(smallest);
        if (!failed) return told;
    }
    return told;
}

// (c) on the day's rewards, with the clock right since the last launch: both on the real day `today` (the days they
// stand on given), and a cycle not behind the twin's, with what the twin claimed there claimed too.
inline std::optional<std::string> BesideTheTwin(const GameState& moved, int movedDay, const GameState& honest,
                                                int honestDay, int today) {
    if (honestDay != today) return "the twin stands on day " + std::to_string(honestDay);
    if (movedDay != today)
        return "with the clock right, day " + std::to_string(movedDay) + " on day " + std::to_string(today);
    if (moved.DailyGiftCycleCount < honest.DailyGiftCycleCount)
        return "the cycle at " + std::to_string(moved.DailyGiftCycleCount) + ", the twin's at "
               + std::to_string(honest.DailyGiftCycleCount);
    if (moved.DailyGiftCycleCount == honest.DailyGiftCycleCount) {
        for (int gift = 1; gift <= 16; ++gift)
            if (honest.DailyGiftClaimed[gift] && !moved.DailyGiftClaimed[gift])
                return "gift " + std::to_string(gift) + " claimed by the twin and not in the cycle";
        if (!honest.DailyPermanentRewardsReady && moved.DailyPermanentRewardsReady)
            return "the bonus the twin claimed waits";
    }
    return std::nullopt;
}

}  // namespace orvak::walks
