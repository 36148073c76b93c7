#pragma once

#include <span>

#include "core/CostFormulas.h"

// Buying as many levels as a resource pays for, in one go, for the lines whose levels run into the thousands.
//
// Each BuyMax takes the price from `resource`, raises `level` and returns the levels bought. A player with less than
// SmallestPrice pays nothing, and gets the levels that would be free one at a time.

namespace orvak {

// The most levels that one buy-max gives away, or prices one by one.
inline constexpr int MaxLevelsAtOnce = 100'000;

// In closed form, however many levels that is.
int BuyMax(BD& resource, int& level, const GeometricCurve& curve);

// How a facility's line steepens. A new band starts every 1,000 levels from FirstBand on, and for good multiplies the
// price by (Multiplier + its surcharge) once a level.
struct SoftCap {
    int FirstBand = 0;
    std::span<const double> Surcharges;
    // Where a buy-max stops.
    int Cap = 0;
};

namespace softcap {

inline constexpr double Steep[] = {0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17};
inline constexpr double Gentle[] = {0.05, 0.05, 0.06, 0.06, 0.07, 0.07, 0.08, 0.08, 0.09, 0.09};

// The archive, whose single buys stop at the same levels.
inline constexpr SoftCap Archbots{.FirstBand = 10'000, .Surcharges = Steep, .Cap = 21'000};
inline constexpr SoftCap Trinkets{.FirstBand = 7'000, .Surcharges = Steep, .Cap = 19'000};
inline constexpr SoftCap Outposts{.FirstBand = 4'000, .Surcharges = Steep, .Cap = 16'000};

// The laboratory.
inline constexpr SoftCap Scientists{.FirstBand = 4'000, .Surcharges = Gentle, .Cap = 14'000};
inline constexpr SoftCap Equipment{.FirstBand = 2'000, .Surcharges = Gentle, .Cap = 12'000};
inline constexpr SoftCap Morale{.FirstBand = 2'000, .Surcharges = Gentle, .Cap = 12'000};

// The Fenix institute.
inline constexpr SoftCap Rebirthologists{.FirstBand = 5'000, .Surcharges = Gentle, .Cap = 15'000};
inline constexpr SoftCap DNA{.FirstBand = 2'000, .Surcharges = Gentle, .Cap = 12'000};
inline constexpr SoftCap Foundations{.FirstBand = 2'000, .Surcharges = Gentle, .Cap = 12'000};

}  // namespace softcap

// The price of the one level after `level`, however small.
BD SoftCappedPrice(const GeometricCurve& curve, const SoftCap& softCap, int level);

// The price of the `count` levels after `level`. Between two band starts the prices are a geometric series, so this
// takes a few powers for each band passed however many levels it counts.
BD SoftCappedPrice(const GeometricCurve& curve, const SoftCap& softCap, int count, int level);

// Level by level. A line at or above its cap buys nothing.
int BuyMax(BD& resource, int& level, const GeometricCurve& curve, const SoftCap& softCap);

}  // namespace orvak
