// orvak-bot --hours H [--seed N] [--data DIR] [--monkey] plays the game headless, by taps alone, and prints when it
// reached each milestone of a game; with --monkey, it taps at random and checks that nothing breaks, from a new game
// for an odd seed and from a late one for an even seed. With --sessions --days N it plays a few short visits a day
// instead, and is paid for the hours between them as time away; it then says when each layer of the game opened and
// was first used, and --plot FILE draws its level and income over the days; it fails if an amount, a level or a price
// ran past its limits (Limits.h). --trace also lists every tap, and what the bot thinks each level would pay back, on
// stderr. --all-automations buys each automation of the particles' tab as soon as it can pay for it, switches it on,
// and leaves the lines that a switched-on automation presses to it. --late starts the bot from the monkey's late game,
// with every particle; --open, the bot or the monkey from a veteran's game at the last level, with every layer open and
// in use, which the monkey then never wipes for a new game. --event summer turns the summer cruise on whatever the
// date, and --event december the present hunt; --start YYYY-MM-DD sets the local date of the first visit, at noon, so
// that the calendar's events come in their days, with no --event; each visit in an event's season then says what it did
// of the event's aims. --online plays against an orvak-server of its own, on a free loopback
// port: the bot makes an account through the settings at its first visit and signs in at every other, saves to the
// cloud and a slot, posts its score and reads its percentile each day, loads the slot back once and, at the end, the
// cloud's save, and says how often each went through; the monkey taps the online controls among the rest. Every answer
// of the server is waited for at the frame after its request, so that a seed plays the same however long the server
// takes; --slow-server MS holds each back so many milliseconds more, to check that. A monkey with
// an event or online fails if it never got aboard the cruise, into the hunt's menu or into the cloud account.
// --check-put-backs works out again each state that the appraisal puts back, and loads each new one whole in a second
// game, and stops at the first that differs from what the appraisal made of it. docs/architecture.md says how it
// decides.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Bot.h"
#include "Monkey.h"
#include "OnlinePlayer.h"
#include "Visits.h"
#include "harness/LocalServer.h"
#include "harness/Saves.h"
#include "save/SaveFiles.h"

namespace {

struct Options {
    double Hours = 1;
    std::uint64_t Seed = 1;
    std::optional<std::string> Data;
    bool Monkey = false;
    bool Trace = false;
    int Days = 0;  // of visits; none plays straight through
    bool AllAutomations = false;
    bool CheckPutBacks = false;  // each state the appraisal puts back is worked out again, and compared
    bool Late = false;
    bool Open = false;
    bool Online = false;                               // against an orvak-server of its own
    std::chrono::milliseconds SlowServer{0};           // each of its answers held back so long
    std::optional<std::string> Plot;                   // a picture of a game in visits, written to this file
    std::optional<std::string> Event;                  // a seasonal event turned on whatever the date
    std::optional<std::chrono::year_month_day> Start;  // the first visit's local date
};

// A date written YYYY-MM-DD, if it is one.
std::optional<std::chrono::year_month_day> DateOf(std::string_view text) {
    int year = 0;
    unsigned month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(std::string(text).c_str(), "%d-%u-%u%c", &year, &month, &day, &rest) != 3) return {};
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok()) return {};
    return date;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--hours" && hasValue)
            options.Hours = std::atof(argv[++i]);
        else if (arg == "--seed" && hasValue)
            options.Seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--data" && hasValue)
            options.Data = argv[++i];
        else if (arg == "--event" && hasValue)
            options.Event = argv[++i];
        else if (arg == "--start" && hasValue) {
            options.Start = DateOf(argv[++i]);
            if (!options.Start) return {};
        } else if (arg == "--plot" && hasValue)
            options.Plot = argv[++i];
        else if (arg == "--late")
            options.Late = true;
        else if (arg == "--open")
            options.Open = true;
        else if (arg == "--monkey")
            options.Monkey = true;
        else if (arg == "--trace")
            options.Trace = true;
        else if (arg == "--sessions")
            options.Days = std::max(options.Days, 1);
        else if (arg == "--days" && hasValue)
            options.Days = std::atoi(argv[++i]);
        else if (arg == "--online")
            options.Online = true;
        else if (arg == "--slow-server" && hasValue)
            options.SlowServer = std::chrono::milliseconds(std::max(0, std::atoi(argv[++i])));
        else if (arg == "--check-put-backs")
            options.CheckPutBacks = true;
        else if (arg == "--all-automations")
            options.AllAutomations = true;
        else
            return {};
    }
    if (!(options.Hours > 0) || options.Days < 0) return {};
    return options;
}

