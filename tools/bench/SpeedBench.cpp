#include <chrono>
#include <functional>

#include "Allocations.h"
#include "Case.h"
#include "GivenSave.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "ui/BottomMenuHandler.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

// Left alone on the main screen, a frame may allocate only if a deadline passes or a routine wakes in it. The
// counters are game time over real time, the share of frames that allocated, the share that had a production tick (in
// which the Energy grows), and the share that allocated without one.
void PlayHeadless(benchmark::State& state, TestGame (*start)()) {
    TestGame game = start();
    game.Run(10s);
    long long frames = 0, allocating = 0, ticking = 0, others = 0;
    for (auto _ : state) {
        const long long before = Allocations::Now().Count;
        const BD energy = game.mm.A_Amt();
        game.Frame();
        const bool allocated = Allocations::Now().Count != before, ticked = game.mm.A_Amt() != energy;
        allocating += allocated, ticking += ticked, others += allocated && !ticked;
        ++frames;
    }
    const auto share = [frames](long long count) { return static_cast<double>(count) / static_cast<double>(frames); };
    state.counters["speed"] =
        benchmark::Counter(static_cast<double>(frames) * Driver::FrameLength.count(), benchmark::Counter::kIsRate);
    state.counters["allocating"] = share(allocating);
    state.counters["ticking"] = share(ticking);
    state.counters["others"] = share(others);
}
const Registered playHeadlessNewGame =
    Case("PlayHeadless/NewGame", PlayHeadless, [] { return TestGame::AfterTutorial(); })->Unit(benchmark::kMicrosecond);
const Registered playHeadlessLevel12 =
    Case("PlayHeadless/Level12", PlayHeadless, [] { return TestGame::AtLevel(12); })->Unit(benchmark::kMicrosecond);

// The fake machine's files are in memory, and the backups among them appear over the hours.
std::size_t OnTheFakeDisk(const FakePlatform& machine) {
    std::size_t bytes = 0;
    for (const auto& [name, content] : machine.Files) bytes += name.capacity() + content.capacity();
    return bytes;
}

// A game day, headless, with a sale every minute: what is alive on the heap after the first hour and after the last,
// and the most at any minute.
void MemoryOverAGameDay(benchmark::State& state) {
    for (auto _ : state) {
        TestGame game = TestGame::AtLevel(5);
        std::size_t afterAnHour = 0, highest = 0;
        for (int minute = 1; minute <= 24 * 60; ++minute) {
            game.Run(1min);
            game.Tap("main/sell");
            game.platform.LogLines.clear();  // the fake machine keeps its log in memory, the real one in a file
            const std::size_t live = Allocations::Now().LiveBytes - OnTheFakeDisk(game.platform);
            highest = std::max(highest, live);
            if (minute == 60) afterAnHour = live;
        }
        const std::size_t atTheEnd = Allocations::Now().LiveBytes - OnTheFakeDisk(game.platform);
        state.counters["hour1 KiB"] = static_cast<double>(afterAnHour) / 1024;
        state.counters["hour24 KiB"] = static_cast<double>(atTheEnd) / 1024;
        state.counters["highest KiB"] = static_cast<double>(highest) / 1024;
    }
}
const Registered memoryOverAGameDay =
    Case("MemoryOverAGameDay", MemoryOverAGameDay)->Iterations(1)->Unit(benchmark::kSecond);

// A paste of 10 MB into the import field: how long until it is turned away, and how much more is alive on the heap
// after it than before, the clipboard's own copy aside.
void PasteTenMegabytes(benchmark::State& state) {
    for (auto _ : state) {
        TestGame game = TestGame::AtLevel(7);
        game.Tap("main/settings");
        game.Tap("settings/transfer");
        game.Tap("import-export/import");
        game.platform.ClipboardText = std::string(10 << 20, 'A');
        game.platform.LogLines.clear();
        const std::size_t before = Allocations::Now().LiveBytes;
        const auto began = Clock::now();
        game.Tap("paste-save/paste");
        const auto answered = Clock::now();
        game.Run(2s);
        const std::size_t after = Allocations::Now().LiveBytes;
        state.counters["refused ms"] = Milliseconds(answered - began);
        state.counters["grown KiB"] = (static_cast<double>(after) - static_cast<double>(before)) / 1024;
        if (game.Find<TextField>("paste-save/text").Text().size() > 0) state.SkipWithError("the paste was taken");
    }
}
const Registered pasteTenMegabytes =
    Case("PasteTenMegabytes", PasteTenMegabytes)->Iterations(3)->Unit(benchmark::kMillisecond);

// With every menu allowed to open.
void OpenEverything(TestGame& game) {
    game.mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    game.mm.MainScreenTalents = game.mm.TalentsP = game.mm.CBadgesP = game.mm.OuroborosP = true;
}

