/*
 * Plays the Data Cube milestones through a test game, checking prices, purchases, tiers, button
 * tints, bonuses and saved folds. Most tests start a game at level 6, let OpenWith set the balance
 * and open the menu, then act by tapping a path in the interface or by calling DCU directly, and
 * read the result from the shared MM state or from the screen. Expected figures are built from the
 * tuning tables through Cost and I, so they follow a change of tuning. Fields written directly
 * refresh nothing, so the steps that redraw or recompute matter.
 */
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "particles/ProducerDefinition.h"
#include "reset/DCU.h"
#include "support/BDMatchers.h"
#include "support/Titles.h"
#include "tuning/DataCubes.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

// The value of each milestone, as the game is tuned.
const PerDCMilestone<double> I = tuning::DCMilestones().Value;

// What milestone n costs: a geometric ladder, as the game is tuned.
double Cost(int milestone) {
    // The exponent is one less than the number: milestone 1 costs FirstCost itself and milestone 3
    // costs FirstCost times CostGrowth squared.
    const DCMilestoneTuning tuning = tuning::DCMilestones();
    return tuning.FirstCost * std::pow(tuning.CostGrowth, milestone - 1);
}

// Builds the interface path of a milestone's row. Tiers hold three milestones each, so Row(4) is
// "data-cubes/tier-2/milestone-4".
std::string Row(int milestone) {
    return fmt::format("data-cubes/tier-{}/milestone-{}", TierOf(milestone), milestone);
}

// After the first reset, with the menu open on its milestones and every tier unfolded.
void OpenWith(TestGame& game, BD dataCubes) {
    // The balance has to be in place before OpenMenu, which tints the buttons by what is held at
    // that moment.
    game.mm.DC_Amt = dataCubes;
    game.mm.DCU->OpenAllDCMTiers();
    game.mm.DCU->OpenMenu();
}

// The balance is the exact sum of the first two prices, so the first purchase must leave Cost(2)
// to the last digit, the second must leave 0, and the third tap finds nothing to pay with.
TEST(DCMilestones, ATapBuysAtTheExactPriceAndAlphaProducesFaster) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, Cost(1) + Cost(2));
    MM& mm = game.mm;
    EXPECT_EQ(mm.DCU->CostFinal(1), Cost(1));
    EXPECT_EQ(mm.DCU->CostFinal(2), Cost(2));
    EXPECT_EQ(game.Text(Row(1) + "/buy"), mm.Numbers.NumberToString(Cost(1), TwoDecimals))
        << "the first price has two decimals";
    EXPECT_EQ(game.Text(Row(3) + "/buy"), mm.Numbers.NumberToString(Cost(3)));

    // Brings OutputPerSec up to date first, so that the rise measured below comes from the
    // milestone alone.
    mm.Producers[Alpha]->OutputTick();
    const BD before = mm.Producers[Alpha]->OutputPerSec;
    game.Tap(Row(1) + "/buy");
    EXPECT_EQ(mm.DC_Amt, Cost(2));
    // No tick runs between the tap and this line, so the purchase itself has to refresh the
    // producer. With one milestone owned the bonus is I[1] times 1.
    EXPECT_THAT(mm.Producers[Alpha]->OutputPerSec, IsAbout(before * (1 + I[1] / 100)));
    EXPECT_FALSE(game.CanTap(Row(1) + "/buy"));
    EXPECT_TRUE(game.Shows(Row(1) + "/owned"));
    EXPECT_EQ(game.Text(Row(1) + "/owned/now"), fmt::format("+{}%", I[1]));

    game.Tap(Row(2) + "/buy");
    game.Tap(Row(3) + "/buy");
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_TRUE(mm.DCUP[1] && mm.DCUP[2] && !mm.DCUP[3]);
    EXPECT_EQ(mm.DCMsPurchased, 2);
}

// An owned milestone's bonus reads as the table writes it, spaces and all, and milestone 11's divider and percentage
// stand in two texts.
TEST(DCMilestones, AnOwnedMilestonesBonusReadsAsWrittenAndElevenHasTwo) {
    TestGame game = TestGame::AtLevel(6);
    MM& mm = game.mm;
    // Sets the flags without paying, and before the menu opens, since the opening writes the texts
    // read below.
    for (const int milestone : {5, 6, 11, 15}) mm.DCUP[milestone] = true;
    OpenWith(game, 0);
    const auto bonus = [&game](int milestone, std::string_view text = "now") {
        return game.Find<Label>(Row(milestone) + "/owned/" + std::string(text)).Text();
    };
    EXPECT_EQ(bonus(5), fmt::format("  +{}%", I[5]));
    EXPECT_EQ(bonus(6), fmt::format("+{}%  ", I[6]));
    EXPECT_EQ(bonus(15), fmt::format("+{} Base Hire  ", I[15]));
    EXPECT_EQ(bonus(11), "/20");
    EXPECT_EQ(bonus(11, "now-2"), "+100%");
}

TEST(DCMilestones, AnyMilestoneCanBeBoughtInAnyOrderAndARefusalChangesNothing) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, 0);
    MM& mm = game.mm;
    // Milestone 58 belongs to tier 20, the one folded below: (58 - 1) / 3 is 19, plus 1.
    const BD price = mm.DCU->CostFinal(58);
    mm.DC_Amt = price - price / 1e6;
    mm.DCU->DCUtierClose(20);
    // One milestone is a millionth of its price too dear; 0, 91 and -3 lie outside 1 to 90 and
    // must be refused without touching the balance or the count.
    for (const int milestone : {58, 0, 91, -3}) mm.DCU->BuyDCM(milestone);
    EXPECT_EQ(mm.DCMsPurchased, 0);
    EXPECT_EQ(mm.DC_Amt, price - price / 1e6);

    // Twice the price makes the second call affordable, so the one price left over shows that it
    // was refused because the milestone is owned.
    mm.DC_Amt = 2 * price;
    mm.DCU->BuyDCM(58);
    mm.DCU->BuyDCM(58);
    EXPECT_TRUE(mm.DCUP[58]) << "in a folded tier, with tier 1 untouched";
    EXPECT_EQ(mm.DCMsPurchased, 1);
    EXPECT_EQ(mm.DC_Amt, price);
}

TEST(DCMilestones, ATierButtonWantsTheWholeTierAndPaysOnlyForWhatIsMissing) {
    TestGame game = TestGame::AtLevel(6);
    // Exactly the price of milestone 4, so the tier's balance starts again from 0 after the tap.
    OpenWith(game, Cost(4));
    MM& mm = game.mm;
    game.Tap(Row(4) + "/buy");
    const BD tier = Cost(4) + Cost(5) + Cost(6);
    EXPECT_EQ(mm.DCU->TierCost(2), tier) << "milestone 4 is counted, although it is owned";

    mm.DC_Amt = tier - 1;  // milestones 5 and 6 alone would be affordable
    // Writing DC_Amt doesn't update the buttons; the batcher decides anew whether the tier's
    // button shows.
    mm.DCU->DCMUpgradeBatcher();
    EXPECT_FALSE(game.Shows("data-cubes/tier-2/fold/buy-all"));
    mm.DCU->MultiBuy_Tier(2);
    EXPECT_FALSE(mm.DCUP[5]);

    // The 7 on top shows what is really charged: only milestones 5 and 6 are paid for, so Cost(4)
    // + 7 stays.
    mm.DC_Amt = tier + 7;
    mm.DCU->DCMUpgradeBatcher();
    EXPECT_EQ(game.Text("data-cubes/tier-2/fold/buy-all"), mm.Numbers.NumberToString(tier));
    game.Tap("data-cubes/tier-2/fold/buy-all");
    EXPECT_TRUE(mm.DCUP[5] && mm.DCUP[6]);
    EXPECT_EQ(mm.DC_Amt, Cost(4) + 7);
    EXPECT_EQ(mm.DCMsPurchased, 3);
    EXPECT_FALSE(mm.TierOpenState_DCM[2]) << "a bought tier folds";
    EXPECT_TRUE(game.Shows("data-cubes/tier-2/fold/complete"));
    EXPECT_FALSE(game.Shows("data-cubes/tier-2/fold/buy-all"));
    EXPECT_EQ(game.Text("data-cubes/tier-2/fold"), "TIER 2 | 3 / 3");
}

// Data Cubes that cover a tier exactly can fall a rounding short of its last milestone after paying for the others.
TEST(DCMilestones, AWholeTierPaidForLeavesNoneOfItBehind) {
    TestGame game = TestGame::AtLevel(6);
    MM& mm = game.mm;
    for (int tier = 1; tier <= DCMTierCount; ++tier) {
        const BD price = mm.DCU->TierCost(tier);
        // Each tier gets its own exact price, which also drops the rounding left from the tier
        // before. The count isn't reset, so it reaches the full number after the loop.
        mm.DC_Amt = price;
        mm.DCU->MultiBuy_Tier(tier);
        EXPECT_TRUE(mm.DCU->TierBought(tier)) << tier;
        EXPECT_GE(mm.DC_Amt, 0) << tier;
        // A remainder from rounding is allowed up to a millionth of a millionth of the price, but
        // a debt is not.
        EXPECT_LT(mm.DC_Amt, price / 1e12) << tier;
    }
    EXPECT_EQ(mm.DCMsPurchased, DCMilestoneCount);
}

TEST(DCMilestones, TheLastTierIsOutOfReach) {
    TestGame game = TestGame::AtLevel(6);
    // BD takes a mantissa and a power of ten, so this is 1e1800. Each of the three milestones
    // costs at least that, the tier at least 3e1800, and 1e1801 is enough for it.
    OpenWith(game, BD(1, 1800));
    MM& mm = game.mm;
    for (const int milestone : {88, 89, 90}) EXPECT_GE(mm.DCU->CostFinal(milestone), BD(1, 1800));
    EXPECT_FALSE(game.Shows("data-cubes/tier-30/fold/buy-all"));
    mm.DC_Amt = BD(1, 1801);
    mm.DCU->DCMUpgradeBatcher();
    EXPECT_TRUE(game.Shows("data-cubes/tier-30/fold/buy-all"));
}

TEST(DCMilestones, ButtonsAreTintedByTheirOwnPriceAndOnlyWhileTheMenuShows) {
    TestGame game = TestGame::AtLevel(6);
    // At opening, milestone 3 is just affordable and so is the cheaper milestone 1, which explains
    // the green that the owned button keeps after the tap.
    OpenWith(game, Cost(3));
    MM& mm = game.mm;
    const Color green = Color::Rgb(0x95DDAB), grey = Color::Rgb(0x737373);
    const auto& button = [&](int milestone) -> Image& { return game.Find<Image>(Row(milestone) + "/buy"); };
    EXPECT_EQ(button(3).Tint(), green) << "exactly its price";
    EXPECT_EQ(button(4).Tint(), grey);

    game.Tap(Row(1) + "/buy");  // less than milestone 3's price left
    EXPECT_EQ(button(3).Tint(), grey);
    EXPECT_EQ(button(1).Tint(), green) << "an owned button keeps its last tint";

    mm.DC_Amt = 1e9;
    EXPECT_EQ(button(3).Tint(), grey) << "until the next purchase or opening";
    mm.MN->Close(Menu::DataCubes);
    // The batcher repaints only while the menu is open, so the 1e9 held now shows only after
    // OpenMenu.
    mm.DCU->DCMUpgradeBatcher();
    EXPECT_EQ(button(3).Tint(), grey) << "the menu is closed";
    mm.DCU->OpenMenu();
    EXPECT_EQ(button(3).Tint(), green);
}

TEST(DCMilestones, TheFactorListsReadTheBonusesAndTheCountOwned) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, BD(1, 100));
    MM& mm = game.mm;
    // The products are taken before anything is bought, so each expectation below is the old
    // product times the new factors, whatever else the lists contain.
    const BD output = Product(AlphaDefinition.Output(mm));
    const BD dividers = Product(AlphaDefinition.CostReduxCommon(mm));
    const BD delta = Product(DeltaDefinition.CostReduxCommon(mm));
    for (const int milestone : {1, 3, 5, 7, 11, 43}) mm.DCU->BuyDCM(milestone);

    // Six bought, and milestone 43 counts each as 1 + I/100 of one.
    const double count = 6 * (1 + I[43] / 100);
    EXPECT_DOUBLE_EQ(mm.DCU->CurrentTotalDCMs(), count);
    EXPECT_THAT(Product(AlphaDefinition.Output(mm)),
                IsAbout(output * (1 + I[1] * count / 100) * (1 + I[5] / 100) * (1 + I[7] * count / 100)));
    // Milestone 3 is a factor in its own right and replaces a neutral 1, hence I[3] * count
    // without the 1 + x / 100 used for percentages.
    EXPECT_THAT(Product(AlphaDefinition.CostReduxCommon(mm)), IsAbout(dividers * I[3] * count));
    // The 20 is milestone 11's divider, which the list of Delta carries and that of Alpha doesn't.
    EXPECT_THAT(Product(DeltaDefinition.CostReduxCommon(mm)), IsAbout(delta * 20));
    EXPECT_EQ(game.Text("data-cubes/owned"), mm.Numbers.NumberToString(count, TwoDecimalsIfNeeded));
    EXPECT_EQ(game.Text("data-cubes/breakdown"),
              "(6 x " + mm.Numbers.NumberToString(1 + I[43] / 100, {.DecimalPlaces = 4}) + ")");
}

TEST(DCMilestones, EveryRowIsInItsPlaceAndWhatGrowsHasACount) {
    for (int milestone = 1; milestone <= DCMilestoneCount; ++milestone) {
        const DCMilestone& row = DCMilestoneTable[milestone];
        EXPECT_EQ(row.Number, milestone);
        // A row whose bonus grows needs a Count to grow by, and a flat row must have none.
        EXPECT_EQ(row.Growth == DCMilestone::Grows::Flat, row.Count == nullptr) << milestone;
    }
}

TEST(DCMilestones, TitlesSayWhatTheRowDoesInAFewWordsAndTheLastThreeAreReserved) {
    for (const DCMilestone& row : DCMilestoneTable) {
        if (row.Effect == DCMilestone::Gives::Nothing) {
            EXPECT_EQ(row.Title, "Reserved") << row.Number;
            continue;
        }
        // Joins the texts on both sides of the bonus into the whole description, against which
        // TitleFault judges the title; an empty answer means no fault.
        const std::string description = std::string(row.Before) + std::string(row.After);
        EXPECT_EQ(TitleFault(row.Title, description), "") << "milestone " << row.Number << ": " << row.Title;
    }
}

// Milestone 6 is improved by White perk 7, milestone 8 by none.
TEST(DCMilestones, ARowIsTitledByItsNumberAndWhatItDoesAndMarkedWhenAPerkImprovesIt) {
    TestGame game = TestGame::AtLevel(6);
    // The perk is set before the opening, because the title's "+" is read after the menu is drawn.
    game.mm.Perk_W[7] = true;
    OpenWith(game, 0);
    EXPECT_EQ(game.Text(Row(6) + "/title"), "6  More Buyers +");
    EXPECT_EQ(game.Text(Row(8) + "/title"), "8  Cheaper Archeologists");
}

TEST(DCMilestones, ANewGameHasEveryBonusAtNothingEvenWithTheLastThreeOwned) {
    TestGame game;
    MM& mm = game.mm;
    // These bonuses multiply or divide, so their neutral value is 1; the others are added and rest
    // at 0. A milestone that changes from one sort to the other has to move in or out of this
    // list.
    const std::vector<int> factors = {3,  4,  8,  11, 30, 54, 70, 71, 72, 73, 74,
                                      76, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87};
    for (int milestone = 1; milestone <= DCMilestoneCount; ++milestone) {
        const bool factor = std::ranges::count(factors, milestone) > 0;
        EXPECT_EQ(mm.DCU->DCUBonus(milestone), factor ? 1 : 0) << milestone;
    }
    EXPECT_EQ(mm.DCU->DCU11Bnus2(), 0);
    mm.DCUP[88] = mm.DCUP[89] = mm.DCUP[90] = true;
    mm.DCU->SetAllDCUBonuses();
    for (const int milestone : {88, 89, 90}) EXPECT_EQ(mm.DCU->DCUBonus(milestone), 0);
    // Raising flags by hand doesn't raise the count: three are owned here and it still reads 0.
    EXPECT_EQ(mm.DCU->CurrentTotalDCMs(), 0);
}

