#include "Case.h"
#include "TimeTap.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/summer/Calculations_SummerEvent.h"
#include "events/summer/SummerScene.h"
#include "harness/FakePlatform.h"
#include "harness/TestGame.h"
#include "tuning/SummerCruise.h"

namespace orvak {
namespace {

// Boarding the summer cruise without the switch's waits: its scene built, started and shown in the station's place, up
// to the frame that shows it. The way back, untimed, destroys it again.
void EnterTheCruise(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    Viewer viewer(game);
    Scene& station = game.mm.MainScene;
    std::unique_ptr<EventScene> event;
    const auto enter = [&] {
        event = BuildSummerScene(game.mm);
        event->Stage.Start();
        station.ShowInstead(&event->Stage);
        viewer.Frame();
    };
    enter();
    for (auto _ : state) {
        state.PauseTiming();
        station.ShowInstead(nullptr);
        viewer.Frame();
        event.reset();
        viewer.Run(0.2s);
        const int drawn = viewer.FramesDrawn();
        state.ResumeTiming();
        enter();
        if (viewer.FramesDrawn() == drawn) return state.SkipWithError("Entering changed nothing on the screen");
    }
    station.ShowInstead(nullptr);
    viewer.Frame();  // the window lets go of the event's scene before it goes
}
const Registered enterTheCruise = Case("EnterTheCruise", EnterTheCruise)->Apply(InWindow);

// Aboard a cruise well under way: the ship high, every tutorial step done, so that every row and lock is open.
void BoardLate(TestGame& game) {
    game.mm.mainUpgradeLevel_SummerEvent = 100;
    game.mm.plinkies_SummerEvent = BD(4.8, 12);
    game.mm.upgradeLevels_SummerEvent = {3, 2, 2, 4, 1, 0, 0, 0, 0, 0, 2};
    for (int step = 0; step < TutorialStepCount; ++step)
        game.mm.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent(step)] = true;
    game.platform.Settings["event"] = "summer";
    game.mm.EventMan->CheckEvents();
    game.mm.EventSwitch->ShowEventButton();
    game.Tap("main/event");
    game.Run(1.5s);
    game.Tap("offline/collect");  // the welcome back, which the tutorial's steps open
}

// The statistics, every row of them made as they open.
void OpenTheCruiseStatistics(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    BoardLate(game);
    TimeTap(state, game, "stats", "statistics/close");
}
const Registered openTheCruiseStatistics = Case("OpenTheCruiseStatistics", OpenTheCruiseStatistics)->Apply(InWindow);

// Back to the deck from the shop, the ship's box refreshed.
void OpenTheCruiseDeck(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    BoardLate(game);
    game.Tap("bar/shop/open");
    TimeTap(state, game, "bar/deck/open", "bar/shop/open");
}
const Registered openTheCruiseDeck = Case("OpenTheCruiseDeck", OpenTheCruiseDeck)->Apply(InWindow);

// The daily missions' three rows, each written as the panel opens.
void OpenTheCruiseMissions(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    BoardLate(game);
    TimeTap(state, game, "bar/missions/open", "missions-menu/close");
}
const Registered openTheCruiseMissions = Case("OpenTheCruiseMissions", OpenTheCruiseMissions)->Apply(InWindow);

// One frame's slice of the time away at its most: 251 arriving groups paid and 251 leaving ones' reviews rolled, as
// the frame that ends the arrivals goes on with the departures. It has to fit in a frame with room to spare.
void SumAFrameOfTheTimeAway(benchmark::State& state) {
    const SummerCruiseTuning tuning = tuning::SummerCruise();
    SummerEventState cruise;
    cruise.mainUpgradeLevel_SummerEvent = 100;
    cruise.upgradeLevels_SummerEvent.assign(tuning.Upgrades.size(), 5);
    FakePlatform platform;
    const Calculations_SummerEvent calc(cruise, tuning, platform);
    constexpr int Slice = Calculations_SummerEvent::OfflineGroupsPerFrame;
    for (auto _ : state) {
        Calculations_SummerEvent::OfflineTally tally{.arrivalsLeft = Slice, .departuresLeft = Slice};
        calc.ContinueOffline(tally);
        if (!tally.Done()) return state.SkipWithError("The slice left groups to sum");
        benchmark::DoNotOptimize(tally.result);
    }
}
const Registered sumAFrameOfTheTimeAway =
    Case("SumAFrameOfTheTimeAway", SumAFrameOfTheTimeAway)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvak
