#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "harness/TestScene.h"

namespace orvak {
namespace {

Routine Count(int& steps, Seconds wait, int times = 1000) {
    for (int i = 0; i < times; ++i) {
        ++steps;
        co_await Wait(wait);
    }
}

Routine CountTwice(int& first, int& second) {
    co_await Count(first, 0s, 2);
    co_await Count(second, 0s, 2);
}

Routine HideThenCount(Node& host, int& steps) {
    co_await NextFrame();
    host.Hide();
    co_await Count(steps, 0s);
}

// Says when the routine that holds it is freed.
struct Sentinel {
    bool& Freed;
    ~Sentinel() { Freed = true; }
};

Routine Hold(bool& freed, Seconds wait) {
    const Sentinel sentinel{freed};
    co_await Wait(wait);
}

Routine Brief(bool& freed) {
    const Sentinel sentinel{freed};
    co_return;
}

struct Witness : Component {
    using Component::Component;
    void Start() override { Events += "start "; }
    void Frame(Seconds) override { Events += "frame "; }
    void FixedStep() override { ++Steps; }
    void Paused() override { Events += "pause "; }
    void Resumed() override { Events += "resume "; }
    void Quitting() override { Events += "quit"; }

    std::string Events;
    int Steps = 0;
};

}  // namespace

TEST(Routine, RunsAtOnceThenOnTheFirstFrameAfterEachWait) {
    TestScene ui;
    Component owner(ui.scene);
    int steps = 0;
    owner.Run(Count(steps, 0.1s));
    EXPECT_EQ(steps, 1);
    for (int frame = 0; frame < 5; ++frame) ui.Frame();
    EXPECT_EQ(steps, 1);
    ui.Frame();
    EXPECT_EQ(steps, 2);
    ui.Frame(30s);
    EXPECT_EQ(steps, 3);
}

TEST(Routine, OneStartedInAFrameHookWaitsForTheNextFrame) {
    struct Starter : Component {
        using Component::Component;
        void Frame(Seconds) override { Run(Count(Steps, 0s)); }
        int Steps = 0;
    };
    TestScene ui;
    Starter starter(ui.scene);
    ui.Frame();
    EXPECT_EQ(starter.Steps, 1);
}

TEST(Routine, AwaitsAnother) {
    TestScene ui;
    Component owner(ui.scene);
    int first = 0, second = 0;
    const RoutineHandle handle = owner.Run(CountTwice(first, second));
    ui.Frame();
    ui.Frame();
    EXPECT_EQ(std::pair(first, second), std::pair(2, 1));
    ui.Run(1s);
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, EndsByItsHandleOrWithItsComponentOrItsHost) {
    TestScene ui;
    Node& host = ui.Add(Column());
    Component hosted(ui.scene, host), manager(ui.scene);
    int stopped = 0, destroyed = 0, hidden = 0;
    manager.Run(Count(stopped, 0s)).Stop();
    Component(ui.scene).Run(Count(destroyed, 0s));
    hosted.Run(HideThenCount(host, hidden));

    ui.Frame();
    host.Show();
    ui.Run(1s);
    EXPECT_EQ(std::tuple(stopped, destroyed, hidden), std::tuple(1, 1, 1));
}

// A scene that never steps a frame, such as one that only works something out, keeps no routine that has ended.
TEST(Routine, OneThatEndedIsFreedWithoutAFrame) {
    TestScene ui;
    Component owner(ui.scene);
    bool stopped = false, done = false, byHandle = false;
    owner.Run(Hold(stopped, 1h));
    owner.StopAllRoutines();
    owner.Run(Brief(done));
    owner.Run(Hold(byHandle, 1h)).Stop();
    EXPECT_TRUE(stopped && done);
    EXPECT_FALSE(byHandle);

    bool next = false;
    owner.Run(Hold(next, 1h));  // the next start frees what was stopped by its handle
    EXPECT_TRUE(byHandle);
    EXPECT_FALSE(next);

    // The scene ends them all, whoever they belong to.
    Component other(ui.scene);
    bool others = false;
    other.Run(Hold(others, 1h));
    ui.scene.StopAllRoutines();
    EXPECT_TRUE(next && others);
}

TEST(Scene, SleepArrivesAsAResumeAndSuspensionStopsTime) {
    TestScene ui;
    Witness witness(ui.scene);
    ui.Frame(59.01s);
    EXPECT_EQ(witness.Steps, 2950);
    ui.Frame(3h);
    ui.scene.Pause();
    ui.Frame(10s);
    ui.scene.Resume();
    ui.scene.Quit();
    ui.scene.Quit();
    EXPECT_EQ(witness.Events, "start frame resume frame pause resume quit");
    EXPECT_LT(ui.scene.Now(), 60s);
}

TEST(Scene, StepsTheSceneShownInItsPlaceWhichTheDriverPressesIn) {
    TestScene ui;
    Scene event(ui.platform);
    Witness aboard(event);
    const Witness station(ui.scene);
    event.Root().Add(View::Of<Button>().Named("back"));

    ui.scene.ShowInstead(&event);
    ui.Frame(1.01s);
    EXPECT_EQ(station.Steps, 50);
    EXPECT_EQ(aboard.Steps, 50);
    EXPECT_NO_THROW(ui.Find<Button>("back"));
    ui.scene.Pause();
    ui.Frame(1s);
    ui.scene.Resume();

    ui.scene.ShowInstead(nullptr);
    ui.Frame(0.5s);
    EXPECT_EQ(station.Steps, 75);
    EXPECT_EQ(aboard.Steps, 50) << "a scene no longer shown is no longer stepped";
    EXPECT_EQ(aboard.Events, "start frame pause resume ");
    EXPECT_THROW(ui.Find("back"), std::runtime_error);
}
// A component with no frame hook of its own is passed over from its first frame on; one whose host was hidden at its
// first frames still gets the frames and steps after its host shows.
TEST(Scene, FramesAndStepsReachEveryComponentThatTakesThem) {
    TestScene ui;
    Node& host = ui.Add(Column().Hidden());
    const Component idle(ui.scene);
    const Witness sleeper(ui.scene, host), awake(ui.scene);
    ui.Frame(0.03s);
    EXPECT_EQ(std::pair(sleeper.Steps, sleeper.Events), std::pair(0, std::string("start ")));

    host.Show();
    ui.Frame(0.05s);
    ui.Frame(0.05s);
    EXPECT_EQ(sleeper.Steps, 5) << "10 ms left over from the first frame, and 100 ms more";
    EXPECT_EQ(sleeper.Events, "start frame frame ");
    EXPECT_EQ(awake.Steps, 6);
}

// The frames reach the components in the order they were made: one made between frames from the next frame on, and
// one destroyed in a frame no more, that frame's call included.
TEST(Scene, FramesReachComponentsMadeOrDestroyedOnTheWayInTheirOrder) {
    struct Calls : Component {
        Calls(Scene& scene, std::string& calls, char name, std::function<void()> then = {})
            : Component(scene), calls(calls), name(name), then(std::move(then)) {}
        void Frame(Seconds) override {
            calls += name;
            if (then) then();
        }
        void FixedStep() override { calls += static_cast<char>(std::toupper(name)); }
        std::string& calls;
        char name;
        std::function<void()> then;
    };
    TestScene ui;
    std::string calls;
    std::optional<Calls> doomed, late;
    const Calls first(ui.scene, calls, 'a', [&doomed] { doomed.reset(); });
    doomed.emplace(ui.scene, calls, 'b');
    const Calls last(ui.scene, calls, 'c');
    ui.Frame(0.02s);
    late.emplace(ui.scene, calls, 'd');
    ui.Frame(0.02s);
    EXPECT_EQ(calls, "ABCacACDacd");
}

}  // namespace orvak
