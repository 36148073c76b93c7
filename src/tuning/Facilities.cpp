#include "tuning/Facilities.h"

namespace orvak::tuning {
namespace {

// How fast a line's price grows. The staff lines run into the thousands of levels late, so their multipliers are
// small. The lines that raise every one of the staff (equipment and morale, trinkets and outposts) multiply one
// another with them: their levels double in price, so that the product grows with the run and not by thousands of
// times within it.
constexpr double Staff = 1.19;
constexpr double Multiplying = 2;
constexpr double Fifties = 1.05;
constexpr double Tens = 1.08;

// Each in the particle that pays for it.
constexpr FacilityCurve Scientists{.StartCost = 50, .Multiplier = Staff};
constexpr FacilityCurve Equipment{.StartCost = 20'000, .Multiplier = Multiplying};
constexpr FacilityCurve Morale{.StartCost = 200'000, .Multiplier = Multiplying};
constexpr FacilityCurve Archbots{.StartCost = 1'000, .Multiplier = Staff};
constexpr FacilityCurve Trinkets{.StartCost = 10'000, .Multiplier = Multiplying};
constexpr FacilityCurve Outposts{.StartCost = 10'000, .Multiplier = Multiplying};
constexpr FacilityCurve Rebirthologists{.StartCost = 100, .Multiplier = Fifties};
constexpr FacilityCurve DnaInfusion{.StartCost = 1'000, .Multiplier = Tens};
constexpr FacilityCurve Foundations{.StartCost = 1'000, .Multiplier = Tens};

// A price must grow, and the staff's not so fast that the bands' thousands of levels are out of reach.
constexpr bool Fits(const FacilityCurve& curve, double most = 1.2) {
    return curve.StartCost > 0 && curve.Multiplier > 1 && curve.Multiplier < most;
}
static_assert(Fits(Scientists) && Fits(Equipment, 4) && Fits(Morale, 4));
static_assert(Fits(Archbots) && Fits(Trinkets, 4) && Fits(Outposts, 4));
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
