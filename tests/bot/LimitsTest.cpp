#include <algorithm>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "bot/Limits.h"
#include "harness/TestGame.h"
#include "kit/Buttons.h"
#include "ui/BuyLines.h"

namespace orvak {

void PrintTo(const Runaway& breach, std::ostream* out) {
    *out << breach.What << ' ' << breach.Value;
}

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Also with what the game itself keeps below zero: a reset's countdown stops at -3, and a loadout of -1 is none.
TEST(Limits, AGameUnderWayIsWithinThemAll) {
    TestGame game = TestGame::AtLevel(12);
    game.Run(60s);
    game.mm.ResetTimer = -3;
    game.mm.currentPerkLoadout = -1;
    EXPECT_THAT(Runaways(game.mm), IsEmpty());
}

struct Breach {
    const char* Kind;
    std::function<void(GameState&)> Poke;
    Runaway Found;
};

TEST(Limits, EachKindOfBreachIsFoundAndNamed) {
    const Breach breaches[] = {
        {"an infinite amount", [](GameState& s) { s.Cash_Amt = BD::PositiveInfinity; }, {"K0.a (CashAmount)", "inf"}},
        {"an amount whose exponent outgrows its slot",
         [](GameState& s) { s.DC_Amt = BD(2, 3'000'000'000); },
         {"J1.a (DataCubesAmount)", "2e3000000000"}},
        {"a double that isn't a number",
         [](GameState& s) { s.Tokens = std::nan(""); },
         {"Y0.b (AdTokensAmount)", "nan"}},
        {"a level beyond its bits",
         [](GameState& s) { s.AutoLvl[AutoRow::Sales] = 16; },
         {"B3.y bits 0-3 (AutoSales)", "16"}},
        {"a level that wrapped",
         [](GameState& s) { s.StatLevel[Particle::Alpha][0] = -2'147'483'000; },
         {"U4.c (AlphaSpawnRateLevelAmount)", "-2147483000"}},
        {"a count stopped at its limit",
         [](GameState& s) { s.EgeAPTradesDone = std::numeric_limits<std::int64_t>::max(); },
         {"L0.a (APLevelAmount)", "9223372036854775807"}},
    };
    for (const Breach& breach : breaches) {
        GameState state;
        breach.Poke(state);
        EXPECT_THAT(Runaways(state), ElementsAre(breach.Found)) << breach.Kind;
    }
}

// A cost divider of 1.11 to the level, as a double, is infinite from level 6,800 on, and the price it divides is 0.
TEST(Limits, APriceOfNothingIsFoundOnItsButton) {
    TestGame game = TestGame::AtLevel(12);
    game.mm.Cost_Level[Particle::Alpha] = 10'000;
    EXPECT_THAT(Runaways(game.mm), Contains(Runaway{"main/alpha/spawn-rate/buy", "0"}));
}

// After a Singularity Event the later particles are locked again, and a line whose price a divider took to nothing
// lies behind the lock: nobody is offered it until the particle opens.
TEST(Limits, APriceOfNothingBehindALockedParticleIsOnOfferToNobody) {
    TestGame game = TestGame::AtLevel(12);
    ASSERT_FALSE(game.mm.Unlocked[Particle::Fenix]);
    game.mm.Cost_Level[Particle::Fenix] = 10'000;
    const Runaway fenix{"main/fenix/spawn-rate/buy", "0"};
    EXPECT_THAT(Runaways(game.mm), Not(Contains(fenix)));
    game.mm.Unlocked[Particle::Fenix] = true;
    EXPECT_THAT(Runaways(game.mm), Contains(fenix));
}

// The rules hide a row they don't offer, as the City's for a particle whose perk isn't owned; a menu merely closed
// hides its rows too, and they stay on offer.
TEST(Limits, ARowTheRulesHideIsNotOnOfferWhereOneInAClosedMenuIs) {
    TestGame game = TestGame::AtLevel(12);
    game.mm.Unlocked[Particle::Beta] = true;  // whose Goo pays the scientists
    const auto& lines = game.mm.Lines->All();
    const auto line = std::ranges::find_if(
        lines, [](const BuyLine& line) { return line.Button && line.Button->Path() == "lab/scientists/buy"; });
    ASSERT_NE(line, lines.end());
    EXPECT_TRUE(OnOffer(game.mm, *line)) << "in the closed Laboratory";
    line->Button->Parent()->SetActive(false);
    EXPECT_FALSE(OnOffer(game.mm, *line));
}

}  // namespace
}  // namespace orvak
