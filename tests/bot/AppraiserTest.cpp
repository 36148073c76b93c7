#include <gmock/gmock.h>

#include "bot/Appraiser.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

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

}  // namespace
}  // namespace orvak
