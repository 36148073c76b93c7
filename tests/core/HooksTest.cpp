#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "core/BDText.h"
#include "core/Installer.h"
#include "engine/Widgets.h"
#include "harness/SampleState.h"
#include "harness/TestGame.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "save/SaveDocument.h"
#include "support/Saves.h"
#include "ui/MenuNavigator.h"

// The broadcasts that the features hook into: within a phase their order is free, and a feature that installs itself
// hears every one of them.

namespace orvak {
namespace {

TEST(Broadcast, RunsPhaseByPhaseAndWithinAPhaseInTheOrderAdded) {
    enum class Phase { First, Second, Third };
    Broadcast<Phase, void> broadcast;
    std::string heard;
    broadcast.Add(Phase::Third, [&] { heard += "c"; });
    broadcast.Add(Phase::First, [&] { heard += "a1"; });
    broadcast.Add(Phase::Second, [&] { heard += "b"; });
    broadcast.Add(Phase::First, [&] { heard += "a2"; });

    broadcast();
    EXPECT_EQ(heard, "a1a2bc");

    heard.clear();
    broadcast.Run(Phase::Second, Phase::Third);
    EXPECT_EQ(heard, "bc");
    EXPECT_EQ(broadcast.Of(Phase::First).size(), 2u);
    EXPECT_TRUE(broadcast.Of(Phase::Second).size() == 1 && broadcast.Of(Phase::Third).size() == 1);

    heard.clear();
    broadcast.ReverseWithinPhases();
    broadcast();
    EXPECT_EQ(heard, "a2a1bc");
}

// What a player could tell apart: the whole state, every producer's output, and every label's text on the screen.
std::string Everything(TestGame& game) {
    std::string seen;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && node.IsVisible()) {
            seen += node.Path() + " = " + label->Text() + "\n";
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, game.scene.Root());
    for (const Producer* producer : game.mm.Producers) seen += ExponentialText(producer->OutputPerSec, 12) + "\n";
    return seen;
}

// The saved fields in which one game differs from the other, for the failure's message.
std::string Differences(const GameState& one, const GameState& other) {
    const auto fields = [](const GameState& state) {
        std::set<std::string> all;
        std::stringstream json(EncodeDocument(state).Json);
        for (std::string field; std::getline(json, field, ',');) all.insert(field);
        return all;
    };
    const std::set<std::string> mine = fields(one), theirs = fields(other);
    std::string differ;
    for (const std::string& field : mine) {
        if (!theirs.contains(field)) differ += field + " ";
    }
    return differ;
}

// A game well into the layers, as a running one would have it.
GameState Playing() {
    GameState state = FullState();
    state.PlayerLevel = 40;
    state.SR_inProgress = state.SE_inProgress = false;
    state.RespecTalents = false;
    UpToDate(state);
    return state;
}

// Two games alike, but one runs every phase of every broadcast backwards. If a hook in some phase read what another of
// the same phase writes, the two would part.
struct HookOrder : testing::Test {
    HookOrder() {
        backwards.mm.Hooks.ReverseWithinPhases();
        Both([](TestGame& game) { game.Refresh(); });
    }

    template <class Act>
    void Both(Act act) {
        act(forwards);
        act(backwards);
    }

    void ExpectAlike(std::string_view after) {
        EXPECT_TRUE(forwards.mm.State() == backwards.mm.State())
            << "the state differs after " << after << ": " << Differences(forwards.mm, backwards.mm);
        const std::string seenForwards = Everything(forwards), seenBackwards = Everything(backwards);
        EXPECT_EQ(seenForwards, seenBackwards) << "the screen differs after " << after;
    }

