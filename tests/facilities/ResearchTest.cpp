#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "facilities/Research.h"
#include "facilities/ResearchTable.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "particles/ProducerDefinition.h"
#include "support/BDMatchers.h"
#include "support/Titles.h"
#include "ui/BuyLines.h"

// Research 1 costs 10,000 Cash and each after it 1.8 times more; research 1 gives +5 % Alpha output, research 2 +3 %
// for each research done, research 80 +10 % researches done.

namespace orvak {
namespace {

struct Researches : testing::Test {
    Researches() {
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/research");
    }

    static std::string Buy(int research) {
        const int tier = (research + 4) / 5;
        return "research/tier-" + std::to_string(tier) + "/research-" + std::to_string(research) + "/buy";
    }

    // What researches first to last cost one by one.
    BD Sum(int first, int last) const {
        double sum = 0;
        for (int research = first; research <= last; ++research) sum += mm.Rsch->Price(research).ToDouble();
        return sum;
    }

    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
};

TEST_F(Researches, OneIsBoughtForExactlyItsPriceAndOnlyOnce) {
    const BD price = mm.Rsch->Price(1);
    EXPECT_EQ(game.Text(Buy(4)), "270,000") << "prices are whole Cash, 10,000 x 3^3 for the fourth";
    mm.Cash_Amt = price - 1;
    game.Tap(Buy(1));
    EXPECT_FALSE(mm.AUP[1]);

    mm.Cash_Amt = price;
    game.Tap(Buy(1));
    EXPECT_TRUE(mm.AUP[1]);
    EXPECT_EQ(mm.Cash_Amt, 0);
    EXPECT_EQ(mm.NumberOfRschesDone, 1);
    EXPECT_EQ(mm.Rsch->AUBonus(1).ToDouble(), 10);
    EXPECT_FALSE(game.Shows(Buy(1))) << "a done research has no button left";
    mm.Cash_Amt = 10 * price;
    const SolidButton* button = &game.Find<SolidButton>(Buy(1));
    const auto line = std::ranges::find_if(mm.Lines->All(), [&](const BuyLine& each) { return each.Button == button; });
    ASSERT_NE(line, mm.Lines->All().end());
    EXPECT_FALSE(line->CanAfford(1)) << "nor is it on offer";

    mm.Cash_Amt = price;
    mm.Rsch->BuyResearch(1);
    mm.Rsch->BuyResearch(0);
    mm.Rsch->BuyResearch(151);
    EXPECT_EQ(mm.Cash_Amt, price);
    EXPECT_EQ(mm.NumberOfRschesDone, 1);
}

TEST_F(Researches, TheirButtonsAreBrightExactlyWhileCashCoversThePrice) {
    mm.Cash_Amt = Sum(2, 2) - 1;
    game.Run(1s);
    EXPECT_EQ(game.Find<Image>(Buy(2)).Tint(), theme::Unaffordable);
    mm.Cash_Amt = Sum(2, 2);
    game.Run(1s);
    EXPECT_EQ(game.Find<Image>(Buy(2)).Tint(), Color::Rgb(0x95DDAB));
}

// Tier 2 is researches 6 to 10.
TEST_F(Researches, AWholeTierIsBoughtWithExactlyItsPriceAndFolds) {
    game.Tap("research/tier-2/fold");
    EXPECT_TRUE(mm.TierOpenState_RSCH[2]);
    mm.Cash_Amt = Sum(6, 10) - 1;
    game.Run(1s);
    EXPECT_FALSE(game.CanTap("research/tier-2/fold/buy-tier"));

    mm.Cash_Amt = Sum(6, 10);
    game.Run(1s);
    EXPECT_EQ(game.Text("research/tier-2/fold/buy-tier"), mm.Numbers.NumberToString(Sum(6, 10)));
    EXPECT_FALSE(game.Shows("research/tier-2/fold/complete"));
    game.Tap("research/tier-2/fold/buy-tier");
    for (int research = 6; research <= 10; ++research) EXPECT_TRUE(mm.AUP[research]) << research;
    EXPECT_EQ(mm.Cash_Amt, 0);
    EXPECT_EQ(mm.NumberOfRschesDone, 5);
    EXPECT_FALSE(mm.TierOpenState_RSCH[2]);
    EXPECT_FALSE(game.Shows("research/tier-2/research-6"));
    EXPECT_TRUE(game.Shows("research/tier-2/fold/complete")) << "a done tier is marked on its heading";
}

// A big number's rounding could leave the last research of a tier paid for at once just out of reach.
TEST_F(Researches, AWholeTierPaidForLeavesNoneOfItBehind) {
    mm.Cash_Amt = mm.Rsch->TierCost(10);
    mm.Rsch->MultiBuy_Tier(10);
    for (int research = 46; research <= 50; ++research) EXPECT_TRUE(mm.AUP[research]) << research;
    EXPECT_EQ(mm.Cash_Amt, 0);
}

TEST_F(Researches, ATierWithSomeDoneStillNeedsTheWholeTiersPrice) {
    mm.AUP[6] = mm.AUP[7] = true;
    mm.Cash_Amt = Sum(8, 10);  // the other three
    game.Tap("research/tier-2/fold");
    game.Run(1s);
    EXPECT_FALSE(game.Shows("research/tier-2/fold/buy-tier"));
    mm.Rsch->MultiBuy_Tier(2);
    EXPECT_FALSE(mm.AUP[8]);

    mm.Cash_Amt = Sum(6, 10);
    game.Run(1s);
    game.Tap("research/tier-2/fold/buy-tier");
    EXPECT_TRUE(mm.AUP[8] && mm.AUP[9] && mm.AUP[10]);
    EXPECT_EQ(mm.Cash_Amt, Sum(6, 10) - Sum(8, 10));
}

TEST_F(Researches, TheirBonusesMultiplyTheOutputsTheyImprove) {
    const BD before = Product(DefinitionOf[Particle::Alpha]->Output(mm));
    mm.Cash_Amt = 60'000;
    game.Tap(Buy(1));
    game.Tap(Buy(2));
    // +10 %, and +3 % for each of the two researches done; a whole percent is taken in single precision.
    EXPECT_THAT(Product(DefinitionOf[Particle::Alpha]->Output(mm)), IsAbout(before * 1.10 * 1.06, 1e-7));
}

// Bought, research 80 is in the total that every bonus bought with it sees: 2 x 1.10 = 2.2 researches done, which
// research 2 turns into 3 % each.
TEST_F(Researches, AMultiplierOfTheResearchesDoneCountsAtOnceThoughAPassUsesThePreviousOne) {
    mm.Cash_Amt = 40'000;
    game.Tap(Buy(2));
    mm.Cash_Amt = mm.Rsch->Price(80);
    mm.Rsch->BuyResearch(80);
    EXPECT_THAT(mm.Rsch->TotalRsches(), IsAbout(2.2, 1e-12));
    EXPECT_THAT(mm.Rsch->AUBonus(2).ToBD(), IsAbout(3 * 2.2, 1e-12));

    mm.AUP[81] = true;  // as a load would have it, +5 %
    mm.NumberOfRschesDone = 3;
    mm.Rsch->SetAllResearchBonuses();
    EXPECT_THAT(mm.Rsch->AUBonus(2).ToBD(), IsAbout(3 * 3 * 1.10, 1e-12));
    mm.Rsch->SetAllResearchBonuses();
    EXPECT_THAT(mm.Rsch->AUBonus(2).ToBD(), IsAbout(3 * 3 * 1.10 * 1.05, 1e-12));
}

TEST_F(Researches, TheLastTiersAreOutOfReachAsAWhole) {
    // Research 121 alone is on the curve of the others; tier 25 at once costs
    // (x + 1e300) x 1e2100.
    const BD growth = mm.Rsch->Price(3) / mm.Rsch->Price(2);
    EXPECT_THAT(mm.Rsch->Price(121), IsAbout(mm.Rsch->Price(2) * Pow(growth, 119), 1e-12));
    EXPECT_THAT(mm.Rsch->TierCost(25), IsAbout(BD(1, 2400), 1e-12));
    EXPECT_THAT(mm.Rsch->Price(131), IsAbout(BD(1, 2100), 1e-12));
    mm.Cash_Amt = BD(1, 100);
    mm.Rsch->MultiBuy_Tier(25);
    EXPECT_FALSE(mm.AUP[121]);
    mm.Rsch->BuyResearch(121);
    EXPECT_TRUE(mm.AUP[121]);
}

// With no multiplier in force the researches done are the count, which the cases set.
TEST(ResearchTitles, SayWhatTheRowDoesInAFewWordsAndThoseNotOfferedAreReserved) {
    for (int research = 1; research <= ResearchCount; ++research) {
        const ResearchRow& row = ResearchTable()[research];
        if (row.Rule == Grows::Reserved) {
            EXPECT_EQ(row.Title, "Reserved") << research;
            continue;
        }
        const std::string description = std::string(row.Before) + std::string(row.After);
        EXPECT_EQ(TitleFault(row.Title, description), "") << "research " << research << ": " << row.Title;
    }
}

// The number stays, set apart, since the researches are known by it; a perk that improves one marks its title.
TEST_F(Researches, ARowIsTitledByItsNumberAndWhatItDoesAndMarkedWhenAPerkImprovesIt) {
    EXPECT_EQ(game.Text("research/tier-1/research-4/title"), "4  Cheaper Alpha upgrades");
    mm.Perk_R[3] = true;
    game.Back();
    game.Tap("main/upgrades/research");  // its texts are written as the menu opens
    EXPECT_EQ(game.Text("research/tier-1/research-3/title"), "3  Longer Alpha lifetime +");
}

// A done research says what it gives now under its tick: its sign, the bonus, and the last of a tier two spaces more.
TEST_F(Researches, ADoneResearchShowsItsBonusInItsOwnForm) {
    for (const int research : {1, 5, 15, 28, 29}) mm.AUP[research] = true;
    mm.NumberOfRschesDone = 5;
    mm.A_SRLevel() = 3;
    mm.Rsch->ResearchUpgradeBatcher(Refreshes::NoView);
    const std::pair<int, std::string_view> cases[] = {
        {1, "+10%"},     // a flat 10 %
        {5, "/2  "},     // a divider, the last of its tier
        {15, "+15%  "},  // the last of tier 3
        {28, " +15%"},   // 3 % for each of the 5 done, after a space
        {29, "+1.5%"},   // 0.5 % for each of 3 levels of Alpha spawn rate, with a decimal
    };
    for (const auto& [research, shown] : cases)
        EXPECT_EQ(game.Text(fmt::format("research/tier-{}/research-{}/owned/now", (research + 4) / 5, research)), shown)
            << research;
}

TEST(ResearchBonuses, FollowTheirRules) {
    struct Case {
        int Research;
        int Done;
        std::function<void(MM&)> Prepare;
        double Bonus;
    };
    const Case cases[] = {
        {2, 40, [](MM&) {}, 120},                                              // 3 % a research done
        {2, 40, [](MM& mm) { mm.Perk_R[2] = true; }, 264},                     // 6 % of 44 with perk R2's +10 % done
        {102, 400, [](MM&) {}, 1},                                             // 2 a thousand, but at least 1
        {102, 1500, [](MM&) {}, 3},                                            //
        {104, 2500, [](MM&) {}, 2.5},                                          // 5 each 5000, with no floor
        {105, 2500, [](MM&) {}, 1},                                            // 2 each 5000, at least 1
        {75, 1, [](MM& mm) { mm.PlayerLevel = 150; }, 450},                    // 3 % a player level
        {29, 1, [](MM& mm) { mm.A_SRLevel() = 7; }, 3.5},                      // 0.5 % a level of Alpha spawn rate
        {30, 1, [](MM& mm) { mm.B_SZLevel() = 7; }, 140},                      // 20 % a level of Beta sphere size
        {30, 1, [](MM& mm) { mm.B_SZLevel() = 200'000'000; }, 2'147'483'647},  // beyond an int, the largest
        {4, 1, [](MM&) {}, 2},                                                 // a flat divider
        {111, 1, [](MM&) {}, 2},                                               // a flat factor
        {121, 1, [](MM&) {}, 1},                                               // 1.1 to the power of no unique perks
    };
    for (const Case& test : cases) {
        TestGame game = TestGame::AtLevel(3);
        MM& mm = game.mm;
        mm.AUP[test.Research] = true;
        mm.NumberOfRschesDone = test.Done;
        test.Prepare(mm);
        mm.Rsch->SetAllResearchBonuses();
        EXPECT_THAT(mm.Rsch->AUBonus(test.Research).ToBD(), IsAbout(test.Bonus, 1e-12)) << test.Research;
    }
}

TEST(ResearchBonuses, AreNeutralInANewGame) {
    TestGame game = TestGame::AtLevel(3);
    for (const int research : {1, 2, 35, 46, 75, 77, 104, 115, 131})
        EXPECT_EQ(game.mm.Rsch->AUBonus(research).ToDouble(), 0);
    for (const int research : {4, 18, 50, 102, 105, 111, 121, 126})
        EXPECT_EQ(game.mm.Rsch->AUBonus(research).ToDouble(), 1);
    EXPECT_EQ(game.mm.Rsch->TotalRschMulti(), 1);
    EXPECT_EQ(game.mm.Rsch->TotalRsches(), 0);
}

TEST(ResearchReset, ASimulationResetTakesTheResearchesAndTheirBonusesBack) {
    TestGame game = TestGame::AtLevel(7);
    MM& mm = game.mm;
    for (const bool keepsFirst : {false, true}) {
        mm.Perk_R[5] = keepsFirst;
        mm.AUP[1] = mm.AUP[40] = true;
        mm.NumberOfRschesDone = 2;
        game.Refresh();
        ASSERT_EQ(mm.Rsch->AUBonus(1).ToDouble(), 10);
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/research");
        game.Tap("research/tabs/group-2");
        game.Back();

        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/reset");
        game.Tap("reset-confirm/confirm");
        game.Run(5.1s);
        game.Tap("post-reset/continue");
        EXPECT_FALSE(mm.AUP[40]);
        EXPECT_EQ(mm.AUP[1], keepsFirst);
        EXPECT_EQ(mm.NumberOfRschesDone, keepsFirst ? 1 : 0);
        EXPECT_EQ(mm.Rsch->AUBonus(1).ToDouble(), keepsFirst ? 10 : 0);
        EXPECT_EQ(mm.Rsch->AUBonus(40).ToDouble(), 0);
        EXPECT_EQ(mm.Rsch->SelectedGroup(), 1) << "the menu opens on the first group again";
        game.Run(121s);
    }
}

TEST_F(Researches, TheFirstLogEntryOpensAtLevel20TwentyMinutesIntoTheGame) {
    mm.PlayerLevel = 20;
    mm.PersonalLog[LogGroup::Alpha][1].Unlocked = true;  // the first note of all comes first
    mm.Cash_Amt = 1e9;
    for (const auto& [age, research, opens] : {std::tuple{1199, 1, false}, {1201, 2, true}}) {
        mm.GameBeganTimeStamp = mm.OI->UnixNow() - age;
        game.Tap(Buy(research));
        EXPECT_EQ(mm.PersonalLog[LogGroup::Research][1].Unlocked, opens) << age;
    }
    EXPECT_EQ(mm.PersonalLog[LogGroup::Research][1].TimeStamp, mm.OI->UnixNow());
}

}  // namespace
}  // namespace orvak
