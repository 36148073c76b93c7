#include <gmock/gmock.h>

#include "bot/Appraiser.h"
#include "harness/TestGame.h"
#include "ouroboros/OuroborosBase.h"
#include "ui/BuyLines.h"

namespace orvak {
namespace {

// A share's bonuses reach the income only when the game works its bonuses out again, after the share is bought: the
// hidden game must count them all the same, every particle's base and the buyers' together, or the bot would never
// find a share worth its Cash.
TEST(Appraiser, ASharePaysItsBonusesBasesOnTheIncome) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    GameState state(game.mm.State());
    state.OuroborosP = true;
    state.SharesBought = 3;
    const std::deque<BuyLine>& lines = game.mm.Lines->All();
    const auto share = std::ranges::find_if(lines, [&](const BuyLine& line) {
        return line.Group == Tints::Ouroboros && line.Currency == &game.mm.Cash_Amt;
    });
    ASSERT_NE(share, lines.end());

    Appraiser appraiser;
    const double before = appraiser.Income(state);
    ASSERT_GT(before, 0);
    const double after = appraiser.IncomeAfterBuying(state, static_cast<std::size_t>(share - lines.begin()));
    const ShareTuning& tuning = game.mm.OB->Tuning();
    EXPECT_NEAR(after / before, (tuning.BonusExponent[1] * tuning.BonusExponent[3]).ToDouble(), 1e-9);
}

// The appraiser keeps the figures of the state it was last asked about. Asked again after a purchase tried on that
// state, or about another state and back, it must give what a fresh load of each gives.
TEST(Appraiser, WhatItKeepsIsWhatAFreshLoadGives) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    const GameState at = game.mm.State();
    GameState faster = at;
    faster.A_SRLevel() += 10;
    const double income = Appraiser().Income(at), fasterIncome = Appraiser().Income(faster);
    const double output = Appraiser().Output(at, Particle::Alpha);
    ASSERT_GT(income, 0);
    ASSERT_NE(fasterIncome, income);

    Appraiser kept;
    EXPECT_EQ(kept.Income(at), income);
    kept.IncomeAfterBuying(at, 0);
    EXPECT_EQ(kept.Output(at, Particle::Alpha), output);
    EXPECT_EQ(kept.Income(at), income);
    EXPECT_EQ(kept.Income(faster), fasterIncome);
    EXPECT_EQ(kept.Output(at, Particle::Alpha), output);
    EXPECT_THAT(kept.IncomesAsLoaded(std::vector{faster, at, faster}),
                testing::ElementsAre(fasterIncome, income, fasterIncome));
}

// Far into a universe a reset pays so many cubes that the first milestones' few cubes don't show in what is left: a
// plan that told a purchase by the cubes it took would buy none of them, and every reset after would buy none either.
TEST(Appraiser, AResetBuysMilestonesWhoseCubesDoNotShow) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    GameState state(game.mm.State());
    for (int milestone = 1; milestone <= 90; ++milestone) state.DCUP[milestone] = false;
    state.DCMsPurchased = 0;
    state.DC_Amt = BD(1, 20);

    const Appraiser::ResetPlan plan = Appraiser().AfterReset(state);
    const std::deque<BuyLine>& lines = game.mm.Lines->All();
    ASSERT_FALSE(plan.Buys.empty());
    EXPECT_EQ(lines[plan.Buys.front()].Button->Path(), "data-cubes/tier-1/milestone-1/buy");
    // 4 × 5^(m - 1) cubes for milestone m: the 1e20 pay for the first 27, with what the cheapest left.
    const auto milestones =
        std::ranges::count_if(plan.Buys, [&](std::size_t line) { return lines[line].Group == Tints::DCMilestones; });
    EXPECT_GE(milestones, 27);
}

}  // namespace
}  // namespace orvak
