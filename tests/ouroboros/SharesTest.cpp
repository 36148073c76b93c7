#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/MaxBuyCircle.h"
#include "harness/TestGame.h"
#include "ouroboros/OuroborosBase.h"
#include "particles/BulkBuy.h"
#include "particles/Juno.h"
#include "particles/Producer.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

using enum Particle;

struct Shares : testing::Test {
    Shares() {
        for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
        game.Refresh();
    }

    void Bulk(int amount) {
        mm.BB->BBval = amount;
        mm.BB->OnChanged();
    }
    void OpenMenu() {
        mm.OuroborosP = mm.OuroborosPAT = true;
        mm.MN->Open(Menu::Ouroboros);
        ASSERT_TRUE(game.Shows("ouroboros"));
    }

    TestGame game = TestGame::AtLevel(30, true);
    MM& mm = game.mm;
    OuroborosBase& shares = *mm.OB;
};

// Worked by hand with a start of 10 and a factor of 1.5: at 50 no step, 1.5^50 x 10; at 105 the first step adds six
// more, 1.5^111 x 10; at 210 two steps add 111 and 11, 1.5^332 x 10.
TEST(SharePrice, EachHundredthShareSteepensThePriceOnceMore) {
    const ShareTuning tuning{.ShareStartCost = 10, .ShareCostExponent = 1.5};
    EXPECT_THAT(ShareLevelPrice(tuning, 50), IsAbout(6.3762150e9, 1e-7));
    EXPECT_THAT(ShareLevelPrice(tuning, 105), IsAbout(3.517e20, 1e-3));
    EXPECT_THAT(ShareLevelPrice(tuning, 210), IsAbout(2.899e59, 1e-3));

    // The ratio of a share's price to the one before: 1.5 once for the level and once more for each step reached.
    const ShareTuning two{.ShareStartCost = 1, .ShareCostExponent = 2};
    const auto ratio = [&two](int level) { return ShareLevelPrice(two, level) / ShareLevelPrice(two, level - 1); };
    EXPECT_THAT(ratio(99), IsAbout(2)) << "no step yet";
    EXPECT_THAT(ratio(100), IsAbout(4)) << "the first step counts at 100 itself";
    EXPECT_THAT(ratio(1900), IsAbout(std::pow(2, 20)));
    EXPECT_THAT(ratio(1999), IsAbout(std::pow(2, 20))) << "no step past the 1,900th";
}

// Only the count before the purchase meets the last share: a bulk from below it is bought whole, shares 1,995 to
// 2,004, and then nothing more.
TEST_F(Shares, ABulkFromBelowTheLastShareIsBoughtWholeAndThenNothingMore) {
    mm.SharesBought = 1'995;
    const BD ten = shares.FinalShareCost(5, 1'995) + shares.FinalShareCost(5, 2'000);
    EXPECT_THAT(shares.SharesPrice(10), IsAbout(ten)) << "all ten are priced";
    mm.Cash_Amt = shares.SharesPrice(10);
    shares.BuyShares(10);
    EXPECT_EQ(mm.SharesBought, 2'005);
    EXPECT_EQ(mm.Cash_Amt, 0) << "exactly the price is enough";

    mm.Cash_Amt = BD(1, 5000);
    shares.BuyShares(1);
    EXPECT_EQ(mm.SharesBought, 2'005) << "from the last share on every purchase is refused";
    EXPECT_EQ(mm.Cash_Amt, BD(1, 5000));
    EXPECT_THAT(shares.FinalShareAmount(), IsAbout(100.25));
}

// Held past the hold delay (half a second, the option unset), the button buys the largest step of 1000, 500, 250, ...
// that the Cash covers: here 250, and then nothing is left for even one more.
TEST_F(Shares, AHeldButtonBuysTheLargestStepTheCashCoversOnceTheHoldDelayIsOver) {
    OpenMenu();
    Bulk(1);
    mm.Cash_Amt = shares.SharesPrice(250);
    game.Press("ouroboros/buy");
    game.Run(0.45s);
    EXPECT_EQ(mm.SharesBought, 0) << "not before the delay";
    game.Run(0.25s);
    EXPECT_EQ(mm.SharesBought, 250);
    EXPECT_EQ(mm.Cash_Amt, 0);
    game.Release();
}

// The shares' button is no buy-max's: another finger's long press keeps none of its taps back.
TEST_F(Shares, ATapBuysWhileAnotherFingersLongPressIsDown) {
    OpenMenu();
    Bulk(1);
    mm.PItem[15] = true;
    mm.MBC->StartMaxBuy([] {});
    game.Run(3s);
    ASSERT_TRUE(mm.MBC->MBCDelay());
    mm.Cash_Amt = shares.SharesPrice(1);
    game.Tap("ouroboros/buy");
    EXPECT_EQ(mm.SharesBought, 1);
    EXPECT_EQ(mm.Cash_Amt, 0);
}

TEST_F(Shares, TooLittleCashBuysNothing) {
    mm.SharesBought = 10;
    mm.Cash_Amt = shares.SharesPrice(3) * 0.999;
    shares.BuyShares(3);
    EXPECT_EQ(mm.SharesBought, 10);
}

TEST_F(Shares, EachBonusIsItsBaseToTheSharesHeld) {
    for (int bonus = 1; bonus <= ShareBonusCount; ++bonus) EXPECT_EQ(shares.Bonus(bonus), 1) << bonus;
    EXPECT_EQ(shares.FinalShareAmount(), 0);
    mm.SharesBought = 247;
    EXPECT_THAT(shares.FinalShareAmount(), IsAbout(12.35));
    for (int bonus = 1; bonus <= ShareBonusCount; ++bonus)
        EXPECT_THAT(shares.Bonus(bonus), IsAbout(std::pow(shares.Tuning().BonusExponent[bonus].ToDouble(), 247)))
            << bonus;
    // The staff rates take theirs through a double: all 2,000 shares must fit.
    for (int bonus = 4; bonus <= 6; ++bonus) EXPECT_LT(shares.Tuning().BonusExponent[bonus], 1.42) << bonus;
}

TEST_F(Shares, ByTapsTheSharesOpenTheLoopTechsAndThenTheZagreusDoor) {
    mm.Amt[Juno] = mm.UMU->Cost(Unlock::Ouroboros);
    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/ouroboros/lock/buy");
    ASSERT_TRUE(mm.OuroborosP);
    game.Tap("main/upgrades/ouroboros");
    ASSERT_TRUE(game.Shows("ouroboros"));
    EXPECT_EQ(game.Text("ouroboros/shares"), "0.00%");
    EXPECT_FALSE(game.CanTap("ouroboros/loop-techs"));
    EXPECT_FALSE(game.CanTap("ouroboros/zagreus"));

    mm.SharesBought = 4;
    Bulk(1);
    EXPECT_EQ(game.Text("ouroboros/bulk-shares"), "+0.05% SHARES");
    mm.Cash_Amt = shares.SharesPrice(1);
    game.Tap("ouroboros/buy");
    EXPECT_EQ(mm.SharesBought, 5);
    EXPECT_EQ(game.Text("ouroboros/shares"), "0.25%");
    EXPECT_TRUE(game.CanTap("ouroboros/loop-techs"));
    EXPECT_FALSE(game.CanTap("ouroboros/zagreus"));

    mm.SharesBought = 90;
    Bulk(10);
    EXPECT_EQ(game.Text("ouroboros/bulk-shares"), "+0.50% SHARES");
    mm.Cash_Amt = shares.SharesPrice(10);
    game.Tap("ouroboros/buy");
    EXPECT_EQ(mm.SharesBought, 100);
    EXPECT_TRUE(game.CanTap("ouroboros/zagreus"));
    game.Tap("ouroboros/zagreus");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Zagreus));
}