TEST(DCMilestones, LiveBonusesFollowTheirCountsAndKeptOnesWaitForTheirTier) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, BD(1, 100));
    MM& mm = game.mm;
    // Milestone 43 comes last, yet the bonus of 30 checked below includes it, so a purchase also
    // renews kept bonuses of milestones already owned.
    for (const int milestone : {25, 39, 30, 43}) mm.DCU->BuyDCM(milestone);

    mm.BaseTasksDone = 40;  // which a new game counts twice
    // 40 tasks counted twice make the 80.
    EXPECT_EQ(mm.DCU->DCUBonus(39), I[39] * 80) << "worked out when read";

    mm.D_SRLevel() = 3;
    mm.D_LTLevel() = 4;
    EXPECT_EQ(mm.DCU->DCUBonus(25), 0) << "kept from the purchase";
    // Milestone 25 is in tier 9. Its count is the sum of the two levels, 3 + 4 = 7, and is picked
    // up only when the tier is set again.
    mm.DCU->TierBonusSetter(9);
    EXPECT_EQ(mm.DCU->DCUBonus(25), I[25] * 7);

    // Four owned, counted as 4.4: a tier alone counts the whole milestones only.
    const double count = 4 * (1 + I[43] / 100);
    EXPECT_THAT(mm.DCU->DCUBonus(30), IsAbout(I[30] * count));
    mm.DCU->TierBonusSetter(10);
    EXPECT_THAT(mm.DCU->DCUBonus(30), IsAbout(I[30] * 4));
}

TEST(DCMilestones, TheBuyersThatMilestone29CountsCarryMilestone6) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, BD(1, 100));
    MM& mm = game.mm;
    mm.BULevel = 5;
    mm.DCU->BuyDCM(29);
    // Copied before milestone 6 is bought, so the last line measures its percentage from the
    // unimproved number.
    const BD buyers = mm.MarketMan->Buyers;
    EXPECT_THAT(mm.DCU->DCUBonus(29), IsAbout(buyers * I[29]));
    mm.DCU->BuyDCM(6);
    EXPECT_THAT(mm.DCU->DCUBonus(29), IsAbout(buyers * (1 + I[6] / 100) * I[29]));
}

TEST(DCMilestones, TheFoldsOfTheTiersOutlastARestart) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, 0);
    game.mm.DCU->CloseAllDCMTiers();
    // From all folded, one tap opens tier 3, and three taps take tier 7 through open and folded to
    // open again. A restart that lost or flipped a fold would show in the loop below.
    game.Tap("data-cubes/tier-3/fold");
    game.Tap("data-cubes/tier-7/fold");
    game.Tap("data-cubes/tier-7/fold");
    game.Tap("data-cubes/tier-7/fold");
    EXPECT_TRUE(game.Shows(Row(8)));

    TestGame again = game.Restart();
    again.PassStartUp();
    again.mm.DCU->OpenMenu();
    for (int milestone = 1; milestone <= DCMilestoneCount; ++milestone) {
        const int tier = TierOf(milestone);
        EXPECT_EQ(again.Shows(Row(milestone)), tier == 3 || tier == 7) << milestone;
    }
}

TEST(DCMilestones, EachTabsOpenAllAndCloseAllFoldOnlyItsOwnTiers) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, 0);
    MM& mm = game.mm;
    const auto milestoneTiersOpen = [&mm] {
        int open = 0;
        // Each open flag counts as 1 in the sum.
        for (int tier = 1; tier <= DCMTierCount; ++tier) open += mm.TierOpenState_DCM[tier];
        return open;
    };
    const auto multiplierTiersOpen = [&mm] {
        int open = 0;
        for (const Particle particle : EveryParticle) open += mm.TierOpenState_DCIM[particle];
        return open;
    };

    game.Tap("data-cubes/close-all");
    EXPECT_EQ(milestoneTiersOpen(), 0);
    // There is one multiplier tier for each of the ten particles, and closing the milestones'
    // tiers leaves them open.
    EXPECT_EQ(multiplierTiersOpen(), 10);
    EXPECT_FALSE(game.Shows(Row(1)));

    game.Tap("data-cubes/tabs/multipliers");
    game.Tap("data-cubes/dcim/close-all");
    EXPECT_EQ(multiplierTiersOpen(), 0);
    EXPECT_FALSE(game.Shows("data-cubes/dcim/alpha/output"));

    game.Tap("data-cubes/tabs/milestones");
    game.Tap("data-cubes/open-all");
    EXPECT_EQ(milestoneTiersOpen(), DCMTierCount);
    EXPECT_EQ(multiplierTiersOpen(), 0);
    EXPECT_TRUE(game.Shows(Row(1)));
}

