#include <chrono>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Case.h"
#include "bot/Bot.h"

namespace orvak {
namespace {

// The bot's game from seed 1 for a game day, as `orvak-bot --hours 24 --seed 1` plays it: what is alive on the heap
// after the first hour, the eighth and the last, and the speed of each stretch. The fake machine keeps its files in
// memory, and the backups among them appear over the hours, so they are left out; its log is in, as it is bounded.
void BotOverAGameDay(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<FakePlatform> machine = MachineFor(1, {});
        std::FILE* nowhere = std::fopen("/dev/null", "w");
        {
            Session session(*machine);
            Bot bot(session, nowhere, /*trace=*/false, /*allAutomations=*/false);
            const auto live = [&] {
                std::size_t files = 0;
                for (const auto& [name, content] : machine->Files) files += name.capacity() + content.capacity();
                return static_cast<double>(Allocations::Now().LiveBytes - files) / (1 << 20);
            };
            Seconds played{};
            for (const auto& [hours, name] : {std::pair{1h, "hour1"}, {8h, "hour8"}, {24h, "hour24"}}) {
                const Seconds until = Smoke(Seconds(hours));
                const auto began = std::chrono::steady_clock::now();
                bot.Play(until - played);
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
                state.counters[std::string(name) + " MiB"] = live();
                state.counters[std::string(name) + " speed"] = (until - played).count() / took.count();
                played = until;
            }
        }
        std::fclose(nowhere);
    }
}
const Registered botOverAGameDay = Case("BotOverAGameDay", BotOverAGameDay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvak
