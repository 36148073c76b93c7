// orvak-bot --hours H [--seed N] [--data DIR] [--monkey] plays the game headless, by taps alone, and prints when it
// reached each milestone of a game; with --monkey, it taps at random and checks that nothing breaks, from a new game
// for an odd seed and from a late one for an even seed. With --sessions --days N it plays a few short visits a day
// instead, and is paid for the hours between them as time away. --trace also lists every tap, and what the bot thinks
// each level would pay back, on stderr. --all-automations buys each automation of the particles' tab as soon as it can
// pay for it, switches it on, and leaves the lines that a switched-on automation presses to it. --late starts the bot
// from the monkey's late game, with every particle. docs/architecture.md says how it decides.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Bot.h"
#include "Monkey.h"
#include "Visits.h"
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
    bool Late = false;
};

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
        else if (arg == "--late")
            options.Late = true;
        else if (arg == "--monkey")
            options.Monkey = true;
        else if (arg == "--trace")
            options.Trace = true;
        else if (arg == "--sessions")
            options.Days = std::max(options.Days, 1);
        else if (arg == "--days" && hasValue)
            options.Days = std::atoi(argv[++i]);
        else if (arg == "--all-automations")
            options.AllAutomations = true;
        else
            return {};
    }
    if (!(options.Hours > 0) || options.Days < 0) return {};
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvak;
    const auto options = Parse(argc, argv);
    if (!options) {
        fmt::print(stderr,
                   "Usage: orvak-bot --hours H [--seed N] [--data DIR] [--monkey] [--sessions --days N] "
                   "[--all-automations] [--late]\n");
        return 2;
    }
    std::unique_ptr<FakePlatform> machine;
    try {
        machine = MachineFor(options->Seed, options->Data);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvak-bot: {}\n", error.what());
        return 2;
    }
    // Half the monkey's runs begin late in a game.
    const bool late = options->Late || (options->Monkey && options->Seed % 2 == 0);
    if (late && !machine->FileExists(MainFile)) (void)machine->WriteFile(MainFile, LateGameSave(machine->Clock));
    const Seconds length = options->Hours * 3600s;
    const auto began = std::chrono::steady_clock::now();

    int outcome = EXIT_SUCCESS;
    Seconds played{};
    {
        Session session(*machine);
        if (options->Monkey) {
            Monkey monkey(session, options->Seed);
            outcome = monkey.Play(length) ? EXIT_SUCCESS : EXIT_FAILURE;
        } else {
            Bot bot(session, stdout, options->Trace, options->AllAutomations);
            try {
                options->Days > 0 ? Visits(session, bot, stdout).Play(options->Days) : bot.Play(length);
            } catch (const std::runtime_error& broken) {  // a route, or the pay for time away
                fmt::print(stderr, "orvak-bot: at {:.1f} s, {}\n", session.Clock().count(), broken.what());
                return EXIT_FAILURE;
            }
            fmt::print("longest wait {:.0f}\n", bot.LongestWait().count());
        }
        played = session.Played();
    }
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - began;
    fmt::print("speed {:.0f}\n", played.count() / std::max(real.count(), 1e-9));
    return outcome;
}
