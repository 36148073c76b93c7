#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "shops/CrystalShop.h"

// What the whole crystal shop is worth, the spent statistic an older save rebuilds, and the refund.

namespace orvak {
namespace {

using enum Particle;

struct CrystalShopValue : testing::Test {
    // A shop with both rising series, a staff line, a cost line, a boost, a booster level and ticket packs.
    CrystalShopValue() {
        mm.S_LP_Level = 3;              // 1000 + 1005 + 1010 = 3015
        mm.S_EM_Level = 2;              // 500 + 550 = 1050
        mm.S_Sci_Level = 2;             // 2 × 300, which the rebuild counts at 500
        mm.Out_Level[Alpha] = 5;        // 5 × 20 = 100
        mm.Cost_AP_Level = 1;           // 200, which the rebuild leaves out
        mm.OTB[Epsilon] = true;         // 500, which the rebuild counts at 750
        mm.GpBoosterLevel = 7;          // 8500, in the rebuild 8750
        mm.TaskTicketsBoughtSmall = 2;  // 2 × 40
        mm.TaskTicketsBoughtBig = 1;    // 400
        mm.Premium = 300;
        mm.AllTimePremiumGained = 1'000;
    }

    static constexpr int Shop = 3'015 + 1'050 + 600 + 100 + 200 + 500 + 8'500;  // 13,965
    static constexpr int Packs = 80 + 400;

    TestGame game = TestGame::AtLevel(2);
    MM& mm = game.mm;
};

TEST_F(CrystalShopValue, TheValueSetsTheStatisticAndKeepsWhatItDidntExplain) {
    mm.AllTimePremiumSpent = 20'000;
    mm.UnaccountedForPremiumSpent = 5;
    EXPECT_EQ(mm.PU->ShopValue(), Shop);
    mm.PU->EntireCrystalShopValue(false);
    EXPECT_EQ(mm.AllTimePremiumSpent, Shop + Packs);
    EXPECT_EQ(mm.UnaccountedForPremiumSpent, 5 + 20'000 - (Shop + Packs));
    EXPECT_EQ(mm.AllTimePremiumGained, Shop + Packs + 300) << "at least what was spent and is on hand";
    EXPECT_EQ(mm.S_LP_Level, 3) << "nothing is refunded";
}

TEST_F(CrystalShopValue, TheRefundGivesBackTheShopButNotTheTicketPacks) {
    mm.TierOpenState_OT = {{false, true, true, false}};
    mm.CrystalSubMenusUnlocked = true;
    mm.PU->EntireCrystalShopValue(true);
    EXPECT_EQ(mm.Premium, 300 + Shop);
    EXPECT_EQ(mm.AllTimePremiumSpent, Packs);
    EXPECT_EQ(mm.TaskTicketsBoughtSmall, 2);
    EXPECT_EQ(mm.S_LP_Level + mm.S_EM_Level + mm.Out_Level[Alpha] + mm.Cost_AP_Level + mm.GpBoosterLevel, 0);
    EXPECT_FALSE(mm.OTB[Epsilon]);
    EXPECT_EQ(mm.TierOpenState_OT, (Numbered<bool, 1, 4>{{false, true, true, false}}));
    EXPECT_TRUE(mm.CrystalSubMenusUnlocked);
}

TEST_F(CrystalShopValue, AnOlderSaveRebuildsItsStatisticAtItsOwnPrices) {
    mm.PU->CheckPremiumSpentStat();
    // 3015 + 1050 + 2 × 500 + 100 + 750 + 8750, without the cost line or the packs
    EXPECT_EQ(mm.AllTimePremiumSpent, 14'665);

    mm.AllTimePremiumSpent = 7;
    mm.PU->CheckPremiumSpentStat();
    EXPECT_EQ(mm.AllTimePremiumSpent, 7) << "a statistic already kept stays, even a wrong one";

    // A later value books the difference between the two price lists.
    mm.AllTimePremiumSpent = 14'665;
    mm.PU->EntireCrystalShopValue(false);
    EXPECT_EQ(mm.UnaccountedForPremiumSpent, 14'665 - (Shop + Packs));
}

TEST_F(CrystalShopValue, OtherPayersCountAsSpentWithoutAskingTheShop) {
    mm.PU->SubtractCrystals(40);
    EXPECT_EQ(mm.Premium, 260);
    EXPECT_EQ(mm.AllTimePremiumSpent, 40);
}

TEST_F(CrystalShopValue, ABoosterLevelItCantHaveCountsNothing) {
    mm.GpBoosterLevel = 11;
    EXPECT_EQ(mm.PU->ShopValue(), Shop - 8'500);
}

}  // namespace
}  // namespace orvak
