/*
 * Follows experience from a sale to a new level, the card that announces the level and the part of
 * the game it opens. Experience is either put in place and handed to PM->LevelTracker(), or
 * brought in through the sell button, which runs the same climb. Most tests build a fresh game at
 * a chosen level, often one short of the level in question, because gaining a level or trying a
 * menu changes the game for whatever comes next. The last test instead plays one game from the end
 * of the tutorial through level 5 and then restarts it.
 */
#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "harness/TestGame.h"
#include "progression/OpeningLevels.h"
#include "progression/PlayerManager.h"
#include "records/TutorialHandler.h"
#include "reset/ResetSimulation.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// Empties the amount that a sale turns into experience first, so the tap adds nothing of its own
// and the climb works on exactly the experience given.
void SellWith(TestGame& game, BD experience) {
    game.mm.A_Amt() = 0;
    game.mm.CurrentXP = experience;
    game.Tap("main/sell");
}

// Gives exactly the requirement of the current level, so nothing is left over that could reach a
// second one.
void GainALevel(TestGame& game) {
    SellWith(game, game.mm.PM->XPNeeded());
}

TEST(PlayerLevel, TheRequirementSteepensEveryHundredLevelsFrom500) {
    TestGame game = TestGame::AfterTutorial();
    // Pairs of a level and the power of ten needed to leave it. Up to 499 each level adds 1 to the
    // exponent, in the 500s 2, in the 600s 3, and so on. So 599 needs 503 + 99 * 2 = 701 and 600
    // needs 701 + 3 = 704; the step from 1999 to 2000 is 17. The pairs sit on both sides of the
    // borders, where a slip of one would show.
    const std::pair<int, int> exponents[] = {{0, 2},     {49, 51},     {499, 501},    {500, 503},   {599, 701},
                                             {600, 704}, {1000, 2508}, {1999, 14001}, {2000, 14018}};
    for (const auto& [level, exponent] : exponents) {
        game.mm.PlayerLevel = level;
        EXPECT_EQ(game.mm.PM->XPNeeded(), BD(1, exponent)) << level;
    }
}

TEST(PlayerLevel, ExperienceWaitsForTheEndOfTheTutorial) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.hasOpenedTheGame = false;
    // Exactly what level 0 asks for, 10^2, so only the unfinished tutorial can hold the level
    // back. The bar stays full meanwhile.
    game.mm.CurrentXP = 100;
    game.mm.PM->LevelTracker();
    EXPECT_EQ(game.Text("main/xp/amount"), "100 of 100");
    EXPECT_FALSE(game.Shows("level-up"));

    game.mm.hasOpenedTheGame = true;
    // The same experience now counts: the 100 are used up and the next requirement is 10^3.
    game.mm.PM->LevelTracker();
    EXPECT_EQ(game.Text("main/xp/level"), "LEVEL 1");
    EXPECT_EQ(game.Text("main/xp/amount"), "0 of 1,000");
    EXPECT_EQ(game.Text("level-up/continue"), "OPEN MARKET MENU");
}

// The bar is written again only when what it shows moves, at the next text tick: the experience, the level or the
// notation.
TEST(PlayerLevel, TheBarFollowsTheExperienceTheLevelAndTheNotation) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    // Level 3 needs 10^5. The fields are changed directly, without the level tracker, so the bar
    // has to notice each change by itself.
    mm.PlayerLevel = 3;
    mm.CurrentXP = 12'345;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/xp/amount"), "12,345 of 100,000");
    EXPECT_EQ(game.Text("main/xp/level"), "LEVEL 3");

    mm.CurrentXP = 54'321;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/xp/amount"), "54,321 of 100,000");

    // The experience stays as it was, so this rewrite can come only from the level, whose
    // requirement grows to 10^6.
    mm.PlayerLevel = 4;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/xp/amount"), "54,321 of 1.00m");
    EXPECT_EQ(game.Text("main/xp/level"), "LEVEL 4");

    // Only the notation changes here. 54,321 is written out in both, so the difference shows in
    // the requirement alone.
    mm.NumbersSci = true;
    game.Run(1s);
    EXPECT_EQ(game.Text("main/xp/amount"), "54,321 of 1.00e6");
}

