/*
 * Checks how the archive turns arch-bots, its other lines and perks into bonuses and experts, and
 * how its buy button acts under a press, at the level cap and on the text tick. The fixture gives
 * each test a new level-9 game. Tests write amounts straight into the shared state, then
 * recompute, buy or let game time run before they read the result.
 */
#include <gtest/gtest.h>

#include "facilities/Archive.h"
#include "harness/TestGame.h"
#include "kit/Buttons.h"
#include "particles/Producer.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

struct Archives : testing::Test {
    Archives() {
        for (const Particle particle : {Particle::Beta, Particle::Ceti}) mm.Unlocked[particle] = true;
        mm.ArchiveP = true;
        game.Refresh();
    }

    // Must stay declared before mm, which binds to a member of it.
    TestGame game = TestGame::AtLevel(9);
    MM& mm = game.mm;
};

TEST_F(Archives, ArchBotsTrinketsAndOutpostsMultiplyBeta) {
    mm.Archbot_Amt = 1'000;
    mm.TrinketsL = 10;
    mm.OutpostsL = 5;
    mm.Archive->GeneralUpgradeBatcher();
    // 1,000 × (5 + 10 × 5) × (1 + 5 × 10 / 100)
    EXPECT_THAT(mm.Archive->ArchiveBonusToGoo(), IsAbout(82'500));

    // 0.99 × (213 + (82,500 / 4313)^0.082)
    EXPECT_EQ(mm.Archive->ArchiveBonusToDC(), 0);
    mm.Perk_Y[7] = true;
    EXPECT_THAT(mm.Archive->ArchiveBonusToDC(), IsAbout(0.99 * (213 + std::pow(82'500 / 4313.0, 0.082))));
    // Without arch-bots the Goo bonus is 0, so the power term drops out and 0.99 × 213 = 210.87 is
    // left.
    mm.Archbot_Amt = 0;
    mm.Archive->CheckEverything(true);
    EXPECT_THAT(mm.Archive->ArchiveBonusToDC(), IsAbout(210.87));
}

// A press buys the bulk amount as the finger lands, once, however soon it lifts.
TEST_F(Archives, APressBuysItsBulkAmountAtOnceAndItsClickNothingMore) {
    mm.C_Amt() = 1e12;
    mm.MN->Open(Menu::Archive);
    game.Press("archive/arch-bots/buy");
    EXPECT_EQ(mm.ArchbotsL, 1);
    game.Run(0.5s);
    game.Release();
    EXPECT_EQ(mm.ArchbotsL, 1);
    game.Tap("archive/arch-bots/buy");
    EXPECT_EQ(mm.ArchbotsL, 2);
}

TEST_F(Archives, AtTheCapNothingIsPaidNorAnnounced) {
    mm.C_Amt() = 100;
    mm.ArchbotsL = 20'990;
    mm.Archbot_Amt = 0;
    // A buy that starts below 21,000 goes through whole, even past it: 20,990 + 25 = 21,015, for
    // 30 of the 100.
    mm.Archive->Purchase(1, 30, 25);
    EXPECT_EQ(mm.ArchbotsL, 21'015);
    EXPECT_EQ(mm.Archbot_Amt, 25);
    EXPECT_EQ(mm.C_Amt(), 70);
    // Now the level starts past the cap, so the same call only pulls it back to 21,000; bots and
    // payment stay as they were.
    mm.Archive->Purchase(1, 30, 25);
    EXPECT_EQ(mm.ArchbotsL, 21'000);
    EXPECT_EQ(mm.Archbot_Amt, 25);
    EXPECT_EQ(mm.C_Amt(), 70);
}

// The open menu tints its buttons on the text tick by their cost alone, so a line at its cap stays pressable.
TEST_F(Archives, TheOpenMenuTintsItsLinesByTheirCost) {
    const auto tint = [this] { return game.Find<Button>("archive/arch-bots/buy").Tint(); };
    mm.C_Amt() = 0;
    mm.MN->Open(Menu::Archive);
    EXPECT_EQ(tint(), theme::Unaffordable);

    // 1e9000 is far beyond a double, hence the BD built from mantissa and exponent.
    mm.C_Amt() = BD(1, 9'000);
    game.Run(1s);
    EXPECT_EQ(tint(), theme::Affordable);
    mm.ArchbotsL = 21'000;
    game.Run(1s);
    EXPECT_EQ(tint(), theme::Affordable);
    EXPECT_TRUE(game.CanTap("archive/arch-bots/buy"));
}

TEST_F(Archives, ExpertsComeWithTheirPerks) {
    struct Case {
        double bots;
        bool y1, y6;
        int experts;
    };
    for (const auto& [bots, y1, y6, experts] : {
             // Y1 alone stops at 20 experts, Y6 lets the count go on to 30, and Y6 without Y1
             // gives none. The last case follows one with 30, so the quantity must also fall back
             // to 0.
             Case{24'999, true, false, 0},
             Case{25'000, true, false, 1},
             Case{1e7, true, false, 20},
             Case{999'999, true, true, 20},
             Case{1'000'000, true, true, 21},
             Case{1e9, true, true, 30},
             Case{1e9, false, true, 0},
         }) {
        mm.Archbot_Amt = bots;
        mm.Perk_Y[1] = y1;
        mm.Perk_Y[6] = y6;
        mm.Archive->SetArchiveExperts(true, false);
        EXPECT_EQ(mm.Archive->AE_Quantity, experts) << bots << " " << y1 << y6;
    }
}

}  // namespace
}  // namespace orvak
