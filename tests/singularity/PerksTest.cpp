/*
 * Checks the singularity perks first through direct calls and then through taps on the perk tree,
 * both working on one shared game state. Perks reach that state in two ways: Own writes the flags
 * directly and recounts, while Purchase applies the rules and spends a prism. Count-based bonuses
 * follow PerksCounterCalc, so a test that changes flags or infinity levels by hand recounts before
 * it asks for one. Expected values come from the tuning where a perk's own number is used, and are
 * written out where the formula itself is being tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "facilities/Archive.h"
#include "facilities/FenixInstitute.h"
#include "harness/TestGame.h"
#include "reset/ResetSimulation.h"
#include "singularity/PerksSingularity.h"
#include "singularity/Singularity.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Perk;

struct Perks : testing::Test {
    // Owns the perks as a save would give them, and counts them.
    void Own(std::initializer_list<Perk> perks) {
        // Writes the flags without regard to path order or prisms, so a test can set up perks that
        // could not be bought in that order. Nothing is cleared, so repeated calls add up.
        for (const Perk perk : perks) *OwnedFlag(mm, perk) = true;
        ps.PerksCounterCalc();
    }
    // Buys them in order, each with a prism of its own.
    void Buy(std::initializer_list<Perk> perks) {
        // The list has to follow an order the paths allow, since each perk goes through the real
        // purchase rules.
        for (const Perk perk : perks) {
            mm.ChargedPrisms += 1;
            // A failed ASSERT leaves only this helper, not the test that called it, so the calling
            // test goes on with the perks bought so far.
            ASSERT_TRUE(ps.Purchase(perk)) << RowOf(perk).Code;
        }
    }

    // The game has to stay the first member: the references below are bound in declaration order
    // and point into it. GoogleTest builds a new fixture for each test, so no perks carry over.
    TestGame game = TestGame::AtLevel(22);
    MM& mm = game.mm;
    PerksSingularity& ps = *mm.PS;
    const PerkTuning& t = ps.Tuning();
};

TEST_F(Perks, ANewGameOwnsNothingAndEveryBonusIsNeutral) {
    EXPECT_EQ(ps.TotalPerksOwnedCounter, 0);
    EXPECT_EQ(ps.SENumber(), 0);
    // Zero is a case of its own: the cubic checked in the next tests would leave its constant 70
    // with no perk owned.
    EXPECT_EQ(ps.BaseDCOutput(), 0);
    EXPECT_EQ(ps.DCBonus(), BD(0));
    EXPECT_EQ(ps.NextSECostBattery(1), BD(1));
    EXPECT_EQ(ps.NextSECostBattery(3), BD(100));
    // Amounts and percents are 0, factors and dividers 1.
    EXPECT_EQ(ps.OutputBonus(Particle::Alpha).ToDouble(), 0);
    EXPECT_EQ(ps.CostBonus(Particle::Gamma), 1);
    EXPECT_EQ(ps.AlphaBonus2(), BD(1));
    EXPECT_EQ(ps.RedDCMCostBonus(), BD(1));
    EXPECT_EQ(ps.EquipmentCost(), BD(1));
    EXPECT_EQ(ps.TotalLabOutputBonus(), BD(1));
    EXPECT_EQ(ps.ChestCooldownBonus(), 1);
    EXPECT_EQ(ps.C_CostGrowthArt(), 1);
    EXPECT_EQ(ps.GreenPathDCBonus(), 1);
    EXPECT_EQ(ps.ResearchAutomationTimeMulti(), 1);
    EXPECT_EQ(ps.ProjectAutomationTimeMulti(), 1);
    EXPECT_EQ(ps.ArchiveDCFromAE(), BD(1));
    EXPECT_EQ(ps.InfAlphaOutputBonus(), BD(1));
    EXPECT_EQ(ps.AttachmentDCBonus(7), BD(1));
    // One sum stands for four neutral zeros, which holds as long as none of them is negative.
    EXPECT_EQ(ps.WhiteAllParticlesOutput() + ps.DCMBonus() + ps.OfflineGainsMax() + ps.AlphaPrimeBonusLvls(), 0);
}

// Five coloured perks, an attachment and three infinity levels, with two prisms in hand.
TEST_F(Perks, CountsColouredPerksAttachmentsAndInfinityLevelsAndEveryPrismAsAnEvent) {
    // The levels are set before Own because Own's recount is what brings them into the totals.
    mm.InfPLvl[1] = 1;
    mm.InfPLvl[3] = 2;
    mm.ChargedPrisms = 2;
    Own({R1, R2, B1, W1, W2, WIA1});
    EXPECT_EQ(ps.ColoredPerksOwned, 5);
    EXPECT_EQ(ps.TotalPerksOwnedCounter, 9);
    // Nine perks and the two prisms still in hand.
    EXPECT_EQ(ps.SENumber(), 11);
    EXPECT_EQ(ps.UniquePerksOwned, 7);
    // 9^3 + 43 x 9 + 70.
    EXPECT_EQ(ps.BaseDCOutput(), 1'186);
    // The red count is R1, R2 and the white level: R2's divider a perk counted.
    EXPECT_EQ(ps.AlphaCostBonus(), t.R2_2Bonus * 3);
    // The blue count is B1, the white level and three a blue level: B1's base equipment a perk counted.
    EXPECT_EQ(ps.BaseEquipment(), t.B1_4Bonus * 8);
    // A white infinity level counts as a perk of every path, though no lime perk is owned.
    mm.Perk_L[1] = true;
    // Perk_L was written by hand, so the lime count needs this recount. It then comes to two, L1
    // and the white level.
    ps.PerksCounterCalc();
    EXPECT_EQ(ps.ArtifactsAmount(), t.L1_2Bonus * 2);
}

TEST_F(Perks, AFlagAboveThePathsPerksCountsWhenASaveSetsIt) {
    // The named red perks end at R7, yet slot 8 is counted too, so the count goes by the stored
    // flags and not by the perks that have a name.
    mm.Perk_R[8] = true;
    ps.PerksCounterCalc();
    EXPECT_EQ(ps.RedPerks, 1);
    EXPECT_EQ(ps.TotalPerksOwnedCounter, 1);
    EXPECT_EQ(ps.BaseDCOutput(), 114);  // 1 + 43 + 70
}

TEST_F(Perks, TheBlueSixthPerkCountsTheBlueInfinityLevelFourTimes) {
    mm.InfPLvl[3] = 2;
    Own({B1, B2, B3, B4, B5});
    // Five perks and two levels are already counted here, so a factor of 1 shows that the bonus
    // hangs on B6 itself and not on the size of the count.
    EXPECT_EQ(ps.TotalLabOutputBonus(), BD(1)) << "nothing without B6";
    Own({B6});
    // Six perks, two levels counted once and three times each: 1.1^14.
    EXPECT_NEAR(ps.TotalLabOutputBonus().ToDouble(), 3.7975, 1e-4);
}

TEST_F(Perks, TheGreenPathsCubeFactorsAreFixedAndTheFifthRedPerkGivesOneLevel) {
    Own({G5, G6, G7, R5});
    EXPECT_DOUBLE_EQ(ps.GreenPathDCBonus(), 1.1 * 1.1 * 1.25);
    // The same product as the data cube factor, 1.1 x 1.1 x 1.25. Both are literals, so they don't
    // follow a change in the tuning.
    EXPECT_DOUBLE_EQ(ps.GreenPathSCBonus(), 1.5125);
    EXPECT_EQ(ps.AlphaPrimeBonusLvls(), 1);
}

TEST_F(Perks, BonusesCountWholeHundredsFiftiesAndTensAndStopAtTheirCaps) {
    Own({Y1, Y2, G1, G2, G3, G4, G5, G6, G7, Bu1, Bu2, Bu3, Bu4, Bu5, Bu6, T1, T2});
    // 199 holds one whole hundred and the remaining 99 give nothing; 200 is the first value that
    // pays twice.
    mm.ArchbotsL = 199;
    EXPECT_EQ(ps.ArchiveEPFromArchbots(), t.Y1_2Bonus);
    mm.ArchbotsL = 200;
    EXPECT_EQ(ps.ArchiveEPFromArchbots(), 2 * t.Y1_2Bonus);
    // Steps of fifty here: 149 holds two, and the remaining 49 are dropped.
    mm.EPLevel = 149;
    EXPECT_EQ(ps.ArchiveOutputBonus(), 2 * t.Y2_1Bonus);
    mm.GammaRank = 74;
    EXPECT_EQ(ps.GreenBonusGamaSixMaxLevels(), 0);
    mm.GammaRank = 75;
    EXPECT_EQ(ps.GreenBonusGamaSixMaxLevels(), t.G7_3Bonus);
    // Seventeen perks: one ten counted for G7's levels; both of the interval line's from the one slot.
    EXPECT_EQ(ps.G7GpMultiFreeLevels(), t.G7_1aBonus);
    EXPECT_EQ(ps.G7GpIntervalFreeLevels(), t.G7_2Bonus);
    EXPECT_EQ(ps.G7GpIntervalMaxLevels(), t.G7_2Bonus);
    // Six burgundy perks are owned, and two teal ones for the line below. The expected values take
    // the same cap, so they hold whichever side of it the tuning falls on.
    EXPECT_EQ(ps.ProjectRetain(), std::min(40, t.Bu6_4Bonus * 6));
    EXPECT_EQ(ps.EmblemsRetainability(), std::min(20, t.T2_4Bonus * 2));
}

TEST_F(Perks, TheWhiteInfinityPerkCompoundsOverColouredPerksOnly) {
    mm.InfPLvl[1] = 5;
    Own({WIA1, WIA2});
    EXPECT_EQ(ps.InfAllParticleBonus(), 1) << "no coloured perk";
    Own({R1, R2, R3, R4, R5, B1, B2, B3, B4, B5});
    // Ten coloured perks make the exponent. Were the five white levels counted as well, 1.01^15
    // would give about 1.161, far outside the tolerance.
    EXPECT_NEAR(ps.InfAllParticleBonus(), 1.1046, 1e-4);  // 1.01^10
}

TEST_F(Perks, AnAttachmentGivesItsTiersDataCubeFactorAndItsOwnWhileOwned) {
    Own({RIA2});
    // RIA2 is number 5 among the twelve attachments but tier 2 in the tuning tables, so the two
    // indexes differ.
    EXPECT_EQ(ps.AttachmentDCBonus(5), BD(t.DCBonus_InfinityAttachments[2]));
    EXPECT_EQ(ps.RIAResearchesDoneBonus(2), BD(t.Bonus_RIA[2]));
    // Covers the same tier on the other paths too: owning one attachment must not turn on the
    // factor of another.
    for (const int other : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(ps.AttachmentDCBonus(other), BD(1)) << other;
}

// Buying.

TEST_F(Perks, APurchaseTakesOnePrismAndKeepsTheEventCount) {
    mm.ChargedPrisms = 3;
    ASSERT_TRUE(ps.Purchase(R1));
    EXPECT_TRUE(mm.Perk_R[1]);
    EXPECT_EQ(mm.ChargedPrisms, 2);
    EXPECT_EQ(ps.TotalPerksOwnedCounter, 1);
    // A purchase turns a prism into a perk, so the sum stays at three: one perk and two prisms.
    EXPECT_EQ(ps.SENumber(), 3);
    EXPECT_EQ(ps.AlphaBonus(), t.R1_1Bonus) << "at once";

    EXPECT_FALSE(ps.Purchase(R1)) << "owned";
    EXPECT_FALSE(ps.Purchase(R3)) << "R2 missing";
    mm.ChargedPrisms = 0;
    // R1 is owned by now, so the missing prism is the only reason left to refuse R2.
    EXPECT_FALSE(ps.Purchase(R2)) << "no prism";
    // One perk and no prism. The sum fell because the test took the prisms away, not because a
    // purchase was refused.
    EXPECT_EQ(ps.SENumber(), 1);
}

TEST_F(Perks, APerkNeedsAnyOneOfItsPredecessors) {
    const struct {
        // The braces that initialise the table keep each list's elements alive as long as the
        // table itself. A list copied out of it would not extend them.
        std::initializer_list<Perk> Owned;
        Perk Tried;
        bool Bought;
    } cases[] = {
        {{B1, B2, B4, B6}, B7, true},       // B6 without B5
        {{O1, O2, O3, O4, O6}, O7, false},  // O7 needs O5 itself
        {{Y1, Y2, Y4, Y6}, Y5, true},       // through Y6, without Y3
        {{G1, G2, G3, G5, G7}, G6, true},   // through G7, without G4
        {{T1, T2, T5, T7}, T6, true},       // through T7, without T3 and T4
        {{L1, L2, L3}, L4, false},          // only after L5
        {{L1, L2, L3, L5}, L4, true},       //
        {{P1, P2}, P4, false},              // P4 follows P3
        {{W1, W2, W3, W4, W6, W8, W9}, W10, true},
    };
    // Each case gets its own game, as perks owned in one case would open the way in another.
    for (const auto& test : cases) {
        TestGame fresh = TestGame::AtLevel(22);
        MM& state = fresh.mm;
        for (const Perk perk : test.Owned) *OwnedFlag(state, perk) = true;
        state.PS->PerksCounterCalc();
        state.ChargedPrisms = 1;
        EXPECT_EQ(state.PS->Purchase(test.Tried), test.Bought) << RowOf(test.Tried).Code;
        // A refusal has to leave the prism where it was.
        EXPECT_EQ(state.ChargedPrisms, test.Bought ? 0 : 1);
    }
}

TEST_F(Perks, BurgundyAndTealWaitForAWhitePerkAndEnoughPerksOwned) {
    Own({W1, W2, W5});
    mm.ChargedPrisms = 1;
    EXPECT_FALSE(ps.Purchase(Bu1)) << "three perks";
    // Infinity levels serve as filler: they raise the total without adding a coloured perk. Three
    // perks and three levels stop one short of the seven Bu1 asks for.
    mm.InfPLvl[2] = 3;
    ps.PerksCounterCalc();
    EXPECT_FALSE(ps.Purchase(Bu1)) << "six";
    mm.InfPLvl[2] = 4;
    ps.PerksCounterCalc();
    EXPECT_TRUE(ps.Purchase(Bu1)) << "seven";

    // With Bu1 bought above, these whites make seven coloured perks, so 22 levels give 29 and 23
    // give the 30 that T1 waits for.
    Own({W3, W4, W7});
    mm.InfPLvl[2] = 22;  // 7 coloured and 22 levels: 29
    ps.PerksCounterCalc();
    mm.ChargedPrisms = 1;
    EXPECT_FALSE(ps.Purchase(T1));
    mm.InfPLvl[2] = 23;
    ps.PerksCounterCalc();
    EXPECT_TRUE(ps.Purchase(T1));
}

TEST_F(Perks, InfinityLevelsTestOnlyTheirOwnRuleAndStopAtWhatTheSaveHolds) {
    mm.ChargedPrisms = 3;
    EXPECT_FALSE(ps.Purchase(INF1)) << "W10 missing";
    EXPECT_TRUE(ps.Purchase(INF2)) << "a prism is all the red one asks";
    EXPECT_EQ(mm.InfPLvl[2], 1);
    // One level bought and two prisms left; the refused INF1 took none.
    EXPECT_EQ(ps.SENumber(), 3);

    // One below the highest level the save can hold, so the next purchase succeeds and the one
    // after it meets the limit.
    mm.InfPLvl[3] = 254;
    EXPECT_TRUE(ps.Purchase(INF3));
    EXPECT_EQ(mm.InfPLvl[3], 255);
    EXPECT_FALSE(ps.Purchase(INF3)) << "a 256th level would not fit";
    EXPECT_EQ(mm.ChargedPrisms, 1);
}

TEST_F(Perks, AnAttachmentWaitsForItsInfinityLevelAndNotForTheOtherTiers) {
    const int needed = static_cast<int>(t.requirement_InfinityAttachments[2]);
    // One level short, to pin the boundary: the refusal keeps both prisms, and only the purchase
    // at the exact level spends one.
    mm.InfPLvl[4] = needed - 1;
    mm.ChargedPrisms = 2;
    EXPECT_FALSE(ps.Purchase(YIA2));
    mm.InfPLvl[4] = needed;
    EXPECT_TRUE(ps.Purchase(YIA2)) << "at the level exactly, without YIA1";
    EXPECT_FALSE(ps.Purchase(YIA2)) << "bought once";
    EXPECT_EQ(mm.ChargedPrisms, 1);
}

TEST_F(Perks, TheSixthRedAndFourthBurgundyPerksShortenTheirAutomationsAtOnce) {
    mm.PItem[1] = true;
    mm.AutoLvl[AutoRow::Research] = mm.AutoLvl[AutoRow::Corvus2] = 1;
    mm.AutomationValue[AutoRow::Research] = mm.AutomationValue[AutoRow::Corvus2] = 5;
    // Sets the timers without the perks, and the two copies below keep those values to measure the
    // cut against.
    mm.Auto->SetAutomationIntervalTimes();
    const double research = mm.Auto->Timer[AutoRow::Research];
    const double funding = mm.Auto->Timer[AutoRow::Corvus2];
    // Nothing here recomputes the intervals by hand, so the shorter timer can only come from the
    // purchase itself. R6 is reached through R4, without R5.
    Buy({R1, R2, R3, R4, R6});
    EXPECT_DOUBLE_EQ(mm.Auto->Timer[AutoRow::Research], research * t.R6_3Bonus);
    Own({W1, W2, W5});
    mm.InfPLvl[2] = 1;
    ps.PerksCounterCalc();
    // Five reds, three whites and one infinity level make nine, past the seven Bu1 needs. Bu4 then
    // follows Bu1 directly.
    Buy({Bu1, Bu4});
    EXPECT_DOUBLE_EQ(mm.Auto->Timer[AutoRow::Corvus2], funding * t.Bu4_4Bonus);
}

TEST_F(Perks, ANewGameTakesEveryPerkAndCountsAgain) {
    mm.InfPLvl[1] = 3;
    mm.ChargedPrisms = 4;
    Own({R1, W1, WIA1});
    // No recount follows in the test, so the reset has to do it, or the counters would still show
    // the old perks.
    mm.RS->HardReset();
    EXPECT_EQ(ps.TotalPerksOwnedCounter, 0);
    // Zero here also proves that the four prisms are gone, since prisms in hand are part of this
    // number.
    EXPECT_EQ(ps.SENumber(), 0);
    EXPECT_FALSE(mm.Perk_R[1]);
}

// The tree, by taps.

struct PerkTree : Perks {
    // Tests that hand out perks with Own do so first and open the tree afterwards, so that it
    // shows the state under test.
    void OpenTree() { mm.MN->Open(Menu::PerkTree); }
};

TEST_F(PerkTree, BuysFromATooltipAndByRapidBuyAndRefusesWhatIsOutOfReach) {
    mm.ChargedPrisms = 3;
    OpenTree();
    EXPECT_TRUE(game.Shows("perks"));
    game.Tap("perks/pad/tree/R1");
    EXPECT_EQ(game.Text("perk/title"), "R1 · Red");
    EXPECT_EQ(game.Text("perk/buy"), "PRISM READY");
    game.Tap("perk/buy");
    EXPECT_TRUE(mm.Perk_R[1]);
    EXPECT_FALSE(game.Shows("perk")) << "a purchase closes the tooltip";

    // With rapid buy on, a tap on a perk buys it at once and no tooltip opens.
    game.Tap("perks/rapid/rapid-buy");
    game.Tap("perks/pad/tree/R2");
    EXPECT_TRUE(mm.Perk_R[2]);
    EXPECT_FALSE(game.Shows("perk"));
    game.Tap("perks/pad/tree/R4");
    EXPECT_FALSE(mm.Perk_R[4]) << "R3 is missing";
    EXPECT_EQ(mm.ChargedPrisms, 1);
    // Two perks and one prism: the refused R4 cost nothing.
    EXPECT_EQ(mm.PS->SENumber(), 3);
}

TEST_F(PerkTree, PathsUncoverAsColouredPerksAreOwnedAndALastPerkWaitsForTheOneBeforeIt) {
    const auto shows = [this](std::string_view code) { return game.Shows("perks/pad/tree/" + std::string(code)); };
    Own({R1});
    OpenTree();
    EXPECT_TRUE(shows("R1") && shows("B1") && shows("W1"));
    EXPECT_FALSE(shows("Y1")) << "yellow at 2";
    EXPECT_FALSE(shows("R7")) << "R6 isn't R7's way in";
    mm.MN->Close(Menu::PerkTree);

    // With R1 this makes eight coloured perks, enough for burgundy's seven and far from teal's
    // thirty.
    Own({B1, W1, W2, W5, Y1, Y2});
    OpenTree();
    EXPECT_TRUE(shows("Y1") && shows("L1") && shows("P1") && shows("G1") && shows("Bu1"));
    EXPECT_FALSE(shows("T1")) << "teal at 30";
    EXPECT_FALSE(shows("Y7"));
    mm.MN->Close(Menu::PerkTree);

    Own({Y4, Y6});
    OpenTree();
    EXPECT_TRUE(shows("Y7"));
    EXPECT_FALSE(shows("INF1"));
}

TEST_F(PerkTree, TheTooltipSaysWhetherAPrismIsReadyAndCoversWhatIsOutOfReach) {
    OpenTree();
    game.Tap("perks/pad/tree/R2");
    EXPECT_EQ(game.Text("perk/buy"), "PRISM NOT READY");
    EXPECT_EQ(game.Find<Image>("perk/buy").Tint(), Color::Rgb(0x4F4F4F)) << "darker than a buy button";
    EXPECT_TRUE(game.Shows("perk/unavailable")) << "R1 missing";
    game.Tap("perk/cancel");
    mm.MN->Close(Menu::PerkTree);

    // Both conditions turn round: a prism is in hand and R2 is owned. The buy text follows the
    // prism alone, while ownership has a mark of its own.
    mm.ChargedPrisms = 1;
    Own({R1, R2});
    OpenTree();
    game.Tap("perks/pad/tree/R2");
    EXPECT_EQ(game.Text("perk/buy"), "PRISM READY") << "owned or not";
    EXPECT_EQ(game.Find<Image>("perk/buy").Tint(), Color::Rgb(0xFFFFFF));
    EXPECT_TRUE(game.Shows("perk/owned"));
    EXPECT_FALSE(game.Shows("perk/unavailable"));
}

TEST_F(PerkTree, ThePurchaseLightsItsLineAndTheStaticLineComesAtTheNextOpening) {
    mm.ChargedPrisms = 1;
    Own({R1});
    OpenTree();
    game.Tap("perks/pad/tree/R2");
    game.Tap("perk/buy");
    // Each link has two nodes, one lit by the purchase and one for the standing line. They are
    // checked apart because they appear at different times.
    EXPECT_TRUE(game.Shows("perks/pad/tree/lit-R1-R2"));
    EXPECT_FALSE(game.Shows("perks/pad/tree/line-R1-R2"));
    mm.MN->Close(Menu::PerkTree);
    OpenTree();
    EXPECT_TRUE(game.Shows("perks/pad/tree/line-R1-R2"));
}

// A respec puts the tree as a new singularity has it at once, whatever shows over it: the paths the perks had
// uncovered covered again, and no line between perks no longer owned.
TEST_F(PerkTree, ARespecCoversThePathsAndDropsTheLinesAtOnce) {
    // The return type is spelled out so that the lambda hands back the node itself; plain
    // deduction would drop the reference. Reading the node's own state, and not Shows, keeps the
    // result independent of what lies over the tree.
    const auto standing = [this](std::string_view part) -> const Node& {
        return game.Find("perks/pad/tree/" + std::string(part));
    };
    Own({R1, R2, B1});
    OpenTree();
    // Without these two checks the later ones could pass on a tree that had never uncovered yellow
    // or drawn the line.
    ASSERT_TRUE(game.Shows("perks/pad/tree/Y1"));
    ASSERT_TRUE(game.Shows("perks/pad/tree/line-R1-R2"));

    mm.Sing->RespecPerksButton();
    ASSERT_FALSE(mm.Perk_R[1]);
    // A path is covered through the parent of its perks, so the parent's state is what has to be
    // read.
    EXPECT_FALSE(standing("Y1").Parent()->IsActive()) << "yellow waits for two perks again";
    EXPECT_TRUE(standing("R1").Parent()->IsActive());
    EXPECT_FALSE(standing("line-R1-R2").IsActive());
}

// A purchase lights the line into the perk from the perk before it, and the links it closes with perks beyond; a few
// light whichever way the player came to the perk bought.
TEST_F(PerkTree, APurchaseLightsSomeLinesWhetherOrNotTheirOtherEndIsOwned) {
    struct Case {
        std::vector<Perk> Owned;
        Perk Bought;
        std::vector<std::pair<std::string, bool>> Lines;
    };
    // These seven go into every case so that the path tapped is uncovered. The smallest case, Y1,
    // Y2 and Y4, then holds ten coloured perks.
    const std::vector<Perk> reds = {R1, R2, R3, R4, R5, R6, R7};
    // Takes the list by value, so the reds are added to a copy.
    const auto with = [&](std::vector<Perk> perks) {
        perks.insert(perks.end(), reds.begin(), reds.end());
        return perks;
    };
    // The first two rows belong together: reached through B5, B7 lights both links into it;
    // reached through B6, it lights B6-B7 alone. So B6-B7 lights either way, and B5-B7 only with
    // B5 owned.
    const Case cases[] = {
        {with({B1, B2, B4, B5}), B7, {{"B5-B7", true}, {"B6-B7", true}}},
        {with({B1, B2, B4, B6}), B7, {{"B5-B7", false}, {"B6-B7", true}}},
        {with({Y1, Y2, Y4}), Y6, {{"Y6-Y4", true}, {"Y6-Y5", true}}},
        {with({L1, L2, L3, L6}), L7, {{"L5-L7", false}, {"L6-L7", true}}},
        {with({L1, L2, L3, L5}), L7, {{"L5-L7", true}, {"L6-L7", true}}},
        {with({G1, G2, G3, G5}), G7, {{"G7-G5", true}, {"G7-G6", false}}},
        // A perk with a way in from before and one from after lights the first, whichever way it came, and
        // leaves the links after it to the perk beyond: B6's to B7, Y4's to Y6, G6's to G7.
        {with({B1, B2, B4, B5, B7}), B6, {{"B4-B6", true}, {"B6-B7", false}}},
        {with({Y1, Y3, Y5, Y6}), Y4, {{"Y2-Y4", true}, {"Y6-Y4", false}}},
        {with({G1, G2, G4, G6, G7}), G5, {{"G3-G5", true}, {"G7-G5", true}}},
        {with({G1, G2, G3, G5, G7}), G6, {{"G4-G6", true}, {"G7-G6", false}}},
    };
    for (const Case& test : cases) {
        TestGame fresh = TestGame::AtLevel(22);
        MM& state = fresh.mm;
        for (const Perk perk : test.Owned) *OwnedFlag(state, perk) = true;
        state.PS->PerksCounterCalc();
        state.ChargedPrisms = 1;
        state.MN->Open(Menu::PerkTree);
        fresh.Tap("perks/pad/tree/" + std::string(RowOf(test.Bought).Code));
        fresh.Tap("perk/buy");
        // Stops the test here, because after a failed purchase the lines expected to stay dark
        // would pass for the wrong reason.
        ASSERT_TRUE(Owns(state, test.Bought)) << RowOf(test.Bought).Code;
        for (const auto& [line, lit] : test.Lines)
            EXPECT_EQ(fresh.Shows("perks/pad/tree/lit-" + line), lit) << RowOf(test.Bought).Code << " " << line;
    }
}

// R6's cut of 0.5 reads as a whole percent; B5's line chains B4's bonus per cool scientist into its own.
TEST_F(PerkTree, TooltipsPutTheirTuningInAsPlainNumbers) {
    OpenTree();
    // No perk is owned in this test: a tooltip opens for a perk that is still out of reach.
    game.Tap("perks/pad/tree/R6");
    EXPECT_EQ(game.Text("perk/bonus-3"), "-50% TO RESEARCH AUTOMATION INTERVAL TIMES");
    game.Tap("perk/cancel");
    game.Tap("perks/pad/tree/B5");
    EXPECT_EQ(game.Text("perk/bonus-3"),
              "COOL SCIENTISTS GIVE +10% BONUS PER COOL SCIENTIST (+110% BONUS PER CS -> 120% BONUS PER CS)");
}

}  // namespace
}  // namespace orvak