TEST(PlayerLevel, OnlyTheLevelReachedSpeaksAndOnlyLevelsFrom50CountAsPoints) {
    // From level 3 to 6 takes 10^5 + 10^6 + 10^7 = 11,100,000, and one less stops at 5. From 45
    // the sums are about 1.11 * 10^51 to reach 50 and 1.11 * 10^53 to reach 52, so 2 of each power
    // is enough without reaching one level more. The sale that ends at 52 gives 3 points, for 50,
    // 51 and 52, and doesn't mention the talents menu, because level 50 was only passed on the
    // way.
    const struct {
        int From;
        BD Experience;
        int To;
        std::string Says;
    } sales[] = {
        {3, 11'100'000, 6, "\nCONGRATULATIONS ON LEVELING UP!\n\nYOU CAN NOW ACCESS THE RESET MENU!"},
        {3, 11'099'999, 5, "\nCONGRATULATIONS ON LEVELING UP!\n\nCHECK FOR CLAIMABLE REWARDS IN THE PLAYER MENU!"},
        {45, BD(2, 51), 50,
         "CONGRATULATIONS ON LEVELING UP!\nHERE'S +1 LP TO SPEND ON TALENTS!\nYOU CAN NOW ACCESS THE TALENTS MENU!"},
        {45, BD(2, 53), 52, "CONGRATULATIONS ON LEVELING UP!\nHERE'S +3 LP TO SPEND ON TALENTS!"},
        {60, BD(2, 63), 62, "CONGRATULATIONS ON LEVELING UP!\nHERE'S +2 LP TO SPEND ON TALENTS!"},
    };
    for (const auto& sale : sales) {
        TestGame game = TestGame::AtLevel(sale.From);
        SellWith(game, sale.Experience);
        EXPECT_EQ(game.mm.PlayerLevel, sale.To);
        EXPECT_EQ(game.Text("level-up/message"), sale.Says);
        // The points are shown by the level reached, not by the level the sale started from.
        EXPECT_EQ(game.Shows("level-up/points"), sale.To >= 50);
    }
}