// Opens each menu of the table in turn, each inside its parent, up to the frame that shows it; the label names the
// slowest.
void OpenEveryMenu(benchmark::State& state) {
    TestGame game = GivenSave().empty() ? TestGame::AtLevel(400) : TestGame::From(ReadSave(GivenSave()));
    OpenEverything(game);
    Viewer viewer(game);
    MenuNavigator& navigator = *game.mm.MN;
    std::vector<double> slowest(MenuRows().size());
    bool warm = false;
    for (auto _ : state) {
        for (const MenuRow& row : MenuRows()) {
            state.PauseTiming();
            navigator.CloseAllUpgradesMenus(true, false);
            viewer.Run(0.4s);
            if (row.Parent) navigator.Open(*row.Parent), viewer.Run(0.4s);
            state.ResumeTiming();

            const Clock::time_point start = Clock::now();
            navigator.Open(row.Id);
            viewer.Frame();
            const double length = Milliseconds(Clock::now() - start);
            if (warm)
                slowest[static_cast<std::size_t>(row.Id)] = std::max(slowest[static_cast<std::size_t>(row.Id)], length);
        }
        warm = true;
    }
    const auto worst = std::ranges::max_element(slowest);
    state.counters["slowest ms"] = *worst;
    state.SetLabel(std::string(MenuRows()[static_cast<std::size_t>(worst - slowest.begin())].Title));
}
const Registered openEveryMenu = Case("OpenEveryMenu", OpenEveryMenu)->Iterations(4)->Apply(InWindow);

// Holds a buy button with more of its currency than it can ever spend, for five seconds of frames in the window,
// `refill` filling the purse before each hold and `undo` taking back what it bought after. The counters are the longest
// frame, the longest of the game's own part of a frame, before Qt draws it, and for comparison the longest of as many
// frames without the hold.
void HoldEndlessly(benchmark::State& state, TestGame& game, Viewer& viewer, std::string_view button,
                   const std::function<void()>& refill, const std::function<void()>& undo) {
    viewer.Run(0.4s);
    double longest = 0, longestStep = 0, longestIdle = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const Clock::time_point start = Clock::now();
        viewer.Frame();
        longestIdle = std::max(longestIdle, Milliseconds(Clock::now() - start));
    }
    for (auto _ : state) {
        refill();
        game.Press(button);
        for (int frame = 0; frame < 300; ++frame) {
            const Clock::time_point start = Clock::now();
            game.Frame();
            viewer.window.Update();
            longestStep = std::max(longestStep, Milliseconds(Clock::now() - start));
            viewer.Draw();
            longest = std::max(longest, Milliseconds(Clock::now() - start));
        }
        game.Release();
        state.PauseTiming();
        undo();
        viewer.Run(0.4s);
        state.ResumeTiming();
    }
    state.counters["longest ms"] = longest;
    state.counters["longest step ms"] = longestStep;
    state.counters["longest idle ms"] = longestIdle;
}

// Alpha's spawn rate, held with endless Cash.
void HoldWithEndlessCash(benchmark::State& state, bool buyMax) {
    TestGame game = TestGame::AtLevel(400);
    OpenEverything(game);
    game.mm.PItem[15] = buyMax;
    Viewer viewer(game);
    game.mm.BMH->OpenActiveParticleUpgrade();
    HoldEndlessly(
        state, game, viewer, "main/alpha/spawn-rate/buy", [&] { game.mm.Cash_Amt = BD(1, 1000); },
        [&] { game.mm.A_SRLevel() = 0; });
}
const Registered holdWithEndlessCashHold =
    Case("HoldWithEndlessCash/Hold", HoldWithEndlessCash, false)->Iterations(3)->Apply(InWindow);
const Registered holdWithEndlessCashBuyMax =
    Case("HoldWithEndlessCash/BuyMax", HoldWithEndlessCash, true)->Iterations(3)->Apply(InWindow);

// The laboratory's scientists, held with endless Goo: a second in, the bulk amount is bought every frame, each time
// hiring scientists priced over thousands of levels.
void HoldScientistsWithEndlessGoo(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    OpenEverything(game);
    MM& mm = game.mm;
    mm.LabP = true;
    Viewer viewer(game);
    mm.MN->Open(Menu::Lab);
    int levels = 0;
    HoldEndlessly(
        state, game, viewer, "lab/scientists/buy", [&] { mm.Amt[Particle::Beta] = BD(1, 1000); },
        [&] {
            levels = mm.SciL;
            mm.SciL = 0;
            mm.Sci_Amt = 0;
        });
    state.counters["levels a hold"] = levels;
}
const Registered holdScientistsWithEndlessGoo =
    Case("HoldScientistsWithEndlessGoo", HoldScientistsWithEndlessGoo)->Iterations(3)->Apply(InWindow);

}  // namespace
}  // namespace orvak
