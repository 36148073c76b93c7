#include <cmath>

#include <gtest/gtest.h>

#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "harness/TestGame.h"
#include "support/BDMatchers.h"
#include "tuning/GCorp.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

struct StationModules : testing::Test {
    StationModules() {
        mm.Unlocked[Gamma] = true;
        mm.GCorpP = mm.GCorpPAT = true;
        mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = 1;
        mm.GammaRank = 1;
        game.Refresh();
    }

    void Open() {
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/gamma-corporation");
        game.Tap("gcorp/shop");
        game.Tap("gp-shop/modules");
        ASSERT_TRUE(game.Shows("modules"));
    }

    // The bots held, so that no chest pays a time skip's G-Points.
    TestGame game = TestGame::AtLevel(30, true);
    MM& mm = game.mm;
    const Modules& modules = *mm.Mods;
};

TEST_F(StationModules, TheirPricesFollowTheirThreeRules) {
    // Powers of four: module 00 at level 3 is 64 times its start of 1,000.
    mm.ModL[0] = 3;
    EXPECT_THAT(modules.ModuleCost(0), IsAbout(64'000));
    // At level 0 every module of 02 to 17 costs twice its start; module 02 starts at 10,000.
    EXPECT_THAT(modules.ModuleCost(2), IsAbout(20'000));
    // Module 13 at level 1, start 1e12: c = 3 S, and (6 S)^1.10 on top.
    mm.ModL[13] = 1;
    EXPECT_THAT(modules.ModuleCost(13), IsAbout(3e12 + std::pow(6e12, 1.10), 1e-9));
    // Module 02 at level 2: c = S × (1 + 2 × 8) = 17 S, then (3 c)^1.04^1.05.
    mm.ModL[2] = 2;
    EXPECT_THAT(modules.ModuleCost(2), IsAbout(17e4 + std::pow(std::pow(51e4, 1.04), 1.05), 1e-9));
    // Module 18 grows a hundredfold a level from 1e6.
    mm.ModL[18] = 2;
    EXPECT_THAT(modules.ModuleCost(18), IsAbout(1e10));
}

TEST_F(StationModules, RankScaledBonusesWaitForTheRankAndTheOthersActAtOnce) {
    for (const int module : {0, 3, 4, 8, 9, 14, 17}) mm.ModL[module] = 2;
    mm.GammaRank = 0;
    EXPECT_EQ(modules.ActualGPBonus(), 0);
    EXPECT_EQ(modules.ActualPBonus(Beta), 0);
    EXPECT_EQ(modules.ActualDCBonus(), 0);
    EXPECT_DOUBLE_EQ(modules.Module0Bonus(), 1.1);
    EXPECT_FLOAT_EQ(modules.ChestTokensBonus(), 1.2);

    mm.GammaRank = 5;
    EXPECT_EQ(modules.ActualGPBonus(), 2 * 5 * 3);
    EXPECT_EQ(modules.ActualPBonus(Beta), 2 * 100 * 5);
    EXPECT_EQ(modules.ActualDCBonus(), 2 * 2 * 5);
    EXPECT_EQ(modules.ActualLABBonus(), 2 * 3 * 5);
    EXPECT_NEAR(modules.ActualSCBonus(), 5 * 0.2, 1e-6);
    EXPECT_EQ(modules.ActualPBonus(Alpha), 0) << "Alpha's is module 00's factor";
}

TEST_F(StationModules, APressBuysOneLevelAndAMaxedModuleNothing) {
    mm.GPnts = 40'000;  // module 02's first level is 20,000: two presses at most
    Open();
    game.Tap("modules/module-02/buy");
    EXPECT_EQ(mm.ModL[2], 1);
    EXPECT_THAT(mm.GPnts, IsAbout(20'000));
    EXPECT_THAT(mm.GPSpentThisSR, IsAbout(20'000));
    // From rank 1: 600, 1,800 and 5,400 for ranks 2 to 4, and 12,200 towards the 16,200 of rank 5.
    EXPECT_EQ(mm.GammaRank, 4);
    EXPECT_THAT(mm.GPSpentAllTime, IsAbout(12'200));
    EXPECT_EQ(game.Text("modules/module-02/level"), "LVL 1 / 20");
    EXPECT_EQ(game.Text("modules/module-02/bonus"), "CURRENT ML BONUS: +5");
    EXPECT_THAT(mm.GC->MaxLevel(GpMulti), IsAbout(105));

    mm.ModL[17] = 10;
    mm.GPnts = BD(1, 100);
    game.Tap("modules/module-17/buy");
    EXPECT_EQ(mm.ModL[17], 10);
    EXPECT_EQ(mm.GPnts, BD(1, 100));
}

TEST_F(StationModules, HideMaxedTakesAwayMaxedBoxesButKeepsTheRetentionsAndModule18MarksWhatIsKept) {
    mm.ModL[7] = modules.ModuleMaxLevel(7);
    mm.ModL[19] = modules.ModuleMaxLevel(19);
    mm.ModL[18] = 3;
    Open();
    EXPECT_TRUE(game.Shows("modules/module-07"));
    game.Tap("modules/hide-maxed");
    EXPECT_TRUE(mm.ModulesHideMaxed);
    EXPECT_FALSE(game.Shows("modules/module-07"));
    EXPECT_TRUE(game.Shows("modules/module-19"));
    EXPECT_TRUE(game.Shows("modules/module-06"));

    // Three kept: Helion, Ixion and Juno.
    constexpr std::string_view Kinds[] = {"alpha", "beta",  "ceti",   "delta", "epsilon",
                                          "fenix", "gamma", "helion", "ixion", "juno"};
    for (const std::string_view kind : Kinds) {
        const bool kept = kind == "helion" || kind == "ixion" || kind == "juno";
        EXPECT_EQ(game.Shows("modules/module-18/kept/" + std::string(kind)), kept) << kind;
    }
}

TEST_F(StationModules, TheRetentionModulesBuyByTapsButNotByHolding) {
    mm.GPnts = BD(1, 30);
    Open();
    game.Hold("modules/module-19/buy", 3s);
    EXPECT_EQ(mm.ModL[19], 1) << "the release's tap only";
    game.Hold("modules/module-08/buy", 3s);
    EXPECT_GT(mm.ModL[8], 1);
}

TEST(ModuleTuning, EveryMaximumFitsTheSave) {
    // The save keeps five bits of a module's level, and module 18 counts the ten kinds.
    const GCorpTuning tuning = tuning::GCorp();
    for (int module = FirstModule; module <= LastModule; ++module) {
        EXPECT_GE(tuning.Modules[module].MaxLevel, 1) << module;
        EXPECT_LE(tuning.Modules[module].MaxLevel, 31) << module;
    }
    EXPECT_EQ(tuning.Modules[18].MaxLevel, 10);
}

}  // namespace
}  // namespace orvak
