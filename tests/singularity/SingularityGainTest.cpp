#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "singularity/Singularity.h"

namespace orvak {
namespace {

struct SingularityGain : testing::Test {
    SingularityGain() { mm.TimeofLastSE = mm.OI->UnixNow(); }

    TestGame game = TestGame::AtLevel(22);
    MM& mm = game.mm;
};

TEST_F(SingularityGain, EachEventShrinksTheExponentByTheRuleOfItsRange) {
    constexpr struct {
        int Events;
        double Exponent;
    } cases[] = {{0, 0.1754000037908554}, {50, 0.162928249}, {99, 0.121965172}, {100, 0.119085583}, {200, 0.050682859}};
    for (const auto& [events, exponent] : cases) {
        mm.ChargedPrisms = events;
        EXPECT_NEAR(mm.Sing->PowVariableFormulaBattery(1).ToDouble(), exponent, 1e-9) << events;
    }
    // Battery 2 is a step ahead: at 99 events its exponent is that of the 100th.
    mm.ChargedPrisms = 99;
    EXPECT_NEAR(mm.Sing->PowVariableFormulaBattery(2).ToDouble(), 0.119085583, 1e-9);
}

TEST_F(SingularityGain, TheCatchUpGrowsEachQuarterHourUpToItsCap) {
    const std::int64_t now = mm.OI->UnixNow();
    mm.TimeofLastSE = now - 899;
    EXPECT_EQ(mm.Sing->SCCatchUpTimeCalc(), 1.0);
    mm.TimeofLastSE = now - 900;
    EXPECT_EQ(mm.Sing->SCCatchUpTimeCalc(), 1.0003000497817993);
    mm.TimeofLastSE = now - 900 * 10'000;
    EXPECT_EQ(mm.Sing->SCCatchUpTimeCalc(), 2.0);
    mm.PItem[120] = true;
    EXPECT_EQ(mm.Sing->SCCatchUpTimeCalc(), 4.0);

    // A clock behind the last event grows nothing, and every goal stays a number.
    mm.TimeofLastSE = now + 900 * 100;
    EXPECT_EQ(mm.Sing->SCCatchUpTimeCalc(), 1.0);
    EXPECT_FALSE(IsNaN(mm.Sing->DCGoalBattery1()));
}

// With no bonus but the standing 50 %, the first battery needs 1e14 x (1 / 1.5) ^ (1 / 0.1754) Data Cubes.
TEST_F(SingularityGain, TheFirstBatteryGoalFollowsTheMultiplier) {
    EXPECT_NEAR(mm.Sing->SCMultipliers().ToDouble(), 1.5, 1e-12);
    EXPECT_NEAR(mm.Sing->DCGoalBattery1().ToDouble() / 9'909'665'109'703.225, 1, 1e-9);

    // From the 120th event on, every ten make a goal another 1e5 times dearer: 1e14 x (1e120 / 1.5) ^ (1 / Pow) x 1e5.
    for (const auto& [events, digits] : {std::pair(119, 1249.0994895711985), std::pair(120, 1277.3694910881102)}) {
        mm.ChargedPrisms = events;
        const BD goal = mm.Sing->DCGoalBattery1();
        EXPECT_NEAR(static_cast<double>(goal.e) + std::log10(goal.m), digits, 1e-6) << events;
    }
}

}  // namespace
}  // namespace orvak
