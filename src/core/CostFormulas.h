#pragma once

#include "core/BD.h"

// What upgrade lines charge. Each formula gives the total price of `count` levels to a player who owns `level` of
// them. Start costs come already divided by the line's cost divider.

namespace orvak {

// A total below this is free: it would show as 0.00.
inline constexpr double SmallestPrice = 0.005;

// Level n costs StartCost × Multiplier^n.
struct GeometricCurve {
    BD StartCost;
    double Multiplier = 1;
};

// Level n costs (StartCost × Multiplier^n)^(Exponent^floor(n / LvlJump)): geometric at first, steeper at every jump.
struct SteppedCurve {
    BD StartCost;
    BD Multiplier = BD::One;
    double Exponent = 1;
    int LvlJump = 100;
};

// In closed form. A multiplier of exactly 1 gives NaN, which nobody can afford.
BD GeneralFinalCost(const GeometricCurve& curve, double count, double level);

// Level by level, so the work grows with the count.
BD ParticleCostCalculationNew(const SteppedCurve& curve, int count, double level);

// Level n costs baseCost + step × n.
double TradesFinalCost(double baseCost, double step, double count, double level);

}  // namespace orvak
