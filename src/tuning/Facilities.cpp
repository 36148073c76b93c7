#include "tuning/Facilities.h"

namespace orvak::tuning {
namespace {

// How fast a line's price grows. Levels run into the thousands late, so every multiplier is small. The Laboratory's
// and the Archive's three lines multiply one another, so each grows as fast as a line may, and the pricier lines
// start pricier: their product still reaches thousands of percent within a run.
constexpr double Steep = 1.19;
constexpr double Fifties = 1.05;
constexpr double Tens = 1.08;

// Each in the particle that pays for it.
constexpr FacilityCurve Scientists{.StartCost = 50, .Multiplier = Steep};
constexpr FacilityCurve Equipment{.StartCost = 20'000, .Multiplier = Steep};
constexpr FacilityCurve Morale{.StartCost = 200'000, .Multiplier = Steep};
constexpr FacilityCurve Archbots{.StartCost = 1'000, .Multiplier = Steep};
constexpr FacilityCurve Trinkets{.StartCost = 10'000, .Multiplier = Steep};
constexpr FacilityCurve Outposts{.StartCost = 10'000, .Multiplier = Steep};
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
