#include <benchmark/benchmark.h>

#include "Case.h"
#include "harness/SampleState.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"

namespace orvak {
namespace {

// From the state to the text of the file. The budget is 2 ms.
void EncodeFullSave(benchmark::State& bench) {
    const GameState state = FullState();
    for (auto _ : bench) benchmark::DoNotOptimize(Encipher(EncodeDocument(state).Json, DefaultPassPhrase));
}
const Registered encodeFullSave = Case("EncodeFullSave", EncodeFullSave)->Unit(benchmark::kMillisecond);

// And back. The budget is 5 ms, also when a key of an earlier layout makes the reader look for all of them.
void DecodeFullSave(benchmark::State& bench, const char* extraKey) {
    const GameState base;
    const std::string text = *Encipher(EncodeDocument(FullState()).Json.insert(1, extraKey), DefaultPassPhrase);
    for (auto _ : bench) benchmark::DoNotOptimize(DecodeDocument(*Decipher(text, DefaultPassPhrase), base));
}
const Registered decodeFullSaveCurrent =
    Case("DecodeFullSave/Current", DecodeFullSave, "")->Unit(benchmark::kMillisecond);
const Registered decodeFullSaveWithOlderKeys =
    Case("DecodeFullSave/WithOlderKeys", DecodeFullSave, R"("PlayerL":1,)")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvak
