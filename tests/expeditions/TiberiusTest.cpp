#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GeneralFunctionManager.h"
#include "expeditions/TiberiusColony.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "reset/ResetSimulation.h"
#include "singularity/PerksSingularity.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

using enum Particle;

struct Colony : testing::Test {
    Colony() {
        for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
        game.Refresh();
    }

    void Own(std::initializer_list<int> milestones) {
        for (const int milestone : milestones) mm.EM[milestone] = true;
        colony.SetAllEmblemMilestoneBonuses();
    }

    TestGame game = TestGame::AtLevel(12);
    MM& mm = game.mm;
    TiberiusColony& colony = *mm.TC;
};

TEST_F(Colony, ANewGameRaisesNothing) {
    for (const Particle particle : EmblemRaised) EXPECT_EQ(colony.OutputBonus(particle), 0);
    EXPECT_EQ(colony.BonusToEmblems(), 1);
    EXPECT_EQ(colony.BonusTo(Fenix), 1);
    EXPECT_EQ(colony.ActualMilestones(), 0);
    for (const int milestone : {1, 2, 3, 4, 5, 6, 9}) EXPECT_EQ(colony.EMBonus(milestone).ToDouble(), 0) << milestone;
    EXPECT_EQ(colony.EM7GpMultiMaxBonus(), 0);
    // Ceti gives one emblem and Ixion two, each doubled.
    EXPECT_EQ(colony.EmblemsPerPurchase(Ceti), 2);
    EXPECT_EQ(colony.EmblemsPerPurchase(Ixion), 4);
}

TEST_F(Colony, MilestoneFourRaisesTheEmblemsOfEveryPurchase) {
    Own({1, 2, 3, 4, 5});
    // Five counted at 4 % each: 1 × 1.2 × 2 = 2.4 a Ceti purchase, and seven of them 16.8.
    EXPECT_EQ(colony.EMBonus(4).ToDouble(), 20);
    // As a percent of a whole number, 20 % is 1.2000000477 in single precision.
    EXPECT_DOUBLE_EQ(colony.EmblemsPerPurchase(Ceti).ToDouble(), 2 * 1.2000000476837158);
    mm.Amt[Ceti] = BD(1, 30);
    colony.Emblem(Ceti, 7);
    EXPECT_EQ(mm.TEmbL[Ceti], 7);
    EXPECT_DOUBLE_EQ(mm.Emb_Amt.ToDouble(), 7 * 2 * 1.2000000476837158);
    EXPECT_EQ(mm.Emb_GainedWith[Ceti].ThisSR, mm.Emb_Amt);
}

TEST_F(Colony, ThePerksRaiseTheFenixEmblemsByTheirWholePercents) {
    // Two emblems doubled, before the perks.
    ASSERT_EQ(colony.EmblemsPerPurchase(Fenix), 4);
    // Perk O1's percent, and perk O6's for each of the three perks owned: 10 % is 1.10000002384 in single precision.
    const std::tuple<int, int, double> cases[] = {{0, 0, 4}, {10, 0, 4 * 1.1000000238418579}, {150, 50, 4 * 2.5 * 2.5}};
    for (const auto& [percent, perRun, emblems] : cases) {
        PerkTuning perks;
        perks.O1_4Bonus = percent;
        perks.O6_2Bonus = perRun;
        mm.PS->Retune(perks);
        mm.Perk_O[1] = mm.Perk_O[6] = true;
        mm.PS->TotalPerksOwnedCounter = 3;
        EXPECT_DOUBLE_EQ(colony.EmblemsPerPurchase(Fenix).ToDouble(), emblems) << percent;
    }
}

TEST_F(Colony, TheMilestoneCountTakesItsSinglePrecisionFactorAndIsCutToAWholeNumber) {
    // Perk T1, five milestones and three EM11 levels, with 20 % from the crystal shop's ten levels. T1 also counts
    // its 10 % more milestones: 9 × 1.1 × 1.2000000477.
    mm.Perk_T[1] = true;
    mm.EM11Level = 3;
    Own({1, 2, 3, 6, 7});
    mm.S_EM_Level = 10;
    EXPECT_EQ(colony.BaseEMs(), 9);
    EXPECT_DOUBLE_EQ(colony.ActualMilestones(), 9 * 1.1 * 1.2000000476837158);
    EXPECT_EQ(colony.CountedMilestones(), 11);
    // All ten at 30 %: 10 × 1.2999999523 is just under 13.
    Own({4, 5, 8, 9, 10});
    mm.Perk_T[1] = false;
    mm.EM11Level = 0;
    mm.S_EM_Level = 15;
    EXPECT_LT(colony.ActualMilestones(), 13);
    EXPECT_EQ(colony.CountedMilestones(), 12);
    // EM06 and EM07 are worked out when read, from the count: 2 % and 1 level each.
    EXPECT_EQ(colony.EMBonus(6).ToDouble(), 24);
    EXPECT_EQ(colony.EM7GpMultiMaxBonus(), 12);
}

TEST_F(Colony, TheDivisionCountsTheMilestonesLargeAndTheirBreakdownSmall) {
    mm.TiberiusP = true;
    mm.MN->Open(Menu::TiberiusUpgrades);
    const auto count = [this] {
        colony.TiberiusGeneralUpgradeBatcher();
        return game.Find<Label>("tiberius-division/booster/count").Text();
    };
    EXPECT_EQ(count(), "Total Emblem Milestones: <size=55>0 </size>");
    // 9 × 1.1 × 1.2000000477 = 11.880000472, cut to two decimals, and its multiplier 1.320000052 to four.
    mm.Perk_T[1] = true;
    mm.EM11Level = 3;
    Own({1, 2, 3, 6, 7});
    mm.S_EM_Level = 10;
    EXPECT_EQ(count(), "Total Emblem Milestones: <size=55>11.88 </size><size=40>(9 x 1.3200)</size>");
}

// Five owned and counted: EM1 5 % a milestone, EM2 5 %, EM5 3 %, EM6 2 %, EM9 0.5 %.
TEST_F(Colony, TheMilestonesSayWhatTheyGiveNowAndTheRowsTheirBareCounts) {
    mm.TiberiusP = true;
    mm.TEmbL[Ceti] = 12;
    mm.EULevel[1] = 3;
    Own({1, 2, 5, 6, 9});
    mm.MN->Open(Menu::Tiberius);
    colony.TiberiusGeneralUpgradeBatcher();
    EXPECT_EQ(game.Text("tiberius/ceti-emblems/level"), "12");
    game.Tap("tiberius/division");
    const std::pair<int, std::string_view> cases[] = {
        {1, "+25%"}, {2, "  +25%"}, {3, "+0%"}, {5, "  +15%"}, {6, "  +10%"}, {9, "+2.50%"},
    };
    for (const auto& [milestone, shown] : cases)
        EXPECT_EQ(game.Text(fmt::format("tiberius-division/em-{}/owned/now", milestone)), shown) << milestone;

    game.Tap("tiberius-division/tabs/upgrades-1");
    EXPECT_EQ(game.Text("tiberius-division/eu-1/level"), "3");
}

// A row says once what a milestone gives for each one counted; the figure it gives now is the owned mark's alone,
// and the count is the division's count line, not a second figure on the booster's card.
TEST_F(Colony, TheMilestonesSayTheirShareOnceAndTheBoosterCardCarriesNoCountOfItsOwn) {
    mm.TiberiusP = true;
    Own({1, 2, 5, 6, 9});
    mm.MN->Open(Menu::TiberiusUpgrades);
    colony.TiberiusGeneralUpgradeBatcher();
    const std::pair<int, std::string_view> cases[] = {
        {1, "5% a milestone counted"},
        {3, "3% a milestone counted"},
        {7, "1 conversion level a milestone counted"},
        {8, "The milestones counted add to the researches done"},
        {9, "0.50% a milestone counted"},
    };
    for (const auto& [milestone, shown] : cases)
        EXPECT_EQ(game.Text(fmt::format("tiberius-division/em-{}/description", milestone)), shown) << milestone;
    EXPECT_FALSE(game.Shows("tiberius-division/booster/em-11/value"));
    EXPECT_EQ(game.Text("tiberius-division/booster/count"), "Total Emblem Milestones: 5 ");
}

TEST_F(Colony, TheUpgradesMultiplyTheBonusOfAnEmblem) {
    // EU7 at 1.1 for three levels and EU9 at 1.05 for two: 1.331 × 1.1025.
    mm.EULevel[7] = 3;
    mm.EULevel[9] = 2;
    EXPECT_THAT(colony.BonusTo(Fenix), IsAbout(1.4674275));
    EXPECT_THAT(colony.BonusTo(Gamma), IsAbout(1.1025)) << "EU9 alone";
    mm.Emb_Amt = 10;
    // 2 % an emblem for Fenix.
    EXPECT_THAT(colony.OutputBonus(Fenix), IsAbout(20 * 1.4674275));
    mm.EULevel[1] = 100'000;
    EXPECT_EQ(colony.EUBonus(1), std::numeric_limits<double>::max()) << "at most the largest double";
    mm.Emb_Amt = 0;
    EXPECT_EQ(colony.OutputBonus(Fenix), 0) << "and no emblems make 0, not NaN";
}

TEST_F(Colony, ByTapsTheColonyIsFoundedAndItsRowsMilestonesAndUpgradesBought) {
    mm.Amt[Ixion] = mm.UMU->Cost(Unlock::Tiberius);
    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/tiberius/lock/buy");
    ASSERT_TRUE(mm.TiberiusP);
    game.Tap("main/upgrades/tiberius");
    ASSERT_TRUE(game.Shows("tiberius"));
    EXPECT_FALSE(game.Shows("tiberius/epsilon-emblems")) << "until perk T5";

    mm.Amt[Ceti] = BD(1.1, 20);  // a first purchase costs 1e20 and 1,000
    mm.Amt[Ixion] = 1'100;
    game.Tap("tiberius/ceti-emblems/buy");
    game.Tap("tiberius/ixion-emblems/buy");
    EXPECT_EQ(mm.TEmbL[Ceti], 1);
    EXPECT_EQ(mm.TEmbL[Ixion], 1);
    EXPECT_EQ(mm.Emb_Amt, 6);

    game.Tap("tiberius/division");
    ASSERT_TRUE(game.Shows("tiberius-division/em-1"));
    mm.Emb_Amt = 100;
    game.Tap("tiberius-division/em-1/buy");
    EXPECT_TRUE(mm.EM[1]);
    EXPECT_EQ(mm.Emb_Amt, 0);
    EXPECT_EQ(colony.EMBonus(1).ToDouble(), 5) << "one milestone counted";

    game.Tap("tiberius-division/tabs/upgrades-1");
    mm.Amt[Ixion] = 10'000;
    game.Tap("tiberius-division/eu-1/buy");
    EXPECT_EQ(mm.EULevel[1], 1);
}

TEST_F(Colony, EM11BuysTheBulkAmountOrOneLevelWithItsOption) {
    mm.TiberiusP = true;
    mm.MN->Open(Menu::TiberiusUpgrades);
    mm.BB->BBval = 2;
    mm.BB->OnChanged();
    // 2,000,000 and 2,700,000 for the first two.
    mm.Emb_Amt = 4'700'000;
    game.Tap("tiberius-division/booster/em-11/buy");
    EXPECT_EQ(mm.EM11Level, 2);
    EXPECT_THAT(mm.Emb_Amt, IsAbout(0, 1e-6));
    EXPECT_EQ(colony.CountedMilestones(), 2);

    game.Tap("tiberius-division/booster/one-level");
    ASSERT_TRUE(mm.EM11_IBB);
    mm.Emb_Amt = BD(1, 9);
    game.Tap("tiberius-division/booster/em-11/buy");
    EXPECT_EQ(mm.EM11Level, 3);

    game.Tap("tiberius-division/booster/first");
    ASSERT_TRUE(mm.EM11_DAT);
    const Node* booster = &game.Find<Node>("tiberius-division/booster");
    EXPECT_EQ(booster->Parent()->Children().front().get(), booster) << "first in the list";
    game.Tap("tiberius-division/booster/first");
    EXPECT_EQ(booster->Parent()->Children()[5].get(), booster) << "after the fifth milestone";
}

