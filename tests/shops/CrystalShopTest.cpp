/*
 * Calls the crystal shop's methods directly and checks what a purchase does to the levels, the
 * crystals and the total spent, and what the levels and boosts then give to the producers, the
 * market and the research. Prices and bonuses follow the game state as it stands when they are
 * asked for, so a test may write a level and read the result at once; a producer's stored output
 * needs a second of play first. Buy answers whether it bought, and a refusal leaves levels and
 * crystals as they were.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "facilities/Research.h"
#include "harness/TestGame.h"
#include "particles/Producer.h"
#include "shops/CrystalShop.h"
#include "support/BDMatchers.h"
#include "ui/BottomMenuHandler.h"

// The crystal shop's purchases and the bonuses its owners read. Prices are the shop's own: an Alpha output level costs
// 20 crystals, an energy-price cost level 40, the energy-price boost 750.

namespace orvak {
namespace {

using enum Particle;
using enum CrystalLineName;

struct CrystalShopRules : testing::Test {
    CrystalShop& shop() { return *mm.PU; }
    const CrystalShopTuning& tuning() { return mm.PU->Tuning(); }

    TestGame game = TestGame::AtLevel(2);
    MM& mm = game.mm;
};

TEST_F(CrystalShopRules, ALevelPaysItsPriceOnceAndCountsAsSpent) {
    mm.Premium = 20;
    ASSERT_TRUE(shop().Buy(Out_A, 1));
    EXPECT_EQ(mm.Out_Level[Alpha], 1);
    EXPECT_EQ(mm.Premium, 0) << "an amount equal to the price buys";
    EXPECT_EQ(mm.AllTimePremiumSpent, 20);

    EXPECT_FALSE(shop().Buy(Out_A, 1)) << "with nothing left";
    EXPECT_EQ(mm.Out_Level[Alpha], 1);
    EXPECT_EQ(mm.AllTimePremiumSpent, 20);
}

TEST_F(CrystalShopRules, ABulkBuyStopsAtTheCapAndPaysOnlyForTheLevelsItGets) {
    mm.Out_Level[Alpha] = 297;  // three short of 300
    mm.Premium = 10'000;
    // 50 asked, 3 left: both the price and the purchase are cut to 3 levels, so 60 crystals go and
    // not 1,000.
    EXPECT_EQ(shop().Price(Out_A, 50), 3 * 20);
    ASSERT_TRUE(shop().Buy(Out_A, 50));
    EXPECT_EQ(mm.Out_Level[Alpha], 300);
    EXPECT_EQ(mm.Premium, 10'000 - 60);

    EXPECT_EQ(shop().Price(Out_A, 50), 0);
    EXPECT_FALSE(shop().Buy(Out_A, 50)) << "a line at its cap refuses, though its price is 0";
    EXPECT_EQ(mm.Premium, 10'000 - 60);
    // A price of 0 is covered even by an empty purse, so the refusal has to come from the cap and
    // not from the crystals.
    mm.Premium = 0;
    EXPECT_FALSE(shop().Buy(Out_A, 50));
    EXPECT_EQ(mm.AllTimePremiumSpent, 60);
}

TEST_F(CrystalShopRules, APressBuysTheShopsOwnBulkAmount) {
    mm.PItem[18] = true;
    // The bulk choices are separate flags, so the single one is switched off as the ten is
    // switched on. Without an amount of its own, Buy takes this choice.
    mm.CrystalOutx01 = false;
    mm.CrystalOutx10 = true;
    mm.Premium = 1'000;
    ASSERT_TRUE(shop().Buy(Out_EP));
    EXPECT_EQ(mm.Out_EP_Level, 10);
    EXPECT_EQ(mm.Premium, 1'000 - 10 * 15);
}

// Level k of the level-point line costs 1000 + 5k, of the emblem-milestone line 500 + 50k.
TEST_F(CrystalShopRules, TheRisingLinesPriceEachLevelAtItsOwnStep) {
    struct Case {
        CrystalLineName line;
        int level, bb, price;
    };
    // From level k, n levels cost n × base + step × (k + … + (k + n - 1)), with n cut to what is
    // left below the cap of 50 or 250. The last row is 250 × 1000 + 5 × 31,125 = 405,625.
    const Case cases[] = {
        {S_EM, 10, 1, 1'000},    // 500 + 50 × 10
        {S_EM, 0, 10, 7'250},    // 10 × 500 + 50 × (0 + … + 9)
        {S_EM, 10, 10, 12'250},  // 10 × 500 + 50 × (10 + … + 19)
        {S_EM, 48, 50, 5'850},   // two left: 500 + 50 × 48 and 500 + 50 × 49
        {S_EM, 0, 50, 86'250},   // the whole line
        {S_LP, 248, 50, 4'485},  // two left: 2 × 1000 + 5 × (248 + 249)
        {S_LP, 0, 250, 405'625},
    };
    for (const Case& c : cases) {
        shop().Line(c.line).Level.In(mm) = c.level;
        EXPECT_EQ(shop().Price(c.line, c.bb), c.price) << shop().Line(c.line).Code << " from " << c.level;
    }

    mm.S_EM_Level = 10;
    mm.Premium = 12'250;
    ASSERT_TRUE(shop().Buy(S_EM, 10));
    EXPECT_EQ(mm.S_EM_Level, 20);
    EXPECT_EQ(mm.Premium, 0);
}

TEST_F(CrystalShopRules, DividersCompoundAndTheParticleLinesAddTheirLevel) {
    mm.Cost_AP_Level = 10;
    mm.Cost_Level[Alpha] = 10;
    mm.Cost_EP_Level = 2;
    // The all-particles line only compounds, while the two lines below add their level on top of
    // the power: at 10 levels 2.84 + 10.
    EXPECT_NEAR(shop().APCostBonus(), 1.628894627, 1e-9);      // 1.05^10
    EXPECT_NEAR(shop().CostBonus(Alpha), 12.839420986, 1e-9);  // 1.11^10 + 10
    EXPECT_DOUBLE_EQ(shop().EPCostBonus(), 1.2321 + 2);        // 1.11² + 2
    EXPECT_DOUBLE_EQ(shop().CostBonus(Beta), 1) << "level 0 divides by nothing";
    EXPECT_EQ(shop().TotalCostUpgradeLevels(), 22);
}

// Single precision carries its own error, which the readers' balance was set on.
TEST_F(CrystalShopRules, TheSinglePrecisionValuesKeepTheirError) {
    // 30 + 7 = 37 cost levels, each worth a tenth. The comparison is exact, so a change to double
    // arithmetic would give 3.7 and fail.
    mm.Cost_Level[Beta] = 30;
    mm.Cost_EP_Level = 7;
    mm.OTB_CSC = true;
    EXPECT_EQ(shop().OTCSCOutput(), 3.700000047683716) << "37 × 0.1 in single precision";
    EXPECT_NE(shop().OTCSCOutput(), 3.7);
    mm.OTB_CSC = false;
    EXPECT_EQ(shop().OTCSCOutput(), 0);

    mm.S_TK_Level = 7;
    EXPECT_EQ(shop().TKBonus(), 1.0700000524520874);
    mm.S_TK_Level = 100;
    EXPECT_EQ(shop().TKBonus(), 2.0);
    mm.S_InfAmp_Level = 37;
    EXPECT_EQ(shop().IUBonus(), 18.5);
}

TEST_F(CrystalShopRules, TheSpecialLinesGiveTheirOwnSteps) {
    mm.S_Sci_Level = 100;
    mm.S_ArchBot_Level = 3;
    mm.S_Rebirth_Level = 2;
    mm.S_EM_Level = 4;
    mm.S_InfMulti_Level = 5;
    EXPECT_EQ(shop().LabBonus(), 400) << "scientists a laboratory level, not a percent";
    EXPECT_EQ(shop().ArchBonus(), 24);
    EXPECT_EQ(shop().InstBonus(), 20);
    EXPECT_EQ(shop().RCBonus(), 8);
    EXPECT_EQ(shop().IMBonus(), 5);
    // What is left is the cap less the level: 5 - 5, 100 - 100 and 50 - 4.
    EXPECT_EQ(shop().LevelsLeft(S_InfMulti), 0);
    EXPECT_EQ(shop().LevelsLeft(S_Sci), 0);
    EXPECT_EQ(shop().LevelsLeft(S_EM), 46);
}

// Beta reads its output line, its own boost, the Alpha-Beta and Beta-Ceti duos and the Alpha-Beta-Ceti trio.
TEST_F(CrystalShopRules, BetasOutputMultipliesByEveryCrystalBoostItReads) {
    mm.Unlocked[Beta] = true;
    mm.StatLevel[Beta] = {1, 1, 1, 1};  // a lifetime to start it
    game.Refresh();
    game.Run(1s);
    const BD before = mm.Producers[Beta]->OutputPerSec;
    // With an output of 0 before, the product below would be 0 too and the comparison would say
    // nothing about the boosts.
    ASSERT_GT(before, 0);

    mm.Out_Level[Beta] = 3;
    mm.OTB[Beta] = true;
    mm.OTB_Duo[Alpha] = mm.OTB_Duo[Beta] = true;
    mm.OTB_ABC = true;
    game.Run(1s);
    const double expected = (1 + 3 * tuning().OutputParticlesBonus / 100.0) * (1 + tuning().OTParticleOutBonus / 100.0)
                            * 1.5   // Alpha-Beta, 50 %
                            * 3.5   // Beta-Ceti, 250 %
                            * 3.0;  // Alpha-Beta-Ceti, 200 %
    EXPECT_THAT(mm.Producers[Beta]->OutputPerSec, IsAbout(before * expected, 1e-6));
}

// The market's energy-price upgrade costs 30 × 3^L Cash at level L.
TEST_F(CrystalShopRules, TheEnergyPriceUpgradeIsDividedByItsCostLineAndItsBoost) {
    mm.EPLevel = 10;
    mm.Cost_EP_Level = 10;
    mm.OTB_EP = true;
    mm.BMH->OpenMarketButton();
    // 30 × 59,049 = 1,771,470, divided by the boost's 20 times the line's 12.839.
    const double price = 30 * std::pow(3.0, 10) / (20 * (std::pow(1.11, 10) + 10));  // about 6,898.6
    // The two amounts lie a billionth to either side of the price, which pins it down while
    // leaving room for rounding.
    mm.Cash_Amt = price * (1 - 1e-9);
    game.Tap("main/market/energy-price/buy");
    EXPECT_EQ(mm.EPLevel, 10) << "a hair short";
    mm.Cash_Amt = price * (1 + 1e-9);
    game.Tap("main/market/energy-price/buy");
    EXPECT_EQ(mm.EPLevel, 11);
    EXPECT_LT(mm.Cash_Amt, price * 1e-8);
}

TEST_F(CrystalShopRules, ABoostIsPaidForOnceHoweverOftenItIsBought) {
    mm.Premium = 2'000;
    ASSERT_TRUE(shop().Buy(OneTimer::OTB_EP));
    EXPECT_EQ(shop().OTEPOutput(), 150);
    // An owned boost also divides the cost by 20; one not owned divides by 1, as Fenix's does
    // below.
    EXPECT_EQ(shop().OTEPCost(), 20);
    EXPECT_FALSE(shop().Buy(OneTimer::OTB_EP)) << "already owned";
    EXPECT_EQ(mm.Premium, 2'000 - 750);
    EXPECT_EQ(mm.AllTimePremiumSpent, 750);

    mm.Premium = 499;
    EXPECT_FALSE(shop().Buy(OneTimer::OTB_E)) << "Epsilon's boost costs 500";
    EXPECT_FALSE(mm.OTB[Epsilon]);
    mm.Premium = 500;
    EXPECT_TRUE(shop().Buy(OneTimer::OTB_E));
    EXPECT_EQ(shop().OTCost(Epsilon), 20);
    EXPECT_EQ(shop().OTCost(Fenix), 1);
    // One boost of each kind is owned, the energy price's and Epsilon's, and the factor of 100
    // lets one comparison tell the two counts apart.
    EXPECT_EQ(shop().CurrentOTSs() * 100 + shop().CurrentOTPs(), 101);
}

TEST_F(CrystalShopRules, TheHundredthOutputLevelOpensTheOtherTabsForGood) {
    // 90 + 9 = 99: the energy-price levels count toward the hundred like a particle's.
    mm.Out_Level[Alpha] = 90;
    mm.Out_EP_Level = 9;
    mm.Premium = 20;
    EXPECT_FALSE(shop().SubMenusOpen());
    ASSERT_TRUE(shop().Buy(Out_A, 1));
    EXPECT_TRUE(mm.CrystalSubMenusUnlocked);

    // The sum drops to 9, and the flag set by the purchase keeps the tabs open.
    mm.Out_Level[Alpha] = 0;
    EXPECT_TRUE(shop().SubMenusOpen());
}

TEST_F(CrystalShopRules, BundlesOpenWithTheBoostsWithinThem) {
    mm.OTB[Delta] = mm.OTB[Epsilon] = mm.OTB[Fenix] = true;
    EXPECT_TRUE(shop().Opens(OneTimer::OTB_DE));
    EXPECT_TRUE(shop().Opens(OneTimer::OTB_EF));
    EXPECT_FALSE(shop().Opens(OneTimer::OTB_DEF)) << "a trio needs its two duos, not its three particles";
    mm.OTB_Duo[Delta] = mm.OTB_Duo[Epsilon] = true;
    EXPECT_TRUE(shop().Opens(OneTimer::OTB_DEF));
    EXPECT_FALSE(shop().Opens(OneTimer::OTB_CD));
}

TEST_F(CrystalShopRules, ARowIsCoveredUntilItOpensAndDoneOnceItCantBeBoughtAgain) {
    mm.Premium = 100'000;
    EXPECT_EQ(shop().RowState(Out_B), CrystalRowState::Locked) << "Beta is still locked";
    EXPECT_FALSE(shop().CanBuy(Out_B));
    EXPECT_TRUE(shop().CanBuy(Out_A));
    // Level 300 serves twice: it fills the output line and is past the 50 that open the cost line.
    mm.Out_Level[Alpha] = 300;
    EXPECT_EQ(shop().RowState(Out_A), CrystalRowState::Done);
    EXPECT_EQ(shop().RowState(Cost_A), CrystalRowState::Offered) << "50 Alpha output levels open its cost line";

    EXPECT_EQ(shop().RowState(OneTimer::OTB_EP), CrystalRowState::Locked) << "level 8";
    // Owning a boost wins over the level it opens at: the game is still at level 2, and the row
    // counts as done.
    mm.OTB_EP = true;
    EXPECT_EQ(shop().RowState(OneTimer::OTB_EP), CrystalRowState::Done);
    EXPECT_FALSE(shop().CanBuy(OneTimer::OTB_EP));
}

// Research 2 gives a percent for each research done, which the research line counts 2 % more of.
TEST_F(CrystalShopRules, TheResearchLineRaisesTheResearchesAtOnce) {
    mm.AUP[2] = true;
    mm.NumberOfRschesDone = 50;
    game.Refresh();
    const BD before = mm.Rsch->AUBonus(2).ToBD();
    ASSERT_GT(before, 0);
    mm.Premium = 500;
    ASSERT_TRUE(shop().Buy(S_Rsch, 1));
    EXPECT_THAT(mm.Rsch->AUBonus(2).ToBD(), IsAbout(before * 1.02, 1e-9)) << "without waiting for a recomputation";
}

// The G-Corp recommends its crystal booster once the early boosts and the balanced lines are bought.
TEST_F(CrystalShopRules, TheMidGameStageWaitsForTheEarlyBuysAndTheLateLines) {
    mm.OTB_Ege = mm.OTB_Lab = mm.OTB_COT = mm.OTB[Alpha] = true;
    mm.OTB_AP = mm.OTB_SC = mm.OTB_DC = true;
    // One step in each of the balanced lines is 100 Alpha levels, 20 all-particles, 10 data-cube
    // and 3 artifact; the last is left one short at first.
    mm.Out_Level[Alpha] = 100;
    mm.Out_AP_Level = 20;
    mm.S_DC_Level = 10;
    mm.S_Art_Level = 2;
    mm.PlayerLevel = 50;
    EXPECT_TRUE(shop().PreSE4Buys());
    EXPECT_FALSE(shop().MidLateGameCrysGP()) << "three artifact levels";
    mm.S_Art_Level = 3;
    EXPECT_TRUE(shop().MidLateGameCrysGP());

    // Nothing but the player's level changes, and the answer turns: at 50 the late lines weren't
    // asked for.
    mm.PlayerLevel = 90;
    EXPECT_FALSE(shop().MidLateGameCrysGP()) << "from level 90 the late lines come first";
    mm.OTB_TO = mm.OTB_IM = mm.OTB_IU = true;
    mm.S_EXT_Level = mm.S_Rsch_Level = mm.S_DCM_Level = mm.S_EM_Level = 50;
    mm.S_InfAmp_Level = 100;
    mm.S_InfMulti_Level = 5;
    EXPECT_TRUE(shop().MidLateGameCrysGP());
}

}  // namespace
}  // namespace orvak
