/*
 * Follows a game from its first frame through the news and the warning to the main screen, and
 * checks what a new, a restarted and an old game find there. The tests drive the panels by name
 * and let game time pass between taps, because the news cannot be left during its first moments.
 * Outline turns a scene into text, so that two ways of building it can be compared in one check.
 * The last tests look at the state instead: the identity a new game is given, and what an old save
 * keeps or gains.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "harness/Driver.h"
#include "harness/TestGame.h"
#include "save/SaveSystem.h"

namespace orvak {
namespace {

// Every node of the tree in order, with its kind, name and whether it shows.
std::string Outline(const Node& node) {
    // The children are written inside their parent's brackets, so the same nodes nested
    // differently give a different text. A node without children ends in "()".
    std::string outline = fmt::format("{}:{}:{}(", static_cast<int>(node.GetKind()), node.Name(), node.IsVisible());
    for (const auto& child : node.Children()) outline += Outline(*child);
    return outline + ")";
}

TEST(StartUp, AGameStartedForItsFirstFrameIsBuiltAsAWholeOneOnceFinished) {
    // Each game has a machine of its own, so neither can find files the other has left.
    FakePlatform machine, another;
    Game staged(machine, Game::FirstFrameFirst{});
    const Driver driver(machine, staged.GetScene());
    EXPECT_EQ(staged.GetScene().Root().Children().size(), 2) << "the backdrop and the start panels alone";
    EXPECT_TRUE(driver.Shows("news") && driver.Shows("news/version") && !driver.Shows("warning"));
    EXPECT_EQ(driver.Text("news/version"), "v1.2.3");
    EXPECT_FALSE(driver.Shows("news/continue") || driver.Shows("news/back")) << "as the start leaves them";
    // The save system does not exist before Finish, so nothing may use it while just the first
    // frame is up.
    EXPECT_EQ(staged.GetMM().SS, nullptr);

    staged.Finish();
    Game whole(another);
    EXPECT_EQ(Outline(staged.GetScene().Root()), Outline(whole.GetScene().Root()));

    Driver playing(machine, staged.GetScene());
    playing.Run(2s);
    playing.Tap("news/continue");
    EXPECT_TRUE(playing.Shows("warning"));
}

TEST(StartUp, NothingRunsUntilThePlayerIsPastTheNewsAndTheWarning) {
    TestGame game;
    EXPECT_EQ(game.Text("news/version"), "v1.2.3");
    // Just short of the two seconds after which the news can be left.
    game.Run(1.9s);
    EXPECT_FALSE(game.CanTap("news/continue"));
    game.Run(5s);
    game.Tap("news/continue");
    game.Run(5s);
    EXPECT_FALSE(game.CanTap("main/settings"));
    EXPECT_THROW(game.Back(), std::runtime_error);
    // Some twelve seconds have passed with nothing produced, which shows that the panels hold back
    // the game itself and not just the taps.
    EXPECT_EQ(game.mm.A_Amt(), 0);

    game.Tap("warning/continue");
    game.Run(1s);
    EXPECT_TRUE(game.Shows("main"));
    EXPECT_GT(game.mm.A_Amt(), 0);
}

TEST(StartUp, AWarningUnderstoodStaysUnderstoodAfterARestart) {
    TestGame game;
    game.Run(2s);
    game.Tap("news/continue");
    game.Tap("warning/continue");
    game.Run(1s);

    // The answer has to come back from the save, since this is a new game on the same stored
    // files.
    TestGame again = game.Restart(1h);
    again.Run(2s);
    again.Tap("news/continue");
    again.Run(1s);
    EXPECT_FALSE(again.Shows("warning"));
    EXPECT_TRUE(again.Shows("main"));
    EXPECT_TRUE(again.mm.WarningPanelDisabled) << "the options show the warning as off, and can turn it on again";
}

TEST(StartUp, TheWarningCanBeTurnedOffAndTheNewsReadAgain) {
    TestGame game;
    game.mm.WarningPanelDisabled = game.mm.hasOpenedTheGame = true;
    game.Run(2s);
    game.Tap("news/continue");
    game.Tap("main/settings");
    game.Tap("settings/news");
    // Read again from the settings, the news has no way on to continue, and it is left by going
    // back.
    EXPECT_FALSE(game.CanTap("news/continue"));
    game.Back();
    game.Tap("settings/quit");
    EXPECT_TRUE(game.platform.WantsToQuit);
}

TEST(StartUp, ANewGameGetsItsIdentityAndIsSparedEveryFixUp) {
    const TestGame game = TestGame::AfterTutorial();
    const MM& mm = game.mm;
    EXPECT_THAT(mm.UniqueFileID, testing::AllOf(testing::Ge(1e12), testing::Le(1e13)));
    EXPECT_NEAR(mm.TimeofNewGame, 1773489602, 1);  // 2026-03-14 12:00:02
    EXPECT_EQ(mm.DaysSinceNG, 1);
    EXPECT_THAT(
        (std::array{mm.v08200, mm.v08207CrystalCostRefundCheck, mm.v08209, mm.v08209a, mm.v08211, mm.v08212c,
                    mm.v08212m, mm.v08212o, mm.v08213, mm.v08213a, mm.Proj_IBB, mm.v0831Gift, mm.popUpMainSeen}),
        testing::Each(true));
}

TEST(StartUp, AnOldGameIsNotTakenForANewOne) {
    // One hard reset is enough to mark the game as played. Its start time moves up by a single
    // second and its identity stays at 42, far below the range new ones are drawn from.
    GameState old;
    old.HardResetsDone = 1;
    old.TimeofNewGame = 1691107199;
    old.UniqueFileID = 42;
    const TestGame game = TestGame::From(old);
    EXPECT_FALSE(game.mm.v08209) << "the booster refund waits for level 22, where a new game has it settled";
    EXPECT_EQ(game.mm.TimeofNewGame, 1691107200);
    EXPECT_EQ(game.mm.UniqueFileID, 42);
}

// The free module levels of an older save are those its G-Points already paid for; an out-of-reach price pays for none.
TEST(StartUp, AnOldGameGetsNoFreeModuleLevelsWhileTheirPriceIsOutOfReach) {
    // Module 00's levels cost 1,000, 4,000 and 16,000 G-Points: 16,000 in all time pays for the first three, since a
    // free level takes nothing.
    for (const auto& [allTime, levels] : {std::pair{999.0, 0}, {16'000.0, 3}}) {
        TestGame game = TestGame::AfterTutorial();
        // The new game already has this check behind it, so it is opened again by hand.
        game.mm.oneTimeSetModule0 = false;
        game.mm.GPnts_Gained.AllTime = allTime;
        game.mm.SS->CheckEverythingOnLoad();
        EXPECT_TRUE(game.mm.oneTimeSetModule0);
        // 999 falls one short of the first price. 16,000 reaches each of the three prices taken
        // singly, though their sum would be 21,000.
        EXPECT_EQ(game.mm.ModL[0], levels) << allTime;
    }
}

}  // namespace
}  // namespace orvak
