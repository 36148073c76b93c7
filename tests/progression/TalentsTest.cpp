/*
 * Exercises both talent trees: what opens a talent, what its buttons buy, the bonuses it gives and
 * how a respec returns the points. The fixture writes levels straight into the state with Own and
 * then sets the unspent points and opens the page with OpenWith. That order matters, because the
 * points still to spend depend on those already spent. A respec runs in two steps: the page only
 * records the request, and RespecIfRequested carries it out later.
 */
#include <array>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "singularity/PerksSingularity.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

class Talents : public testing::Test {
protected:
    using Levels = std::vector<std::pair<int /*talent*/, int>>;

    // Replaces the whole tree and leaves the other as it is, so calls for PP and IC add up. A
    // number listed twice keeps its last level. The spent points are counted again from the state,
    // so they always match the levels written.
    void Own(Tree tree, const Levels& levels) {
        auto& owned = tree == Tree::PP ? mm.PPLVL : mm.ICLVL;
        owned = {};
        for (const auto& [number, level] : levels) owned[number] = level;
        mm.LevelPointsSpent = mm.TT->CurrentProgress_All();
    }

    // Leaves exactly the given number of points to spend by moving S_LP_Level by the difference:
    // with 12 unspent and 5 wanted it goes down by 7. The claim comes before the sum because it
    // opens the talents and can change the points. A page that is already open is closed and
    // opened again, so that it shows the new state.
    void OpenWith(int unspent) {
        mm.MainScreenTalents = true;
        mm.PM->Claim({50});
        mm.S_LP_Level += unspent - mm.PM->LevelPointsUnspent();
        if (game.Shows("talents")) game.Tap("talents/close");
        game.Tap("main/talents");
    }

    TestGame game = TestGame::AtLevel(100);
    MM& mm = game.mm;
};

TEST_F(Talents, ACoverKeepsATalentShutUntilWhatComesBeforeItIsBought) {
    using enum Tree;
    // Each rule has levels that fall just short and levels that are just enough. IC 7 appears
    // twice because either neighbour opens it, 6 or 8, once it is at level 5.
    const struct {
        Tree In;
        int Number;
        Levels NotEnough, Enough;
    } rules[] = {
        {PP, 3, {{1, 4}, {2, 5}}, {{1, 5}}},
        {PP, 5, {{2, 5}, {3, 5}}, {{4, 5}}},
        {PP, 6, {{3, 5}, {5, 5}, {7, 4}}, {{7, 5}}},
        {PP, 9, {{6, 5}, {8, 2}}, {{7, 5}}},
        {PP, 10, {{7, 5}}, {{9, 1}}},
        {PP, 11, {{13, 1}}, {{12, 1}}},
        {PP, 14, {{10, 50}, {11, 9}}, {{11, 10}}},
        {IC, 4, {{1, 5}, {2, 5}, {3, 2}}, {{7, 5}}},
        {IC, 7, {{4, 1}, {6, 4}}, {{6, 5}}},
        {IC, 7, {{8, 4}}, {{8, 5}}},
        {IC, 9, {{6, 5}, {8, 5}}, {{7, 5}}},
    };
    for (const auto& rule : rules) {
        const std::string tree = rule.In == PP ? "pp" : "ic";
        for (const Levels* levels : {&rule.NotEnough, &rule.Enough}) {
            Own(rule.In, *levels);
            // Far more than the levels add up to, so that the requirement on spent points is met
            // and only the talents before it decide. It has to follow Own, which would count the
            // points again.
            mm.LevelPointsSpent = 500;
            OpenWith(100);
            game.Tap("talents/tabs/" + tree);
            game.Tap("talents/" + tree + std::to_string(rule.Number));
            EXPECT_EQ(game.CanTap("talent/buy"), levels == &rule.Enough) << tree << rule.Number;
            if (levels == &rule.NotEnough) {
                EXPECT_FALSE(game.CanTap("talent/buy-many"));
            }
            game.Back();
        }
    }
}

