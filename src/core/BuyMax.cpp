#include "core/BuyMax.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Saturate.h"

namespace orvak {
namespace {

constexpr int LevelsPerBand = 1000;

// How many levels lie between `level` and `top`, up to `most`.
int Room(int level, int top, int most) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{top} - level, 0, most));
}

// The two ways to spend: each pays for up to `most` levels from `level` on, and returns how many.

int SpendInClosedForm(BD& resource, int level, int most, const GeometricCurve& curve) {
    const auto& [start, m] = curve;
    const double from = level;
    const double affordable = Ln((m - 1) * resource / start + Pow(m, from)) / Ln(m) - from;

    // On a price of zero there is no end to the levels.
    if (std::isinf(affordable)) most = std::min(most, MaxLevelsAtOnce);
    const int count = std::clamp(Saturate<int>(affordable), 0, Room(level, std::numeric_limits<int>::max(), most));
    if (count == 0) return 0;

    const BD price = start * m * Pow(m, from + count - 1) / (m - 1) - start * m * Pow(m, from - 1) / (m - 1);
    // Rounding can put the price a hair above what the count was worked out from.
    resource = Max(resource - price, 0);
    return count;
}

int SpendLevelByLevel(BD& resource, int level, int most, const GeometricCurve& curve, const SoftCap& softCap) {
    const int room = Room(level, softCap.Cap, std::min(most, MaxLevelsAtOnce));
    for (int count = 0; count < room; ++count) {
        const BD price = SoftCappedPrice(curve, softCap, level + count);
        if (const bool affordable = resource >= price; !affordable) return count;
        resource -= price;
    }
    return room;
}

int Buy(BD& resource, int& level, auto spend, const auto&... line) {
    const int before = level;
    if (resource < SmallestPrice) {
        // The game hands out SmallestPrice again and again, until that buys nothing.
        int granted = 0;
        do {
            BD allowance = SmallestPrice;
            granted = spend(allowance, level, MaxLevelsAtOnce - (level - before), line...);
            level += granted;
        } while (granted > 0);
    } else {
        level += spend(resource, level, std::numeric_limits<int>::max(), line...);
    }
    return level - before;
}

}  // namespace

int BuyMax(BD& resource, int& level, const GeometricCurve& curve) {
    return Buy(resource, level, SpendInClosedForm, curve);
}

BD SoftCappedPrice(const GeometricCurve& curve, const SoftCap& softCap, int level) {
    const BD multiplier = curve.Multiplier;
    BD price = curve.StartCost * Pow(multiplier, static_cast<double>(level));
    int band = softCap.FirstBand;
    for (const double surcharge : softCap.Surcharges) {
        if (level < band) break;
        price *= Pow(multiplier + surcharge, level - band + 1.0);
        band += LevelsPerBand;
    }
    return price;
}

BD SoftCappedPrice(const GeometricCurve& curve, const SoftCap& softCap, int count, int level) {
    const int bandCount = static_cast<int>(softCap.Surcharges.size());
    const std::int64_t end = std::int64_t{level} + std::max(count, 0);
    BD total = 0;
    for (std::int64_t from = level; from < end;) {
        // The bands in force from `from` on, and where the next one starts.
        const std::int64_t started = from < softCap.FirstBand ? 0 : (from - softCap.FirstBand) / LevelsPerBand + 1;
        const int inForce = static_cast<int>(std::min<std::int64_t>(started, bandCount));
        const std::int64_t nextBand = inForce < bandCount ? softCap.FirstBand + std::int64_t{LevelsPerBand} * inForce
                                                          : std::numeric_limits<std::int64_t>::max();
        const std::int64_t to = std::min(end, nextBand);

        // Each level of the segment costs the one before times the multiplier and every surcharged multiplier in force.
        BD ratio = curve.Multiplier;
        for (int band = 0; band < inForce; ++band) ratio *= curve.Multiplier + softCap.Surcharges[band];
        const BD first = SoftCappedPrice(curve, softCap, static_cast<int>(from));
        const double levels = static_cast<double>(to - from);
        total += ratio == 1 ? first * levels : first * (Pow(ratio, levels) - 1) / (ratio - 1);
        from = to;
    }
    return total;
}

int BuyMax(BD& resource, int& level, const GeometricCurve& curve, const SoftCap& softCap) {
    return Buy(resource, level, SpendLevelByLevel, curve, softCap);
}

}  // namespace orvak