TEST_F(Shares, TheBuyButtonIsBrightAtExactlyThePriceAndDimBelowIt) {
    OpenMenu();
    mm.SharesBought = 12;
    Bulk(5);
    auto& button = game.Find<Image>("ouroboros/buy");
    mm.Cash_Amt = shares.SharesPrice(5);
    mm.OB->SetJunoStonesText();
    EXPECT_EQ(button.Tint(), theme::Affordable);
    mm.Cash_Amt = shares.SharesPrice(5) * 0.99;
    mm.OB->SetJunoStonesText();
    EXPECT_EQ(button.Tint(), theme::Unaffordable);
}

TEST_F(Shares, TheShareBonusesAndWhatTheBulkAddsAreShown) {
    mm.SharesBought = 100;
    OpenMenu();
    Bulk(10);
    const double base = shares.Tuning().BonusExponent[2].ToDouble();
    EXPECT_EQ(game.Text("ouroboros/bonus-2/now"), "x" + mm.Numbers.NumberToString(std::pow(base, 100), TwoDecimals));
    EXPECT_EQ(game.Text("ouroboros/bonus-2/adds"), "x" + mm.Numbers.NumberToString(std::pow(base, 10), TwoDecimals));
}

TEST_F(Shares, LeavingTheSharePanelKeepsTheMenuMarkedOpenAndTheBonusReachesTheParticles) {
    OpenMenu();
    EXPECT_TRUE(shares.OuroIsOpen());
    const BD before = mm.Producers[Alpha]->OutputPerSec;
    mm.SharesBought = 500;
    game.Back();
    EXPECT_FALSE(game.Shows("ouroboros"));
    EXPECT_TRUE(shares.OuroIsOpen());
    game.Run(2s);
    EXPECT_GT(mm.Producers[Alpha]->OutputPerSec, before) << "the all-particle bonus reached Alpha";
}

TEST_F(Shares, AJunoResetTakesTheSharesAndLocksTheMenu) {
    mm.SharesBought = 150;
    mm.ZagreusUnlocked = true;
    OpenMenu();
    EXPECT_TRUE(game.CanTap("ouroboros/zagreus"));
    mm.MN->CloseAllUpgradesMenus(true, false);
    JunoReset(mm);
    EXPECT_EQ(mm.SharesBought, 0);
    EXPECT_FALSE(mm.OuroborosP);
    mm.OuroborosP = true;
    mm.MN->Open(Menu::Ouroboros);
    EXPECT_FALSE(game.CanTap("ouroboros/loop-techs"));
    EXPECT_FALSE(game.CanTap("ouroboros/zagreus"));
    EXPECT_FALSE(game.Shows("ouroboros/penrose"));
}

// The Penrose points mean nothing before the shares that open the Zagreus project: until then they aren't shown.
TEST_F(Shares, ThePenrosePointsShowFromTheSharesThatOpenTheZagreusProject) {
    mm.Penrose_Amt = 1234;
    mm.SharesBought = 99;
    OpenMenu();
    EXPECT_FALSE(game.Shows("ouroboros/penrose"));
    EXPECT_TRUE(game.Shows("ouroboros/cash"));
    mm.MN->CloseAllUpgradesMenus(true, false);
    mm.SharesBought = 100;
    OpenMenu();
    EXPECT_TRUE(game.Shows("ouroboros/penrose"));
    EXPECT_EQ(game.Text("ouroboros/penrose/amount"), "1,234");
}

}  // namespace
}  // namespace orvak
