#include "tuning/Facilities.h"

namespace orvak::tuning {
namespace {

// How fast a line's price grows. Levels run into the thousands late, so every multiplier is small; the lines the
// player should have in hundreds within one run grow the slowest.
constexpr double Hundreds = 1.02;
constexpr double Fifties = 1.05;
constexpr double Tens = 1.08;

// Each in the particle that pays for it.
constexpr FacilityCurve Scientists{.StartCost = 20, .Multiplier = Fifties};
constexpr FacilityCurve Equipment{.StartCost = 2'000, .Multiplier = Tens};
constexpr FacilityCurve Morale{.StartCost = 20'000, .Multiplier = Fifties};
constexpr FacilityCurve Archbots{.StartCost = 100, .Multiplier = Hundreds};
constexpr FacilityCurve Trinkets{.StartCost = 100, .Multiplier = Hundreds};
constexpr FacilityCurve Outposts{.StartCost = 100, .Multiplier = Fifties};
constexpr FacilityCurve Rebirthologists{.StartCost = 100, .Multiplier = Fifties};
constexpr FacilityCurve DnaInfusion{.StartCost = 1'000, .Multiplier = Tens};
constexpr FacilityCurve Foundations{.StartCost = 1'000, .Multiplier = Tens};

// A price must grow, and not so fast that the bands' thousands of levels are out of reach.
constexpr bool Fits(const FacilityCurve& curve) {
    return curve.StartCost > 0 && curve.Multiplier > 1 && curve.Multiplier < 1.2;
}
static_assert(Fits(Scientists) && Fits(Equipment) && Fits(Morale));
static_assert(Fits(Archbots) && Fits(Trinkets) && Fits(Outposts));
static_assert(Fits(Rebirthologists) && Fits(DnaInfusion) && Fits(Foundations));

}  // namespace

FacilityTuning Facilities() {
    return {
        .Curves = {{Scientists, Equipment, Morale, Archbots, Trinkets, Outposts, Rebirthologists, DnaInfusion,
                    Foundations}},
        .LowestCost = 1,
        // A bonus to Alpha of a trillion percent brings about 180 % more Data Cubes, and a thousand times that 500 %.
        .LabDCBonusDivider = 1e-3,
        .LabDCBonusExponent = 0.15};
}

}  // namespace orvak::tuning
