// orvak-fuzz [runs] [seed] [--play SECONDS] [--seeds DIR] feeds the loader damaged saves. Each must be refused with a
// reason, or give a sound game that saves and loads again; with --play, that game is then played for so many seconds of
// game time by the monkey, which must find no amount NaN or below zero. The saves it damages are built-in states, the
// late game and the veteran's game that the bot starts from, and the save files of a folder. Build it with the
// `sanitize` preset. With --replay, it plays the document that a failed run left, by as many monkeys as the runs.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Mutator.h"
#include "bot/Monkey.h"
#include "bot/Session.h"
#include "harness/SampleState.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"

namespace orvak {
namespace {

// The reader brings every amount whole into normal form.
bool IsNormal(BD amount) {
    return !IsFinite(amount) || (amount.m == 0 && amount.e == 0)
           || (std::abs(amount.m) >= 1 && std::abs(amount.m) < 10);
}

Result<> CheckSound(GameState& state) {
    if (!PerParticle<int>::Has(state.ParticleSelected)) return Error{"no such particle is selected"};
    for (int slot : {state.currentPerkLoadout, state.currentTalentLoadout, state.currentZATLoadout})
        if (slot < NoLoadout || slot >= LoadoutSlots) return Error{"no such loadout is selected"};

    const document::Bindings bindings(state);
    for (const document::Binding& field : bindings.InRecords) {
        const auto amount = std::get_if<BD*>(&field.Field);
        if (amount && !IsNormal(**amount)) return Error{field.Where.Name() + " is not normalised"};
        const auto time = std::get_if<DateTime*>(&field.Field);
        if (time && (**time < DateTime{} || (*time)->time_since_epoch() > std::chrono::seconds(document::LastSecond)))
            return Error{field.Where.Name() + " is no date"};
    }

    const auto again = DecodeDocument(EncodeDocument(state).Json, state);
    if (!again) return Error{"saved again, it does not load: " + again.Failure().Message};
    return {};
}

// The documents of the saves in a folder; one that doesn't decipher is left out.
std::vector<std::string> SeedsIn(const std::string& folder) {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        if (auto json = Decipher(text.str(), DefaultPassPhrase)) seeds.push_back(std::move(*json));
    }
    std::ranges::sort(seeds);  // the same order on every machine
    return seeds;
}

struct Options {
    long Runs = 2000;
    long Seed = 1;
    Seconds Play{};
    std::optional<std::string> Seeds;
    std::optional<std::string> Replay;
};

class Fuzzer {
public:
    Fuzzer(const Options& options) : mutator(options.Seed), options(options) {
        const DateTime saved{std::chrono::seconds(1'760'000'000)};
        for (const std::string& text : {LateGameSave(saved), OpenGameSave(saved)})
            documents.push_back(*Decipher(text, DefaultPassPhrase));
        // A summer cruise under way, so that its levels, amounts and lists are damaged too.
        GameState aboard;
        UpToDate(aboard);
        static_cast<SummerEventState&>(aboard) = FieldChanger::SampleCruise(0);
        documents.push_back(EncodeDocument(aboard).Json);
        if (options.Seeds)
            for (std::string& seed : SeedsIn(*options.Seeds)) documents.push_back(std::move(seed));
    }

    // Whether a damaged save loaded, or what went wrong.
    Result<bool> RunOnce() {
        std::string& json = last;
        json.clear();
        auto loaded = mutator.Below(4) == 0 ? LoadDamagedText(json) : LoadDamagedDocument(json);
        if (live != untouched) return Error{"the running game was changed"};
        if (!loaded) return loaded.Failure().Message.empty() ? Result<bool>(Error{"refused without a reason"}) : false;
        if (const auto sound = CheckSound(loaded->State); !sound) return sound.Failure();
        if (options.Play > 0s && !Plays(json)) return Error{"the game it loaded went wrong in play"};
        return true;
    }

    std::size_t Seeds() const { return documents.size(); }
    // The document of the last run, damaged, or empty if the text didn't decipher.
    const std::string& LastDocument() const { return last; }

private:
    Result<DecodedDocument> LoadDamagedText(std::string& json) {
        // The cipher's vector is random, so the text starts from a fixed one to keep runs repeatable.
        std::string text(SmallSaveText);
        mutator.DamageBytes(text);
        const auto deciphered = Decipher(text, DefaultPassPhrase);
        if (!deciphered) return deciphered.Failure();
        json = *deciphered;
        return DecodeDocument(json, live);
    }

    Result<DecodedDocument> LoadDamagedDocument(std::string& json) {
        json = documents[mutator.Below(documents.size())];
        for (std::size_t left = 1 + mutator.Below(3); left > 0; --left) {
            switch (mutator.Below(4)) {
                case 0: mutator.DamageBytes(json); break;
                case 1: mutator.AddOlderKey(json); break;
                default: mutator.ReplaceValue(json); break;
            }
        }
        return DecodeDocument(json, live);
    }

    // The damaged document as the main file of a machine of its own, launched and played.
    bool Plays(const std::string& json) {
        std::unique_ptr<FakePlatform> machine = MachineFor(mutator.Below(1'000'000), std::nullopt);
        machine->Files[std::string(MainFile)] = *Encipher(json, DefaultPassPhrase);
        Session session(*machine);
        Monkey monkey(session, mutator.Below(1'000'000), /*keepsItsGame=*/true, /*report=*/nullptr);
        return monkey.Play(options.Play);
    }

    Mutator mutator;
    const Options options;
    const GameState untouched = FullState();
    GameState live = untouched;
    std::string last;
    std::vector<std::string> documents = {EncodeDocument(untouched).Json, EncodeDocument({}).Json,
                                          std::string(SmallSaveDocument)};
};

// A document that a failed run left, played by one monkey after another, each on a machine of its own; the first that
// goes wrong says what it was.
int Replay(const Options& options) {
    std::ifstream file(*options.Replay, std::ios::binary);
    std::stringstream json;
    json << file.rdbuf();
    if (!file) {
        fmt::print(stderr, "{} can't be read\n", *options.Replay);
        return EXIT_FAILURE;
    }
    for (long monkey = options.Seed; monkey < options.Seed + options.Runs; ++monkey) {
        std::unique_ptr<FakePlatform> machine = MachineFor(monkey, std::nullopt);
        machine->Files[std::string(MainFile)] = *Encipher(json.str(), DefaultPassPhrase);
        Session session(*machine);
        if (!Monkey(session, monkey, /*keepsItsGame=*/true).Play(options.Play)) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    int place = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--play" && i + 1 < argc)
            options.Play = Seconds(std::atof(argv[++i]));
        else if (arg == "--seeds" && i + 1 < argc)
            options.Seeds = argv[++i];
        else if (arg == "--replay" && i + 1 < argc)
            options.Replay = argv[++i];
        else if (!arg.starts_with("--") && place == 0 && ++place)
            options.Runs = std::atol(argv[i]);
        else if (!arg.starts_with("--") && place == 1 && ++place)
            options.Seed = std::atol(argv[i]);
        else
            return std::nullopt;
    }
    return options;
}

}  // namespace
}  // namespace orvak

int main(int argc, char** argv) {
    const auto options = orvak::Parse(argc, argv);
    if (!options) {
        fmt::print(stderr,
                   "Usage: orvak-fuzz [runs] [seed] [--play SECONDS] [--seeds DIR]\n"
                   "       orvak-fuzz [monkeys] [first monkey] --play SECONDS --replay DOCUMENT\n");
        return 2;
    }

    if (options->Replay) return orvak::Replay(*options);
    orvak::Fuzzer fuzzer(*options);
    long loaded = 0;
    for (long run = 1; run <= options->Runs; ++run) {
        const auto outcome = fuzzer.RunOnce();
        if (!outcome) {
            fmt::print(stderr, "Run {} of seed {}: {}\n", run, options->Seed, outcome.Failure().Message);
            // The document, to load again by hand.
            const std::string kept = fmt::format("orvak-fuzz-{}-{}.json", options->Seed, run);
            if (std::ofstream file(kept, std::ios::binary); file << fuzzer.LastDocument())
                fmt::print(stderr, "Its document is in {}\n", kept);
            return EXIT_FAILURE;
        }
        loaded += *outcome;
    }
    fmt::print("{} damaged saves of {} seeds: {} loaded{}, {} refused\n", options->Runs, fuzzer.Seeds(), loaded,
               options->Play > orvak::Seconds{} ? fmt::format(" and played {:.0f} s each", options->Play.count()) : "",
               options->Runs - loaded);
}
