#include <gmock/gmock.h>

#include "bot/Appraiser.h"
#include "harness/Saves.h"
#include "harness/TestGame.h"
#include "ouroboros/OuroborosBase.h"
#include "particles/Producer.h"
#include "save/SaveFiles.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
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

// A state asked about again is put back as it was loaded, and only its bonuses and outputs are worked out anew. Each
// purchase tried after another on the one game, on a state with Beta, its laboratory and every later particle's lines
// on offer, must pay what it pays on a game that loaded the state for it alone.
TEST(Appraiser, APurchaseTriedAfterAnotherPaysWhatItPaysAlone) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    GameState state(game.mm.State());
    state.Unlocked[Particle::Beta] = true;
    state.LabP = true;
    state.Cash_Amt = BD(1, 30);
    const std::deque<BuyLine>& lines = game.mm.Lines->All();
    std::vector<std::size_t> tried;
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (lines[line].Currency == &game.mm.Cash_Amt && !lines[line].Owned()) tried.push_back(line);
    ASSERT_GE(tried.size(), 8u);

    // Another state asked about in between, a new game with Cash of its own, makes the other appraiser load the state
    // whole for each line.
    Appraiser inTurn, whole;
    const double before = inTurn.Income(state);
    std::vector<double> alone;
    for (const std::size_t line : tried) {
        GameState between;
        between.Cash_Amt = static_cast<double>(line + 1);
        whole.Income(between);
        alone.push_back(whole.IncomeAfterBuying(state, line));
        EXPECT_EQ(inTurn.IncomeAfterBuying(state, line), alone.back()) << lines[line].Button->Path();
    }
    EXPECT_EQ(inTurn.Income(state), before);
    // The same asked as a batch.
    EXPECT_EQ(inTurn.IncomesAfterBuying(state, tried), alone);
    // Not a state where nothing pays: most levels raise the income.
    EXPECT_GT(std::ranges::count_if(alone, [&](double income) { return income > before; }), 4);
}

// A state asked about again is put back with what its load worked out of it, the managers' bonuses, outputs and
// counts, and nothing is worked out again. Every line tried in turn on a game early on and on a veteran's, where every
// layer is open, must leave the state put back and each of those fields as the recomputation makes them, and pay what
// it pays where the recomputation runs at every put-back.
TEST(Appraiser, WhatItPutsBackIsWhatTheRecomputationGives) {
    TestGame early = TestGame::AtLevel(12);
    early.Run(60s);
    GameState atTwelve(early.mm.State());
    atTwelve.Unlocked[Particle::Beta] = true;
    atTwelve.LabP = true;
    FakePlatform machine;
    machine.Files[std::string(MainFile)] = OpenGameSave(machine.Clock);
    TestGame veteran(std::move(machine));
    veteran.PassTitle();

    for (const GameState& state : {atTwelve, GameState(veteran.mm.State())}) {
        std::vector<std::size_t> tried;
        const std::deque<BuyLine>& lines = early.mm.Lines->All();
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (lines[line].Group != Tints::Ouroboros) tried.push_back(line);
        Appraiser putBack, recomputed;
        recomputed.CheckEachPutBack();
        std::vector<double> incomes;
        ASSERT_NO_THROW(incomes = recomputed.IncomesAfterBuying(state, tried)) << state.PlayerLevel;
        EXPECT_EQ(putBack.IncomesAfterBuying(state, tried), incomes) << state.PlayerLevel;
        // Not a state where nothing pays.
        EXPECT_GT(std::ranges::count_if(incomes, [&](double income) { return income > putBack.Income(state); }), 8)
            << state.PlayerLevel;
    }
}

// A shop's level, made in the state as the load left it and worked out as its bonuses and outputs, must pay what a
// load of the state with that level pays: the token shop's output lines and the crystal shop's.
TEST(Appraiser, AShopsLevelPaysWhatALoadOfItPays) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    const GameState state(game.mm.State());
    std::vector<Appraiser::Change> changes;
    for (int index = 0; index < PerTokenOutput<int>::Count; ++index) {
        const TokenOutputLine& row = game.mm.TokenShop->Line(static_cast<TokenOutput>(index));
        changes.push_back([level = row.Tier1](GameState& after) { level.In(after) += 10; });
    }
    for (const Particle particle : {Particle::Alpha, Particle::Beta})
        changes.push_back(
            [&line = game.mm.PU->Line(OutLine(particle))](GameState& after) { line.Level.In(after) += 5; });
    std::vector<GameState> states;
    for (const Appraiser::Change& change : changes) change(states.emplace_back(state));

    Appraiser appraiser;
    const double before = appraiser.Income(state);
    const std::vector<double> made = appraiser.IncomesWith(state, changes);
    EXPECT_EQ(made, Appraiser().IncomesAsLoaded(states));
    EXPECT_EQ(appraiser.Income(state), before);
    // Cash's line and Alpha's raise the income at least.
    EXPECT_GT(std::ranges::count_if(made, [&](double income) { return income > before; }), 1);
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

// A particle's output after one of its levels is read from the load that weighs the level's income; where a purchase
// leaves the two apart (a facility's line, paid in a particle's resource), it is loaded on its own. Either way it must
// be what Output gives, level by level, in a batch of eight or more as alone.
TEST(Appraiser, AnOutputReadWithTheIncomeIsWhatOutputGives) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    GameState state(game.mm.State());
    state.Unlocked[Particle::Beta] = true;
    state.LabP = true;
    const std::deque<BuyLine>& lines = game.mm.Lines->All();
    const auto indexOf = [&](const BuyLine& line) {
        return static_cast<std::size_t>(std::ranges::find(lines, &line, [](const BuyLine& each) { return &each; })
                                        - lines.begin());
    };
    std::vector<std::size_t> tried;
    std::vector<std::optional<Particle>> outputsOf;
    for (const Particle particle : {Particle::Alpha, Particle::Beta})
        for (int stat = 0; stat < StatCount[particle]; ++stat) {
            tried.push_back(indexOf(game.mm.Producers[particle]->Line(stat)));
            outputsOf.push_back(particle == Particle::Beta ? std::optional(particle) : std::nullopt);
        }
    const auto lab = std::ranges::find_if(lines, [&](const BuyLine& line) {
        return line.Group == Tints::Facilities && line.Currency == &game.mm.Amt[Particle::Beta];
    });
    ASSERT_NE(lab, lines.end());
    tried.push_back(indexOf(*lab));
    outputsOf.push_back(Particle::Beta);
    ASSERT_GE(tried.size(), 8u);

    const std::vector<Appraiser::AfterBuying> after = Appraiser().AfterBuyingEach(state, tried, outputsOf);
    ASSERT_EQ(after.size(), tried.size());
    for (std::size_t i = 0; i < tried.size(); ++i) {
        EXPECT_EQ(after[i].Income, Appraiser().IncomeAfterBuying(state, tried[i])) << i;
        ASSERT_EQ(after[i].Output.has_value(), outputsOf[i].has_value()) << i;
        if (outputsOf[i]) {
            EXPECT_EQ(*after[i].Output, Appraiser().Output(state, *outputsOf[i], tried[i])) << i;
        }
    }
    // Not zeros alone: Beta's levels make Goo.
    EXPECT_TRUE(std::ranges::any_of(after, [](const Appraiser::AfterBuying& each) { return each.Output > 0.0; }));
}

}  // namespace
}  // namespace orvak
