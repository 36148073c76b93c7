/*
 * Sums the prices of a run of levels, by formula where they form a plain series, else in a loop.
 */
#include "core/CostFormulas.h"

namespace orvak {
namespace {

template <typename Number>
Number FreeIfTiny(Number total) {
    return total < SmallestPrice ? 0 : total;
}

}  // namespace

BD GeneralFinalCost(const GeometricCurve& curve, double count, double level) {
    const auto& [start, multiplier] = curve;
    // From level 1, three levels at start 10 and multiplier 2 cost 10 × 7 × 2 = 140, which is 20 +
    // 40 + 80.
    return FreeIfTiny(start * (Pow(multiplier, count) - 1) * (Pow(multiplier, level) / (multiplier - 1)));
}

BD ParticleCostCalculationNew(const SteppedCurve& curve, int count, double level) {
    BD total;
    for (int i = 0; i < count; ++i) {
        const double n = level + i;
        const BD steepness = Pow(curve.Exponent, std::floor(n / curve.LvlJump));
        total += Pow(curve.StartCost * Pow(curve.Multiplier, n), steepness);
    }
    return FreeIfTiny(total);
}

double TradesFinalCost(double baseCost, double step, double count, double level) {
    // The average level bought lies (count - 1) / 2 above the first.
    return FreeIfTiny(count * (baseCost + step * ((count - 1) * 0.5 + level)));
}

}  // namespace orvak