bool WritePlot(const std::string& path, const std::string& svg) {
    std::ofstream file(path, std::ios::binary);
    file << svg;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvak;
    const auto options = Parse(argc, argv);
    if (!options) {
        fmt::print(stderr,
                   "Usage: orvak-bot --hours H [--seed N] [--data DIR] [--monkey] [--sessions --days N] "
                   "[--trace] [--plot FILE] [--all-automations] [--late | --open] [--event summer | december] "
                   "[--start YYYY-MM-DD] [--online [--slow-server MS]] [--check-put-backs]\n");
        return 2;
    }
    std::unique_ptr<FakePlatform> machine;
    try {
        machine = MachineFor(options->Seed, options->Data);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvak-bot: {}\n", error.what());
        return 2;
    }
    if (options->Event) machine->Settings["event"] = *options->Event;
    if (options->Start)
        machine->Clock = std::chrono::sys_days(*options->Start) + std::chrono::hours(12) - machine->Facts.ZoneOffset;
    // Half the monkey's runs begin late in a game.
    const bool late = !options->Open && (options->Late || (options->Monkey && options->Seed % 2 == 0));
    if (!machine->FileExists(MainFile)) {
        if (options->Open) (void)machine->WriteFile(MainFile, OpenGameSave(machine->Clock));
        if (late) (void)machine->WriteFile(MainFile, LateGameSave(machine->Clock));
    }
    // A server of its own, on a free loopback port, which the game's settings then name.
    std::optional<LocalServer> server;
    if (options->Online) {
        server.emplace();
        if (!server->Running()) {
            fmt::print(stderr, "orvak-bot: {}\n", server->Trouble());
            return 2;
        }
        server->Serve(*machine, ServerLink::Answers::InTheNextFrame);
        static_cast<ServerLink&>(*machine->Online).SlowAnswers(options->SlowServer);
    }
    const Seconds length = options->Hours * 3600s;
    const auto began = std::chrono::steady_clock::now();

    int outcome = EXIT_SUCCESS;
    Seconds played{}, clock{};
    {
        Session session(*machine);
        if (options->Monkey) {
            Monkey monkey(session, options->Seed, /*keepsItsGame=*/options->Open);
            outcome = monkey.Play(length) ? EXIT_SUCCESS : EXIT_FAILURE;
            // A monkey sent into an event, or online, has to have got there: aboard the cruise, into the hunt's
            // menu, or into the cloud account.
            std::string missed;
            if (options->Event == "december" && !monkey.Visited(Menu::Starmas)) missed = "the december event";
            if (options->Event == "summer" && monkey.ActionsAboard() == 0) missed = "the summer event";
            if (options->Online && !monkey.Visited(Menu::CloudAccount)) missed = "the cloud account";
            if (outcome == EXIT_SUCCESS && !missed.empty()) {
                fmt::print(stderr, "The monkey never reached {}\n", missed);
                outcome = EXIT_FAILURE;
            }
        } else {
            Bot bot(session, stdout, options->Trace, options->AllAutomations);
            if (options->CheckPutBacks) bot.CheckEachPutBack();
            try {
                if (options->Days > 0) {
                    Visits visits(session, bot, stdout);
                    OnlinePlayer online(session, bot, stdout);
                    if (options->Online) {
                        visits.AtEachVisit = [&online](bool lastChance) { return online.Visit(lastChance); };
                        visits.AtDayEnd = [&online] { online.ReadTheProfile(); };
                    }
                    visits.Play(options->Days);
                    if (options->Online) {
                        online.CloudCopyIsTheGame();
                        online.Summary();
                    }
                    if (visits.RanAway() || online.Failures() > 0) outcome = EXIT_FAILURE;
                    if (options->Plot && !WritePlot(*options->Plot, visits.Plot())) {
                        fmt::print(stderr, "orvak-bot: can't write {}\n", *options->Plot);
                        return EXIT_FAILURE;
                    }
                } else {
                    bot.Play(length);
                }
            } catch (const std::runtime_error& broken) {  // a route, or the pay for time away
                fmt::print(stderr, "orvak-bot: at {:.1f} s, {}\n", session.Clock().count(), broken.what());
                return EXIT_FAILURE;
            }
            fmt::print("longest wait {:.0f}\n", bot.LongestWait().count());
            if (options->CheckPutBacks) {
                const Appraiser::WholeLoadsCompared compared = bot.WholeLoadsCompared();
                fmt::print("new states compared with a whole load {}, moved on by its clock {}\n", compared.Alike,
                           compared.Apart);
                if (compared.Alike == 0) {
                    fmt::print(stderr, "orvak-bot: no new state was compared with a whole load\n");
                    outcome = EXIT_FAILURE;
                }
            }
        }
        played = session.Played();
        clock = session.Clock();
    }
    // Played in visits, the game's clock runs through the time away too, which the welcome back pays in one go.
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - began;
    const double seconds = std::max(real.count(), 1e-9);
    if (options->Days > 0)
        fmt::print("speed {:.0f} times real time, {:.0f} over the time played\n", clock.count() / seconds,
                   played.count() / seconds);
    else
        fmt::print("speed {:.0f} times real time\n", played.count() / seconds);
    return outcome;
}