TEST_F(Talents, PointsSpentInEitherTreeCountTowardsARequirement) {
    // Ten points are spent and pp5 asks for 15. Five levels of ic1 supply the missing five, and
    // the sixth unspent point buys pp5.
    Own(Tree::PP, {{2, 5}, {4, 5}});
    OpenWith(6);
    game.Tap("talents/pp5");
    EXPECT_EQ(game.Text("talent/lock"), "Spend at least (15) LP &\nmax out previous Talent");
    EXPECT_FALSE(game.CanTap("talent/buy"));
    game.Back();

    game.Tap("talents/tabs/ic");
    game.Tap("talents/ic1");
    game.Tap("talent/buy-many");
    EXPECT_FALSE(game.Shows("talent")) << "the tooltip closes on a finished talent";
    game.Tap("talents/tabs/pp");
    game.Tap("talents/pp5");
    game.Tap("talent/buy");
    EXPECT_EQ(game.Text("talents/pp5/level"), "1 / 5");
    // The progress counts the PP tree alone, 10 + 1, although the points in IC helped to open the
    // talent.
    EXPECT_EQ(game.Text("talents/progress"), "11 of 353");
    EXPECT_EQ(mm.PM->LevelPointsUnspent(), 0);
}

TEST_F(Talents, AButtonBuysAllItOffersOrNothing) {
    // Talent 1 ends at 5 and 10 at 100, while 13 ends at 5 and costs 10 points a level. At 91 the
    // ten levels on offer no longer fit, so nothing is bought even with 50 points; at 90 they do.
    // Talent 13 at level 2 needs 30 points for its last three levels, and 29 buy none.
    const struct {
        int Number, Level, Unspent;
        const char* Button;
        int Gains, Costs;
    } presses[] = {
        {1, 3, 1, "buy-many", 0, 0},    {1, 3, 2, "buy-many", 2, 2},      {1, 5, 9, "buy", 0, 0},
        {10, 91, 50, "buy-many", 0, 0}, {10, 90, 10, "buy-many", 10, 10}, {13, 0, 9, "buy", 0, 0},
        {13, 0, 10, "buy", 1, 10},      {13, 2, 29, "buy-many", 0, 0},    {13, 2, 30, "buy-many", 3, 30},
    };
    for (const auto& press : presses) {
        // Talents 10 and 11 are filled up to open what follows them. The pressed talent comes last
        // so that its own level replaces the 100 when it is 10 itself.
        Own(Tree::PP, {{10, 100}, {11, 100}, {press.Number, press.Level}});
        OpenWith(press.Unspent);
        game.Tap("talents/pp" + std::to_string(press.Number));
        const std::string button = std::string("talent/") + press.Button;
        EXPECT_EQ(game.CanTap(button), press.Gains > 0) << press.Number << " at " << press.Level;
        EXPECT_EQ(game.Find<Image>(button).Tint(), press.Gains > 0 ? theme::Affordable : theme::Unaffordable);
        if (game.CanTap(button)) game.Tap(button);
        EXPECT_EQ(mm.PPLVL[press.Number], press.Level + press.Gains);
        EXPECT_EQ(mm.PM->LevelPointsUnspent(), press.Unspent - press.Costs);
        // A finished talent has already closed its tooltip, and another press of Back would leave
        // the talents page.
        if (game.Shows("talent")) game.Back();
    }
}

TEST_F(Talents, TheDotWaitsForFivePointsToSpend) {
    EXPECT_FALSE(game.Shows("main/player/points")) << "there are points, but no talents yet";
    OpenWith(5);
    EXPECT_TRUE(game.Find("main/player/points").IsActive());
    game.Tap("talents/pp1");
    // Leaves four points, one too few for the dot.
    game.Tap("talent/buy");
    EXPECT_FALSE(game.Find("main/player/points").IsActive());
}

TEST_F(Talents, BonusesAreNeutralUntilBoughtAndThenFollowTheirFoundations) {
    const TalentTrees& talents = *mm.TT;
    mm.Sol_Amt = BD(1, 400);
    // Two times 5,000 make up the 10,000 in the power below.
    mm.A_SRLevel() = mm.J_Var1Level() = 5000;
    mm.E_BRLevel() = 777;
    // Without levels a bonus must change nothing, whatever the amounts behind it: 0 where it is
    // added and 1 where it multiplies.
    EXPECT_EQ(talents.PPBonus(1, 1).ToBD(), 0);
    EXPECT_EQ(talents.PPBonus(6, 1).ToBD(), 1);
    EXPECT_EQ(talents.ICBonus(2, 2).ToBD(), 0);

    Own(Tree::PP, {{1, 3}, {13, 1}});
    Own(Tree::IC, {{4, 1}, {7, 2}, {10, 4}, {11, 3}});
    EXPECT_EQ(talents.PPBonus(1, 1).ToDouble(), 0.5 * 3 * 100);
    EXPECT_NEAR(talents.PPBonus(6, 1).ToDouble(), 2.71815, 1e-5);  // 1.0001 ^ 10,000
    EXPECT_THAT(talents.ICBonus(2, 2).ToBD(), IsAbout(BD(6, 390)));
    EXPECT_EQ(talents.ICBonus(5, 2).ToDouble(), 1) << "a divider is never 0";

    mm.PS->ColoredPerksOwned = 20;
    mm.PS->BluePerks = mm.PS->OrangePerks = mm.PS->LimePerks = 3;
    EXPECT_EQ(talents.ICBonus(5, 2).ToDouble(), 3 * 20);
    EXPECT_DOUBLE_EQ(talents.IC5_2Bonus2(), 3);
    EXPECT_EQ(talents.ICBonus(3, 2).ToDouble(), 2 * 6);
    EXPECT_DOUBLE_EQ(talents.ICBonus(5, 1).ToDouble(), 40);
    // The perk raises the 40 of the line before to 400 and brings in a factor of its own.
    mm.Perk_G[5] = true;
    EXPECT_DOUBLE_EQ(talents.ICBonus(5, 1).ToDouble(), 400 * mm.PS->GREEN5_3());
}

TEST_F(Talents, ARespecRefundsEveryTalentWhicheverRowsAreChosen) {
    mm.MELVL[13] = 3;
    Own(Tree::PP, {{9, 1}, {10, 100}, {13, 5}});
    // The talents cost 1 + 100 + 5 * 10 = 151. The three levels of MELVL[13] count as spent too,
    // at 5, 6 and 7 points, which makes 169.
    EXPECT_EQ(mm.LevelPointsSpent, 151 + 5 + 6 + 7);
    OpenWith(0);
    game.Tap("talents/refund");
    EXPECT_EQ(game.Text("talent-refund/to-refund"), "151");
    // Row 6 holds talent 13 alone, so 50 points would return and 101 + 18 = 119 stay spent.
    game.Tap("talent-refund/pp/row-6");
    EXPECT_EQ(game.Text("talent-refund/to-refund"), "50");
    EXPECT_EQ(game.Text("talent-refund/still-spent"), "PP: 101   IC: 0   Total: 119");
    // Nothing has been requested yet, so the talents must stay as they are.
    mm.TT->RespecIfRequested();
    EXPECT_EQ(mm.PPLVL[13], 5);

    game.Tap("talent-refund/respec");
    game.Back();
    game.Back();
    mm.TT->RespecIfRequested();
    EXPECT_EQ(mm.TT->CurrentProgress_All(), 0);
    // All 169 points are back, not just the 50 of the chosen row, including the 18 spent outside
    // the two trees.
    EXPECT_EQ(game.Text("talents/amount"), "169");
    EXPECT_TRUE(game.CanTap("talents/pp1"));
    EXPECT_TRUE(mm.LPRefund_PP_All && mm.LPRefund_PP_R6 && !mm.RespecTalents) << "All is set beside the row chosen";
}