    GameState state = Playing();
    TestGame forwards = TestGame::From(state);
    TestGame backwards = TestGame::From(state);
};

TEST_F(HookOrder, NoPhaseDependsOnTheOrderOfItsHooks) {
    ExpectAlike("a load");

    Both([](TestGame& game) { game.Run(301s); });
    ExpectAlike("five minutes of the clock's beats");

    Both([](TestGame& game) {
        game.mm.RS->ResetSimulationEvent();
        game.Run(5.1s);
        game.Tap("post-reset/continue");
        game.Run(2s);
    });
    ExpectAlike("a Simulation Reset and its continue");

    Both([](TestGame& game) { game.mm.RS->SingularityEventResetBatcher(); });
    ExpectAlike("a Singularity Event's reset");

    Both([](TestGame& game) { game.mm.RS->HardReset(); });
    ExpectAlike("a hard reset");
}

// A feature of the kind a later one will be: a manager, a screen, and a hook in every broadcast that counts what it
// hears.
std::map<std::string, int> heard;

class Probe : public Manager {
public:
    using Manager::Manager;

private:
    void Start() override { ++heard["start"]; }
};
Probe* probe = nullptr;

void InstallProbe(Installer& in) {
    heard.clear();
    in.Screen(Layer::Menus, [] { return View::Of<Label>().Named("probe"); });
    in.Manager(probe);

    Broadcasts& hooks = in.hooks;
    const auto count = [](const char* what) { return [what] { ++heard[what]; }; };
    hooks.Loaded.Add(LoadPhase::Features, count("loaded"));
    hooks.Recompute.Add(RecomputePhase::Producers, count("recompute"));
    hooks.EverySecond.Add(SecondPhase::Countdowns, [] { return ++heard["countdown"], false; });
    hooks.EverySecond.Add(SecondPhase::Juno, [] { return ++heard["every second"], false; });
    hooks.TextTick.Add(TextPhase::Menus, count("text tick"));
    hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, count("every 5 s"));
    hooks.EveryThirtySeconds.Add(PeriodicPhase::Checks, count("every 30 s"));
    hooks.EveryFiveMinutes.Add(PeriodicPhase::Checks, count("every 300 s"));
    hooks.CloseAll.Add(ClosePhase::Panels, count("close all"));
    hooks.Reset.Add(ResetPhase::Clear, [](ResetDepth depth) {
        static constexpr const char* names[] = {"simulation reset", "singularity reset", "hard reset"};
        ++heard[names[static_cast<int>(depth)]];
    });
    hooks.AfterReset.Add(AfterResetPhase::Unlocks, [](ResetDepth) { ++heard["after reset"]; });
}

TEST(Hooks, AFeatureInstalledByItsOwnFunctionHearsEveryBroadcast) {
    constexpr Feature more[] = {InstallProbe};
    TestGame game({}, more);
    EXPECT_EQ(heard["start"], 1);
    game.SkipToLevel(10);
    heard.clear();

    game.Run(301s);
    EXPECT_EQ(heard["countdown"], 301);
    EXPECT_GE(heard["every second"], 300);  // not while the game is still loading
    EXPECT_EQ(heard["every 5 s"], 60);
    EXPECT_EQ(heard["every 30 s"], 10);
    EXPECT_EQ(heard["every 300 s"], 1);
    EXPECT_GT(heard["text tick"], 300);

    game.Refresh();
    EXPECT_EQ(heard["loaded"], 1);
    EXPECT_EQ(heard["recompute"] % 3, 0);  // three passes each time
    EXPECT_GE(heard["recompute"], 3);

    game.Tap("main/settings");
    EXPECT_GE(heard["close all"], 1);

    game.mm.RS->ResetSimulationEvent();
    game.Run(5.1s);
    game.Tap("post-reset/continue");
    game.mm.RS->SingularityEventResetBatcher();
    game.mm.RS->HardReset();
    EXPECT_EQ(heard["simulation reset"], 1);
    EXPECT_EQ(heard["singularity reset"], 1);
    EXPECT_EQ(heard["hard reset"], 1);
    EXPECT_EQ(heard["after reset"], 1);

    // Its screen lies among the menus: above the research menu, which was installed before it, and below the pages
    // that open over any menu.
    Node& root = game.scene.Root();
    const std::size_t at = root.Find("probe")->Index();
    EXPECT_GT(at, root.Find("research")->Index());
    EXPECT_LT(at, root.Find("options")->Index());
}

}  // namespace
}  // namespace orvak
