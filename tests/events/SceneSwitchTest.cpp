#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "harness/TestGame.h"
#include "save/SaveFiles.h"

// Boarding the cruise and coming back, by taps: the cover, the scene shown, and the station that runs on behind it.

namespace orvak {
namespace {

// The cruise on, as `--event summer` puts it, for a player past its intro, whose panel would lie over the way home.
void TurnOnTheCruise(TestGame& game) {
    game.mm.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent::introTutorial] = true;
    game.platform.Settings["event"] = "summer";
    game.mm.EventMan->CheckEvents();
    game.mm.EventSwitch->ShowEventButton();
}

bool Aboard(TestGame& game) {
    const EventScene* event = game.mm.EventSwitch->Aboard();
    return event && &game.scene.Shown() == &event->Stage;
}

TEST(Boarding, TheCoverHidesTheSwitchAndTakesEveryPressUntilTheCruiseShows) {
    TestGame game = TestGame::AtLevel(1, true);
    TurnOnTheCruise(game);
    game.platform.Files.erase(std::string(MainFile));
    game.Tap("main/event");
    EXPECT_TRUE(game.platform.Files.contains(MainFile)) << "saved, with force, before anything else";

    game.Run(0.3s);
    EXPECT_TRUE(game.mm.EventSwitch->Switching());
    EXPECT_TRUE(game.Shows("scene-cover"));
    EXPECT_FALSE(game.CanTap("main/settings"));
    EXPECT_THROW(game.Tap("main/event"), std::runtime_error) << "a press under the cover";
    EXPECT_FALSE(Aboard(game));

    game.Run(1s);
    ASSERT_TRUE(Aboard(game));
    EXPECT_TRUE(game.CanTap("back"));
    EXPECT_FALSE(game.Shows("scene-cover"));

    game.mm.EventSwitch->LoadEventSceneButton("MainSceneSummerEvent");
    game.Tap("back");
    game.Tap("back");  // the second does nothing: the switch is under way
    game.Run(0.3s);
    EXPECT_FALSE(game.CanTap("back")) << "covered";
    game.Run(1s);
    EXPECT_FALSE(Aboard(game));
    EXPECT_EQ(game.mm.EventSwitch->Aboard(), nullptr) << "the cruise's scene is destroyed on leaving";
    EXPECT_TRUE(game.CanTap("main/settings"));
    EXPECT_FALSE(game.Shows("scene-cover"));
}

// At a level where the station's automation buys: Cash and levels grow behind the cruise as on the main screen.
TEST(Boarding, TheStationRunsOnAsOnTheMainScreen) {
    TestGame aboard = TestGame::AtLevel(10, true);
    TestGame ashore = TestGame::AtLevel(10, true);
    for (TestGame* game : {&aboard, &ashore}) {
        TurnOnTheCruise(*game);
        MM& mm = game->mm;
        mm.Cash_Amt = BD(1e9);
        mm.AutoLvl[AutoRow::Alpha] = 1;
        mm.Auto->ChangeSliderValue(AutoRow::Alpha, 1);
        mm.Auto->StartRow(AutoRow::Alpha);
    }
    const int levels = aboard.mm.StatLevel[Particle::Alpha][0];
    const double before = aboard.mm.timeInMainScene;
    aboard.Tap("main/event");
    ashore.Run(1.5s);
    aboard.Run(1.5s);
    ASSERT_TRUE(Aboard(aboard));

    aboard.Run(600s);
    ashore.Run(600s);
    EXPECT_GT(aboard.mm.A_Amt(), BD(0));
    EXPECT_EQ(aboard.mm.A_Amt(), ashore.mm.A_Amt());
    EXPECT_EQ(aboard.mm.Cash_Amt, ashore.mm.Cash_Amt);
    EXPECT_GT(aboard.mm.StatLevel[Particle::Alpha][0], levels) << "the automation bought on behind the cruise";
    EXPECT_EQ(aboard.mm.StatLevel[Particle::Alpha], ashore.mm.StatLevel[Particle::Alpha]);
    // The station's own time, whatever the frame rate: 601.5 s of frames, not 36,090 fixed steps of 0.02 s.
    EXPECT_NEAR(aboard.mm.timeInMainScene - before, 601.5, 1e-6);
}

// A sleep aboard is time away like any other: the station's welcome back waits behind the cruise, and pays it.
TEST(Boarding, ASleepAboardIsPaidByTheWelcomeBackAshore) {
    TestGame game = TestGame::AtLevel(5, true);
    TurnOnTheCruise(game);
    game.Tap("main/event");
    game.Run(20s);
    game.Frame(2h);
    EXPECT_TRUE(Aboard(game)) << "the cruise is where the player left it";
    game.Tap("back");
    game.Run(1.5s);
    game.Tap("welcome/continue");
    game.Tap("gains/continue");
    EXPECT_EQ(game.mm.OfflineTimeClaimed_Secs, 7200);

    // A launch opens on the station, whatever was shown when the game closed.
    game.Tap("main/event");
    game.Run(1.5s);
    TestGame again = game.Restart();
    again.PassStartUp();
    EXPECT_FALSE(Aboard(again));
    EXPECT_TRUE(again.CanTap("main/event"));
}

TEST(Boarding, NoButtonWhileNoEventIsOn) {
    TestGame game = TestGame::AtLevel(1, true);
    EXPECT_FALSE(game.Shows("main/event"));
    game.mm.EventSwitch->LoadEventSceneButton("elsewhere");
    game.Run(2s);
    EXPECT_FALSE(Aboard(game));
}

}  // namespace
}  // namespace orvak