TEST(PlayerLevel, OneSaleCanCrossEveryLevelAndTheRestOfItsExperienceStays) {
    TestGame game = TestGame::AfterTutorial();
    // A single sale this large has to climb through every level up to the last one.
    game.mm.A_Amt() = BD(1, 100'000);
    const auto start = std::chrono::steady_clock::now();
    game.Tap("main/sell");
    // The whole climb happens inside one tap, so the time limit catches a loop that has become
    // slow enough to freeze the screen.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_EQ(game.Text("main/xp/level"), "LEVEL 5,000 (MAX)");
    // At the last level the experience that remains must be kept and not cleared.
    EXPECT_GT(game.mm.CurrentXP, BD(1, 99'998));
    // Levels passed without a card of their own still open what belongs to them.
    EXPECT_TRUE(game.mm.L5AchieveDailyP && game.mm.SingularityPAT);
}

// A menu that isn't built yet opens the shared page, under its own title.
TEST(PlayerLevel, ContinueLeadsToWhatTheLevelOpenedAndThePlayerGetsBack) {
    const struct {
        int Level;
        std::string Shows, NotBuiltTitle;
    } levels[] = {
        {1, "main/market", ""}, {2, "main/upgrades", ""}, {3, "automation", ""},
        {4, "tasks", ""},       {5, "player", ""},        {6, "reset-simulation", ""},
        {8, "egetuarium", ""},  {22, "singularity", ""},  {50, "talents", ""},
    };
    for (const auto& [level, shows, notBuiltTitle] : levels) {
        SCOPED_TRACE(level);
        TestGame game = TestGame::AtLevel(level - 1);
        GainALevel(game);
        game.Tap("level-up/continue");
        EXPECT_TRUE(game.Shows(shows));
        if (!notBuiltTitle.empty()) {
            EXPECT_EQ(game.Text("not-built/title"), notBuiltTitle);
        }
        // Of the levels in the table only 8 claims this reward, the second of its level, and only
        // 50 opens the talents. Both come from the tap on the card's button.
        EXPECT_EQ((game.mm.LVLRewardClaimed[{8, 2}]), level == 8);
        EXPECT_EQ(game.mm.TalentsP, level == 50);

        // Some parts lie more than one menu deep. The limit of three presses makes a menu that
        // won't close fail the next check instead of looping forever.
        for (int presses = 0; presses < 3 && game.mm.MN->fullScreenMenuIsOpen(); ++presses) game.Back();
        EXPECT_FALSE(game.mm.MN->fullScreenMenuIsOpen());
        EXPECT_FALSE(game.Shows("not-built"));
        EXPECT_TRUE(game.CanTap("main/sell"));
    }
}

// The cards of levels 8 and 50 give the Egetuarium and the talents: however the player puts such a card away, by its
// button, its corner or a tab of the bar that closes every menu, what it announced is given.
TEST(PlayerLevel, ACardThatGivesSomethingGivesItHoweverItIsPutAway) {
    const struct {
        int Level;
        // A pointer to a member lets one loop read a different flag for each card.
        bool GameState::*Given;
    } cards[] = {{8, &GameState::EgeP}, {50, &GameState::TalentsP}};
    for (const auto& [level, given] : cards) {
        for (const std::string away : {"level-up/continue", "level-up/close", "main/bar/market/open"}) {
            SCOPED_TRACE(away + " at " + std::to_string(level));
            TestGame game = TestGame::AtLevel(level - 1);
            GainALevel(game);
            ASSERT_TRUE(game.Shows("level-up"));
            // The level alone must not set the flag yet, or the check after the tap would prove
            // nothing about the card.
            ASSERT_FALSE(game.mm.*given);
            game.Tap(away);
            EXPECT_FALSE(game.Shows("level-up"));
            EXPECT_TRUE(game.mm.*given);
            EXPECT_EQ((game.mm.LVLRewardClaimed[{8, 2}]), level == 8);
        }
    }
}

// The December present hunt, turned on by name.
bool HuntOn(TestGame& game) {
    game.platform.Settings["event"] = "december";
    game.mm.EventMan->CheckEvents();
    // Leaves time for the event to start. The result goes into the callers' own answers, so a hunt
    // that never started makes the check at the entry level fail.
    game.Run(5s);
    return game.mm.EventMan->christmasEventActive;
}

// Each part of the game is shut one level short of its entry and open at it, wherever the game asks for that level.
TEST(PlayerLevel, EachPartOpensAtItsLevelAndNotOneBefore) {
    // Asks for the sequence outright and reports whether it came up, so the level is judged at the
    // same place where the game itself judges it.
    const auto tutorialDue = [](TestGame& game, Tutorial sequence) {
        game.mm.TUT->Step1(sequence);
        return game.Shows("tutorial");
    };
    const struct {
        // Names the constant by a pointer to its member, so that a row checks both its number and
        // what the game does at that number.
        int OpeningLevels::*Entry;
        int Level;
        std::string_view Opens;
        std::function<bool(TestGame&)> IsOpen;
    } parts[] = {
        {&OpeningLevels::PlayerMenuAndMarket, 1, "the player menu and the market",
         [](TestGame& game) { return game.CanTap("main/player") && game.CanTap("main/bar/market/open"); }},
        {&OpeningLevels::Upgrades, 2, "the upgrades, the token hub and the crystal shop",
         [](TestGame& game) {
             return game.CanTap("main/bar/upgrades/open") && game.CanTap("main/tokens") && game.CanTap("main/shop");
         }},
        {&OpeningLevels::Automations, 3, "the automations, with Alpha's",
         [](TestGame& game) {
             game.Tap("main/player");
             const bool menu = game.CanTap("player/automation");
             // Opened directly, so Alpha's purchase is judged even where the link in the player
             // menu is shut. Both have to open at level 3 for the row to pass.
             game.mm.MN->Open(Menu::Automation);
             return menu && game.CanTap("automation/particles/alpha/buy");
         }},
        {&OpeningLevels::TaskCenter, 4, "the camera", [](TestGame& game) { return game.CanTap("main/camera"); }},
        {&OpeningLevels::Achievements, 5, "the achievements and the daily rewards",
         [](TestGame& game) { return game.CanTap("main/achievements") && game.CanTap("main/daily"); }},
        {&OpeningLevels::ResetSim, 6, "the reset menu, and a reset that counts",
         [](TestGame& game) {
             const bool menu = game.CanTap("main/bar/reset/open");
             // The reset is asked for at level 5 as well, where it must not be counted. Comparing
             // with the count before it makes the row independent of how many resets the game
             // starts with.
             const int before = game.mm.TotalSRsDone;
             game.mm.RS->ResetSimulationEvent();
             return menu && game.mm.TotalSRsDone == before + 1;
         }},
        {&OpeningLevels::PresentHuntShown, 6, "the present hunt's button, while the hunt is on",
         [](TestGame& game) { return HuntOn(game) && game.Shows("main/starmas"); }},
        {&OpeningLevels::PresentHunt, 16, "the present hunt's menu",
         [](TestGame& game) {
             // The button is already visible from level 6, so being shown proves nothing at 15: it
             // has to take the tap and bring up the menu.
             if (!HuntOn(game) || !game.CanTap("main/starmas")) return false;
             game.Tap("main/starmas");
             return game.Shows("starmas");
         }},
        {&OpeningLevels::DataCubeRate, 8, "the Data Cube rate",
         [](TestGame& game) {
             game.mm.MN->Open(Menu::ResetSim);
             return !game.Shows("reset-simulation/lock");
         }},
        {&OpeningLevels::Egetuarium, 8, "the Egetuarium, for free",
         [](TestGame& game) { return game.mm.UMU->CanBuy(Unlock::Egetuarium); }},
        {&OpeningLevels::ExpansionSeries, 18, "the Expansion Series' note",
         [&](TestGame& game) {
             // The note is due only while the menu hasn't been opened, so the flag is cleared to
             // leave the level as the only thing that decides.
             game.mm.hasOpenedInfExpansionMenu = false;
             return tutorialDue(game, Tutorial::Expansion);
         }},
        {&OpeningLevels::Singularity, 22, "the Singularity",
         [](TestGame& game) { return game.mm.SingularityP && game.mm.UMU->CanBuy(Unlock::Singularity); }},
        {&OpeningLevels::UltimaSeries, 36, "the Ultima Series' note",
         [&](TestGame& game) {
             // Cleared for the same reason as with the Expansion Series: a menu already opened
             // would keep the note away at any level.
             game.mm.hasOpenedInfUltimaMenu = false;
             return tutorialDue(game, Tutorial::Ultima);
         }},
        {&OpeningLevels::Talents, 50, "the talents and the first level point",
         [](TestGame& game) {
             // Reaching level 50 doesn't open the talents by itself, claiming its reward does. At
             // 49 the same claim must have no effect.
             game.mm.PM->Claim({OpensAt.Talents});
             return game.mm.TalentsP && game.mm.PM->LevelPoints() == 11;
         }},
    };
    // Every entry is an int, so the size of the struct gives their number. An entry added without
    // a row here fails at this line.
    EXPECT_EQ(std::size(parts), sizeof(OpeningLevels) / sizeof(int));
    for (const auto& [entry, level, opens, isOpen] : parts) {
        SCOPED_TRACE(opens);
        EXPECT_EQ(OpensAt.*entry, level);
        // Two separate games, because the questions themselves tap, reset, claim and open menus.
        TestGame before = TestGame::AtLevel(level - 1);
        EXPECT_FALSE(isOpen(before));
        TestGame at = TestGame::AtLevel(level);
        EXPECT_TRUE(isOpen(at));
    }
}

TEST(PlayerLevel, ASaveWithoutItsGatesGetsThemBackFromItsLevel) {
    TestGame game = TestGame::AtLevel(30);
    MM& mm = game.mm;
    // Imitates a save that has its level but none of the flags that earlier levels would have set.
    // Level 30 is past all of them, the highest being the Singularity's 22.
    mm.L1PMMarketP = mm.L2UpgAdsPremP = mm.L3AutoExCenChestsP = mm.L4CameraTasksToolbeltP = mm.L5AchieveDailyP = false;
    mm.SingularityP = mm.SingularityPAT = false;
    game.Refresh();
    EXPECT_TRUE(mm.L1PMMarketP && mm.L2UpgAdsPremP && mm.L3AutoExCenChestsP && mm.L4CameraTasksToolbeltP);
    EXPECT_TRUE(mm.L5AchieveDailyP && mm.SingularityP && mm.SingularityPAT);
    // The flags alone aren't enough: the widgets have to follow them in the same refresh.
    EXPECT_TRUE(game.CanTap("main/achievements"));
}

TEST(PlayerLevel, ALevelGainedDuringAResetShowsNoPanel) {
    TestGame game = TestGame::AtLevel(21);
    game.mm.SR_inProgress = true;
    // Exactly what level 21 needs, 21 + 2 = 23 as the power of ten, so level 22 is reached and
    // opens the Singularity while its card is held back.
    game.mm.CurrentXP = BD(1, 23);
    game.mm.PM->LevelTracker();
    EXPECT_TRUE(game.mm.SingularityP);
    EXPECT_FALSE(game.Shows("level-up"));
}

// Sells, and buys whatever it can, until the next level.
void PlayToNextLevel(TestGame& game) {
    const int level = game.mm.PlayerLevel;
    for (int round = 0; round < 2000; ++round) {
        // Ten separate frames of a second rather than one long one, so the game advances in steps
        // as it does in play.
        for (int second = 0; second < 10; ++second) game.Frame(1s);
        game.Tap("main/sell");
        if (game.mm.PlayerLevel > level) return;

        const auto shop = [&](const std::string& sheet, std::initializer_list<const char*> lines) {
            // A sheet whose tab is still shut is skipped, so the same round serves before and
            // after the market opens.
            if (!game.CanTap("main/bar/" + sheet + "/open")) return;
            game.Tap("main/bar/" + sheet + "/open");
            for (const char* line : lines) game.Tap("main/" + sheet + "/" + line + "/buy");
            game.Back();
        };
        shop("market", {"buyers", "energy-price"});
        shop("alpha", {"velocity", "lifetime", "spawn-rate"});
    }
}

TEST(PlayerLevel, ByTapsAloneEachOfTheFirstFiveLevelsOpensItsPartOfTheGameAndClaimsOutlastARestart) {
    // Each row gives a button, the level from which it can be tapped and what it opens. The reset
    // button belongs to level 6 and the loop ends at 5, so its row only checks that it stays shut.
    const struct {
        std::string Path;
        int From;
        std::string Opens, Leave;  // Back, unless it says otherwise
    } gates[] = {
        {"main/player", 1, "player"},
        {"main/bar/market/open", 1, "main/market"},
        {"main/bar/upgrades/open", 2, "main/upgrades"},
        {"main/particles", 2, "particles"},
        {"main/shop", 2, "premium"},
        {"main/tokens", 2, "bot-hub"},
        {"main/camera", 4, "camera", "camera/leave"},
        {"main/achievements", 5, "achievements"},
        {"main/daily", 5, "daily-rewards"},
        {"main/bar/reset/open", 6, "not-built"},
    };
    TestGame game = TestGame::AfterTutorial();
    game.HoldTheBots();
    for (int level = 1; level <= 5; ++level) {
        PlayToNextLevel(game);
        ASSERT_EQ(game.mm.PlayerLevel, level);
        // The card has to go before the buttons beneath it are tried.
        game.Tap("level-up/close");
        for (const auto& [path, from, opens, leave] : gates) {
            SCOPED_TRACE(path + " at " + std::to_string(level));
            EXPECT_EQ(game.CanTap(path), level >= from);
            // Below its level a part must refuse the tap, above it the button is only checked
            // again. The visit itself is made once, at the level that opens it.
            if (level != from) continue;
            game.Tap(path);
            EXPECT_TRUE(game.Shows(opens));
            leave.empty() ? game.Back() : game.Tap(leave);
            EXPECT_TRUE(game.CanTap("main/sell"));
        }
        game.Tap("main/player");
        EXPECT_EQ(game.CanTap("player/automation"), level >= 3);
        EXPECT_FALSE(game.CanTap("player/talents"));
        game.Back();
    }

    game.Tap("main/player");
    game.Tap("player/5/claim");
    EXPECT_FALSE(game.CanTap("player/5/claim"));
    game.Back();
    game.Tap("main/achievements");
    game.Tap("achievements/player-level/claim");
    game.Tap("achievements/player-level/claim");
    // The level reward and the achievement pay 30 crystals together.
    EXPECT_EQ(game.mm.Premium, 20 + 10);

    // The claims are tapped once more in the restarted game. One that was lost with the restart
    // would pay again and lift the total above 30.
    TestGame again = game.Restart();
    again.PassStartUp();
    again.Tap("main/player");
    EXPECT_FALSE(again.CanTap("player/5/claim"));
    again.Back();
    again.Tap("main/achievements");
    again.Tap("achievements/player-level/claim");
    EXPECT_EQ(again.Text("achievements/player-level/description"), "5 / 10");
    EXPECT_EQ(again.mm.Premium, 20 + 10);
}

}  // namespace
}  // namespace orvak