TEST(DCMilestones, TheBonusesAreRebuiltFromTheFlagsAtStart) {
    TestGame first = TestGame::AtLevel(6);
    for (int milestone = 1; milestone <= DCMilestoneCount; ++milestone) first.mm.DCUP[milestone] = true;
    // The count is saved beside the flags and has to be set with them. No bonus is worked out in
    // this game, so those read after the restart come from the start-up.
    first.mm.DCMsPurchased = DCMilestoneCount;
    TestGame game = first.Restart();
    game.PassStartUp();

    // Four milestones each raise the count, and their percentages multiply one another instead of
    // adding up.
    const double count = 90 * (1 + I[43] / 100) * (1 + I[48] / 100) * (1 + I[52] / 100) * (1 + I[67] / 100);
    EXPECT_DOUBLE_EQ(game.mm.DCU->CurrentTotalDCMs(), count);
    EXPECT_THAT(game.mm.DCU->DCUBonus(1), IsAbout(I[1] * count));
    // Buyers already carries milestone 6 here, so its percentage isn't applied a second time.
    EXPECT_THAT(game.mm.DCU->DCUBonus(29), IsAbout(game.mm.MarketMan->Buyers * I[29]));
}

TEST(DCMilestones, Milestone42GrantsNothingUntilBoughtAndItsDetailsSayWhatItWould) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, 0);
    MM& mm = game.mm;
    const auto description = [&] {
        const std::string text = game.Text(Row(42) + "/description");
        const std::string_view before = "When performing a Simulation Reset, you are granted ";
        EXPECT_TRUE(text.starts_with(before)) << text;
        // Cuts out what stands between the fixed opening and the first percent sign: "granted 0%"
        // gives "0".
        return text.substr(before.size(), text.find('%') - before.size());
    };
    EXPECT_EQ(description(), "0") << "not owned, it grants nothing yet";

    mm.Art_Gained.ThisSR = 500;
    game.Tap(Row(42) + "/details");
    EXPECT_TRUE(game.Text("carry-over/header").starts_with(mm.Numbers.NumberToString(I[42]) + "% of the Artifacts"));
    EXPECT_EQ(game.Text("carry-over/artifacts"), "500");
    EXPECT_EQ(game.Text("carry-over/artifacts-kept"), "0") << "not owned, it carries nothing";
    // Going back closes the details alone and leaves the milestone menu open beneath them.
    game.Back();
    EXPECT_FALSE(game.Shows("carry-over"));
    EXPECT_TRUE(game.Shows("data-cubes"));

    mm.DC_Amt = mm.DCU->CostFinal(42);
    game.Tap(Row(42) + "/buy");
    // The description is written again on opening, now with the owned value.
    mm.DCU->OpenMenu();
    EXPECT_EQ(description(), mm.Numbers.NumberToString(I[42]));
    game.Tap(Row(42) + "/details");
    EXPECT_EQ(game.Text("carry-over/artifacts-kept"), mm.Numbers.NumberToString(500 * I[42] / 100));
}

TEST(DCMilestones, AHoldBuysAMilestoneOnceAndEnds) {
    TestGame game = TestGame::AtLevel(6);
    OpenWith(game, 1000);
    game.Hold(Row(3) + "/buy", 3s);
    // Only one price is gone after three seconds of holding, and the hold is over although the
    // button was never released early.
    EXPECT_EQ(game.mm.DC_Amt, 1000 - Cost(3));
    EXPECT_EQ(game.mm.DCMsPurchased, 1);
    EXPECT_FALSE(game.Shows("hold"));
}

TEST(DCMilestones, TheMascotLooksAtTheLowestMilestoneNotOwned) {
    TestGame game;
    MM& mm = game.mm;
    EXPECT_EQ(mm.DCU->NextDCMwillBeAffordable(), false) << "a reset now pays nothing";
    // Clears flags past the last milestone as well, so that just 1 to 90 are owned. With no next
    // milestone the answer is empty, which differs from false, a next one that can't be afforded.
    mm.DCUP = {};
    for (int milestone = 1; milestone <= DCMilestoneCount; ++milestone) mm.DCUP[milestone] = true;
    EXPECT_EQ(mm.DCU->NextDCMwillBeAffordable(), std::nullopt);
}

}  // namespace
}  // namespace orvak
