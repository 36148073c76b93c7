#include <gtest/gtest.h>

#include "CruiseAboard.h"
#include "save/SaveSystem.h"
#include "support/Saves.h"

// Aboard, the station's screens aren't drawn: the cruise's scene says that saves fail, and asks before a quit, itself.
// The cruise's progress goes into the station's file, so its saves fail and go through with the station's.

namespace orvak {
namespace {

constexpr std::string_view Question =
    "The game hasn't been saved since 13:45. If you quit now, what you did since then is lost.";

// Saved at 13:45 aboard, at level 3; played on to level 4 as the folder turns read-only.
void AboardThenReadOnly(TestGame& game) {
    Board(game);
    game.platform.Clock = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + 13h + 45min;
    ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    game.mm.PlayerLevel = 4;
    game.platform.FailsToWrite = [](std::string_view) { return true; };
}

// Through every failed autosave the deck says so, until one goes through; the window's close asks, and each answer
// does aboard what it does at the station.
TEST(CruiseUnsaved, WhileSavesFailTheDeckSaysSoAndTheWindowsCloseAsksFirst) {
    TestGame game = TestGame::AtLevel(3);
    AboardThenReadOnly(game);
    EXPECT_FALSE(game.Shows("unsaved"));
    EXPECT_TRUE(game.scene.MayQuit()) << "nothing failed yet";
    game.Run(31s);
    ASSERT_TRUE(Aboard(game));
    EXPECT_TRUE(game.Shows("save-news/save-failure")) << "told once, in the notice's place";
    game.Run(8s);
    EXPECT_TRUE(game.Shows("unsaved"));
    EXPECT_EQ(game.Text("unsaved/since"), "Not saved since 13:45");
    game.Run(60s);
    EXPECT_TRUE(game.Shows("unsaved")) << "after two more failed autosaves";

    EXPECT_FALSE(game.scene.MayQuit()) << "the window's close waits for the answer";
    ASSERT_TRUE(game.Shows("quit-unsaved"));
    EXPECT_EQ(game.Text("quit-unsaved/text"), Question);
    game.Tap("quit-unsaved/cancel");
    EXPECT_FALSE(game.Shows("quit-unsaved"));
    EXPECT_FALSE(game.platform.WantsToQuit);
    EXPECT_TRUE(Aboard(game)) << "staying stays aboard";

    EXPECT_FALSE(game.scene.MayQuit());
    game.Tap("quit-unsaved/try-again");
    EXPECT_FALSE(game.platform.WantsToQuit);
    EXPECT_EQ(game.Text("quit-unsaved/status"),
              "Still not saved. The disk may be full, or the game's folder read-only.");
    game.Back();
    EXPECT_FALSE(game.Shows("quit-unsaved")) << "Back stays";
    EXPECT_FALSE(game.platform.WantsToQuit);

    EXPECT_FALSE(game.scene.MayQuit());
    EXPECT_EQ(game.Text("quit-unsaved/status"), "") << "asked afresh";
    game.platform.FailsToWrite = {};
    game.Tap("quit-unsaved/try-again");
    EXPECT_TRUE(game.platform.WantsToQuit);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 4);

    TestGame other = TestGame::AtLevel(3);
    AboardThenReadOnly(other);
    other.Run(31s);
    EXPECT_FALSE(other.scene.MayQuit());
    other.Tap("quit-unsaved/quit");
    EXPECT_TRUE(other.platform.WantsToQuit);
    EXPECT_EQ(LevelIn(other.platform, MainFile), 3);
}

// The notice goes with the player: boarding while saves fail finds it on the deck, a save that goes through aboard
// takes it away, and ashore again the station's says what the deck's said.
TEST(CruiseUnsaved, TheNoticeFollowsThePlayerAboardAndAshore) {
    TestGame game = TestGame::AtLevel(3);
    game.platform.Clock = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + 13h + 45min;
    ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Run(39s);
    ASSERT_TRUE(game.Shows("main/unsaved"));

    Board(game);
    EXPECT_TRUE(game.Shows("unsaved")) << "on boarding";
    EXPECT_EQ(game.Text("unsaved/since"), "Not saved since 13:45");

    EXPECT_FALSE(game.scene.MayQuit());
    ASSERT_TRUE(game.Shows("quit-unsaved"));
    game.platform.FailsToWrite = {};
    for (int second = 0; second < 31 && game.Shows("unsaved"); ++second) game.Run(1s);
    EXPECT_FALSE(game.Shows("unsaved")) << "an autosave aboard went through";
    EXPECT_FALSE(game.Shows("quit-unsaved")) << "with the notice";
    ASSERT_TRUE(Aboard(game));
    EXPECT_TRUE(game.Shows("save-news/save-success")) << "said on the deck";
    EXPECT_EQ(game.Text("save-news/save-success/text"), "Saved again.");
    EXPECT_TRUE(game.scene.MayQuit());
    EXPECT_FALSE(game.Shows("quit-unsaved"));

    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Run(39s);
    EXPECT_TRUE(game.Shows("unsaved")) << "failing again aboard";
    GoAshore(game);
    ASSERT_FALSE(Aboard(game));
    EXPECT_TRUE(game.Shows("main/unsaved")) << "ashore";
    EXPECT_FALSE(game.scene.MayQuit());
    EXPECT_TRUE(game.Shows("quit-unsaved")) << "asked at the station once ashore";
}

}  // namespace
}  // namespace orvak
