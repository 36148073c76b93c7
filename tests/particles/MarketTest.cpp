#include <gtest/gtest.h>

#include "core/MaxBuyCircle.h"
#include "core/ResourceTexts.h"
#include "harness/TestGame.h"
#include "particles/Market.h"
#include "support/BDMatchers.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

TEST(Market, SellingPaysCashAndTwiceAsMuchExperience) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.A_Amt() = 100;
    game.Tap("main/sell");
    for (BD cash : {mm.Cash_Amt, mm.Cash_Gained.ThisSR, mm.Cash_Gained.ThisSE, mm.Cash_Gained.AllTime})
        EXPECT_THAT(cash, IsAbout(1.14));
    EXPECT_THAT(mm.CurrentXP, IsAbout(2.28));
    EXPECT_EQ(mm.A_Amt(), 0);

    game.Tap("main/sell");
    EXPECT_EQ(mm.ManualSellEnergyTimes, 1) << "a press with nothing to sell doesn't count";
}

// Cash grows only by sales: beside it stands a rate per second only while Auto Sell sells the Energy by the second,
// and it goes again with the switch.
TEST(Market, CashShowsARatePerSecondOnlyWhileAutoSellSells) {
    TestGame game = TestGame::AtLevel(3, true);
    MM& mm = game.mm;
    game.Run(2s);
    EXPECT_EQ(game.Text("main/cash/rate"), "") << "Cash stands still between sales";
    const BD cash = mm.Cash_Amt;
    game.Run(5s);
    EXPECT_EQ(mm.Cash_Amt, cash);

    mm.MN->Open(Menu::Automation);
    mm.Cash_Amt = 500;  // the row's start price
    game.Tap("automation/particles/sales/buy");
    game.Tap("automation/particles/sales/settings/switch");
    game.Back();
    game.Run(2s);
    EXPECT_EQ(game.Text("main/cash/rate"), RateText(mm, mm.MarketMan->CashPerSecCalculation()));
    EXPECT_NE(game.Text("main/cash/rate"), "");

    mm.MN->Open(Menu::Automation);
    game.Tap("automation/particles/sales/settings/switch");
    game.Back();
    game.Run(2s);
    EXPECT_EQ(game.Text("main/cash/rate"), "") << "switched off";
}

TEST(Market, ASaleThatIsNotFiniteSellsNothing) {
    for (BD energy : {BD::NaN, BD::PositiveInfinity}) {
        TestGame game = TestGame::AfterTutorial();
        game.mm.Cash_Amt = 7;
        game.mm.A_Amt() = energy;
        game.mm.MarketMan->SellBankedEnergy();
        EXPECT_EQ(game.mm.Cash_Amt, 7);
        EXPECT_EQ(game.mm.CurrentXP, 0);
    }
}

TEST(Market, ABuyMaxHoldKeepsTheEnergyButBrokenCashIsStillMended) {
    for (BD cash : {BD::NaN, BD(-3)}) {
        TestGame game = TestGame::AfterTutorial();
        game.mm.Cash_Amt = cash;
        game.mm.A_Amt() = 100;
        game.mm.MBC->StartMaxBuy([] {});
        game.mm.MarketMan->SellBankedEnergy();
        EXPECT_EQ(game.mm.A_Amt(), 100);
        EXPECT_EQ(game.mm.Cash_Amt, 0);
    }
}

TEST(Market, BothLinesRaiseThePrice) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.Cash_Amt = 30 + 120 + 100 + 500;
    game.mm.BMH->OpenMarketButton();
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("main/market/energy-price/buy");
        game.Tap("main/market/buyers/buy");
    }
    EXPECT_THAT(game.mm.MarketMan->CashPerSecCalculation(), IsAbout(30 * 0.0114 * 1.3 * 2.2));
    // 0.0114 x 1.3 x 2.2 = 0.032604, to two decimals on the line
    EXPECT_EQ(game.Text("main/market/energy-price"), "Energy price | lvl. 2 | 1 Energy = 0.03$ | 480.00");
    EXPECT_EQ(game.Text("main/market/buyers"), "Buyers | lvl. 2 | 4.40 Buyer(s) | 2,500.00");
}

// The sheet gives the price of one Energy once, on its line, to two decimals, and the buyers with the same word for
// one or many: no other figure on it is a price, at any level, with Energy banked or sold.
TEST(Market, TheSheetGivesThePriceOnceToTwoDecimals) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.A_Amt() = 500;
    game.Run(1s);
    game.mm.BMH->OpenMarketButton();
    // 0.0114 Cash an Energy, 2 buyers, at a bulk amount of one: the lines' first levels cost 30 and 100.
    EXPECT_EQ(
        game.Text("main/market"),
        "MARKET | x1 | Energy price | lvl. 0 | 1 Energy = 0.01$ | 30.00 | Buyers | lvl. 0 | 2.00 Buyer(s) | 100.00");

    // One level of the price line: 0.0114 x 1.15 = 0.01311, still 0.01 to two decimals; two more, 0.0114 x 1.45 =
    // 0.01653, 0.02.
    game.mm.Cash_Amt = 1'000;
    game.Tap("main/market/energy-price/buy");
    EXPECT_EQ(game.Text("main/market/energy-price/value"), "1 Energy = 0.01$");
    game.Tap("main/market/energy-price/buy");
    game.Tap("main/market/energy-price/buy");
    EXPECT_EQ(game.Text("main/market/energy-price/value"), "1 Energy = 0.02$");
    game.Tap("main/sell");
    EXPECT_EQ(game.Text("main/market"),
              "MARKET | x1 | Energy price | lvl. 3 | 1 Energy = 0.02$ | 1,920.00 | Buyers | lvl. 0 | 2.00 Buyer(s) | "
              "100.00");
}

TEST(Market, RatesAreShownInTheChosenUnit) {
    TestGame game = TestGame::AfterTutorial();
    EXPECT_EQ(RateText(game.mm, 0.25), "0.25/s");
    game.mm.GainsPerHr = true;
    EXPECT_EQ(RateText(game.mm, 0.25), "900.00/h");
    game.mm.GainsPerMin = true;
    EXPECT_EQ(RateText(game.mm, 0.25), "15.00/m");
}

}  // namespace
}  // namespace orvak
