#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "progression/PlayerManager.h"

namespace orvak {
namespace {

TEST(PlayerLevel, TheRequirementSteepensEveryHundredLevelsFrom500) {
    TestGame game = TestGame::AfterTutorial();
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
    game.mm.CurrentXP = 100;
    game.mm.PM->LevelTracker();
    EXPECT_EQ(game.Text("main/xp/amount"), "100 of 100");
    EXPECT_FALSE(game.Shows("level-up"));

    game.mm.hasOpenedTheGame = true;
    game.mm.PM->LevelTracker();
    EXPECT_EQ(game.Text("main/xp/level"), "LEVEL 1");
    EXPECT_EQ(game.Text("main/xp/amount"), "0 of 1,000");
    EXPECT_EQ(game.Text("level-up/continue"), "OPEN MARKET MENU");
}

}  // namespace
}  // namespace orvak
