// orvak-fuzz [runs] [seed] feeds the loader damaged saves. Each must be refused with a reason, or give a sound game
// that saves and loads again. Build it with the `sanitize` preset.

#include <cstdlib>

#include <fmt/format.h>

#include "Mutator.h"
#include "harness/SampleState.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"

namespace orvak {
namespace {

bool IsNormal(BD amount) {
    return !IsFinite(amount) || (amount.m == 0 && amount.e == 0)
           || (std::abs(amount.m) > 0.999 && std::abs(amount.m) < 10.001);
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

class Fuzzer {
public:
    explicit Fuzzer(std::uint64_t seed) : mutator(seed) {}

    // Whether a damaged save loaded, or what went wrong.
    Result<bool> RunOnce() {
        auto loaded = mutator.Below(4) == 0 ? LoadDamagedText() : LoadDamagedDocument();
        if (live != untouched) return Error{"the running game was changed"};
        if (!loaded) return loaded.Failure().Message.empty() ? Result<bool>(Error{"refused without a reason"}) : false;
        if (const auto sound = CheckSound(loaded->State); !sound) return sound.Failure();
        return true;
    }

private:
    Result<DecodedDocument> LoadDamagedText() {
        // The cipher's vector is random, so the text starts from a fixed one to keep runs repeatable.
        std::string text(SmallSaveText);
        mutator.DamageBytes(text);
        const auto json = Decipher(text, DefaultPassPhrase);
        return json ? DecodeDocument(*json, live) : json.Failure();
    }

    Result<DecodedDocument> LoadDamagedDocument() {
        std::string json = documents[mutator.Below(documents.size())];
        for (std::size_t left = 1 + mutator.Below(3); left > 0; --left) {
            switch (mutator.Below(4)) {
                case 0: mutator.DamageBytes(json); break;
                case 1: mutator.AddOlderKey(json); break;
                default: mutator.ReplaceValue(json); break;
            }
        }
        return DecodeDocument(json, live);
    }

    Mutator mutator;
    const GameState untouched = FullState();
    GameState live = untouched;
    const std::vector<std::string> documents = {EncodeDocument(untouched).Json, EncodeDocument({}).Json,
                                                std::string(SmallSaveDocument)};
};

}  // namespace
}  // namespace orvak

int main(int argc, char** argv) {
    const long runs = argc > 1 ? std::atol(argv[1]) : 2000;
    const long seed = argc > 2 ? std::atol(argv[2]) : 1;

    orvak::Fuzzer fuzzer(seed);
    long loaded = 0;
    for (long run = 1; run <= runs; ++run) {
        const auto outcome = fuzzer.RunOnce();
        if (!outcome) {
            fmt::print(stderr, "Run {} of seed {}: {}\n", run, seed, outcome.Failure().Message);
            return EXIT_FAILURE;
        }
        loaded += *outcome;
    }
    fmt::print("{} damaged saves: {} loaded, {} refused\n", runs, loaded, runs - loaded);
}