// EM11 has no last level: a save keeps more than its old ten bits, and the tap after level 1,023 buys the next.
TEST_F(Colony, EM11GoesOnPastLevel1023) {
    mm.TiberiusP = true;
    mm.MN->Open(Menu::TiberiusUpgrades);
    mm.EM11Level = 1023;
    // Level 1,024 costs 2,000,000 × 1.35^1023, about 4.3e139 emblems; the one after it 1.35 times that.
    mm.Emb_Amt = BD(1, 140);
    game.Tap("tiberius-division/booster/em-11/buy");
    EXPECT_EQ(mm.EM11Level, 1024);
    EXPECT_EQ(colony.CountedMilestones(), 1024);
    EXPECT_LT(mm.Emb_Amt, BD(6, 139));
}

TEST_F(Colony, AHoldWithItem15BuysEveryEM11LevelTheEmblemsPayForAtOnce) {
    mm.TiberiusP = mm.LUBm_Enabled = true;
    mm.GFM->SetLUB_Condition();
    mm.PItem[15] = true;
    mm.MN->Open(Menu::TiberiusUpgrades);
    // 2,000,000 × (1 + 1.35 + 1.35²) = 8,345,000 for three; the fourth, at 4,920,750, is too dear.
    mm.Emb_Amt = 8'345'000 + 1'000;
    game.Press("tiberius-division/booster/em-11/buy");
    for (int frame = 0; frame < 300 && mm.EM11Level == 0; ++frame) game.Run(0.01s);
    game.Release();
    game.Run(0.1s);
    EXPECT_EQ(mm.EM11Level, 3);
    EXPECT_THAT(mm.Emb_Amt, IsAbout(1'000, 1e-6));
    EXPECT_EQ(game.Text("menu-level-ups"), "+3 EMBLEM MILESTONE BOOSTER") << "a notice a level, gathered";
}

// The one-level option is for taps: a hold buys the largest step the emblems cover, as on every line.
TEST_F(Colony, AHeldEM11BuysTheLargestStepTheEmblemsCoverEvenWithTheOneLevelOption) {
    mm.TiberiusP = mm.EM11_IBB = true;
    mm.MN->Open(Menu::TiberiusUpgrades);
    // 8,345,000 for three levels; the fourth, at 4,920,750, is too dear.
    mm.Emb_Amt = 8'345'000 + 1'000;
    game.Press("tiberius-division/booster/em-11/buy");
    for (int frame = 0; frame < 300 && mm.EM11Level == 0; ++frame) game.Run(0.01s);
    EXPECT_EQ(mm.EM11Level, 3) << "the three in the hold's first step";
    game.Release();
    EXPECT_THAT(mm.Emb_Amt, IsAbout(1'000, 1e-6));
}

TEST_F(Colony, AResetTakesTheEmblemsAndTheMilestonesUnlessPerkT3KeepsThem) {
    mm.Emb_Amt = 50;
    mm.TEmbL[Ceti] = 4;
    mm.EULevel[2] = 3;
    mm.EM11Level = 2;
    Own({1, 2});
    mm.Perk_T[3] = true;
    mm.RS->ResetSimulationEvent();
    EXPECT_EQ(mm.Emb_Amt, 0);
    EXPECT_EQ(mm.TEmbL[Ceti], 0);
    EXPECT_EQ(mm.EM11Level, 0);
    EXPECT_EQ(mm.EULevel[2], 3) << "a Simulation Reset keeps the upgrades";
    EXPECT_TRUE(mm.EM[1] && mm.EM[2]);
    mm.Perk_T[3] = false;
    mm.RS->ResetSimulationEvent();
    EXPECT_FALSE(mm.EM[1]);
}

}  // namespace
}  // namespace orvak