TEST_F(Talents, EveryChoiceOfRowsEndsInAWholeRespec) {
    for (const std::string pp : {"all-rows", "rows-4-6", "row-6", "nothing"}) {
        for (const std::string ic : {"all-rows", "nothing"}) {
            SCOPED_TRACE(pp + " and " + ic);
            // The levels are written anew in each round, since the respec of the round before has
            // cleared them.
            mm.MELVL[16] = 2;
            Own(Tree::PP, {{1, 5}, {2, 5}, {4, 5}, {7, 5}, {9, 1}, {10, 100}, {13, 5}});
            Own(Tree::IC, {{1, 5}, {3, 2}});
            OpenWith(0);
            game.Tap("talents/refund");
            game.Tap("talent-refund/pp/" + pp);
            game.Tap("talent-refund/ic/" + ic);
            game.Tap("talent-refund/respec");
            ASSERT_TRUE(mm.RespecTalents);
            game.Back();

            mm.TT->RespecIfRequested();
            // Neither term can be negative here, so a sum of 0 means that both are 0.
            EXPECT_EQ(mm.TT->CurrentProgress_All() + mm.LevelPointsSpent, 0);
            EXPECT_EQ(game.Text("talents/amount"), "189") << "171 + 7 + 2 * 11 / 2";
            EXPECT_TRUE(mm.LPRefund_PP_All) << "All is set";
            EXPECT_EQ((std::array{mm.LPRefund_PP_R4to6, mm.LPRefund_PP_R6, mm.LPRefund_PP_None}),
                      (std::array{pp == "rows-4-6", pp == "row-6", pp == "nothing"}))
                << "and the choice beside it stays";
            EXPECT_EQ(mm.LPRefund_IC_All, ic == "all-rows") << "the other tree keeps its choice";
        }
    }
}

TEST_F(Talents, AChoiceThatStrandsAKeptTalentCancelsAndBlocksTheRespec) {
    // PP holds 10 + 10 = 20 points and IC 130. Keeping PP while IC is refunded would leave talent
    // 13 standing on 20 spent points instead of 150, so the request already made has to be
    // withdrawn.
    Own(Tree::PP, {{10, 10}, {13, 1}});
    Own(Tree::IC, {{10, 100}, {11, 30}});
    OpenWith(0);
    game.Tap("talents/refund");
    game.Tap("talent-refund/respec");
    game.Tap("talent-refund/pp/nothing");
    EXPECT_FALSE(mm.RespecTalents || game.CanTap("talent-refund/respec"));
    game.Tap("talent-refund/ic/nothing");
    EXPECT_TRUE(game.CanTap("talent-refund/respec")) << "150 points stay spent, just enough for row 6";
}

TEST_F(Talents, TheSummaryShowsAnImportedNamePlain) {
    mm.Username = "<color=red>Zed";
    OpenWith(0);
    game.Tap("talents/summary");
    EXPECT_EQ(game.Text("talent-summary/name"), "<color=red>Zed");
}

TEST_F(Talents, AnOldSaveIsRefundedOnceAndStartsWithNoLoadout) {
    Own(Tree::PP, {{1, 5}});
    // With its flag set the save has had its refund, and the check leaves the talents alone. Only
    // clearing the flag brings the refund about.
    mm.TT->CheckEverything();
    EXPECT_EQ(mm.PPLVL[1], 5);
    mm.OneTimeTalentRespec2 = false;
    mm.TT->CheckEverything();
    EXPECT_EQ(mm.PPLVL[1] + mm.LevelPointsSpent, 0);

    EXPECT_EQ(mm.currentTalentLoadout, NoLoadout);
    // A refresh must not take back a loadout the player has chosen.
    mm.currentPerkLoadout = 2;
    game.Refresh();
    EXPECT_EQ(mm.currentPerkLoadout, 2);
}

}  // namespace
}  // namespace orvak
