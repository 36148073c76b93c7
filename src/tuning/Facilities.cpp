#include "tuning/Facilities.h"

#include <algorithm>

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

// Each in the particle that pays for it. The Institute's lines have no floor under their divided start cost, and a
// price under 0.005 gives a level away: its dividers (3 a research done, 2 a Data Cube milestone owned, the perks,
// stations and companions) reach 20,000 in the tenth day of visits, when the first rebirthologist at 100 Fenix became
// free after each reset, and go on growing. At 1e6 and 1e7 the first levels keep a price until the dividers pass 2e8
// and 2e9, and the first rebirthologist costs about 4,000 Fenix when the Institute opens (research 42's divider of
// about 250 alone), a sixth of the Institute's unlock.
constexpr FacilityCurve Scientists{.StartCost = 50, .Multiplier = Staff};
constexpr FacilityCurve Equipment{.StartCost = 20'000, .Multiplier = Multiplying};
constexpr FacilityCurve Morale{.StartCost = 200'000, .Multiplier = Multiplying};
constexpr FacilityCurve Archbots{.StartCost = 1'000, .Multiplier = Staff};
constexpr FacilityCurve Trinkets{.StartCost = 10'000, .Multiplier = Multiplying};
constexpr FacilityCurve Outposts{.StartCost = 10'000, .Multiplier = Multiplying};
constexpr FacilityCurve Rebirthologists{.StartCost = 1'000'000, .Multiplier = Fifties};
constexpr FacilityCurve DnaInfusion{.StartCost = 10'000'000, .Multiplier = Tens};
constexpr FacilityCurve Foundations{.StartCost = 10'000'000, .Multiplier = Tens};

// A price must grow, and the staff's not so fast that the bands' thousands of levels are out of reach.
constexpr bool Fits(const FacilityCurve& curve, double most = 1.2) {
    return curve.StartCost > 0 && curve.Multiplier > 1 && curve.Multiplier < most;
}
static_assert(Fits(Scientists) && Fits(Equipment, 4) && Fits(Morale, 4));
static_assert(Fits(Archbots) && Fits(Trinkets, 4) && Fits(Outposts, 4));
static_assert(Fits(Rebirthologists) && Fits(DnaInfusion) && Fits(Foundations));

// The artifact lines double in price a level, so their levels grow with the logarithm of the particle. The first A
// level costs about a minute of Alpha's 9 million Energy a second at level 8. Each level brings base × base
// artifacts, before the bonuses.
constexpr GeometricTuning AlphaArtifacts{.StartCost = 500'000'000, .Growth = 1, .Base = 2};
constexpr GeometricTuning BetaArtifacts{.StartCost = 50'000'000, .Growth = 1, .Base = 2};
constexpr GeometricTuning CetiArtifacts{.StartCost = 1'000'000, .Growth = 1, .Base = 3};
constexpr GeometricTuning DeltaArtifacts{.StartCost = 1'000'000, .Growth = 1, .Base = 4};

// The City's investments. Epsilon and Fenix come first, two Solutions an investment, so that the first moves the Cash
// a second by a tenth (one gave 6 %); Alpha to Delta with their perks, when those particles run into the hundreds of
// orders of magnitude, so they grow faster. A reset takes the levels back to 0 while the dividers stay, and late in a
// month of visits they outgrew a first investment of 1,000, which then cost under the 0.005 below which a level is
// given away.
constexpr GeometricTuning AlphaSolutions{.StartCost = 1'000'000'000, .Growth = 1, .Base = 1};
constexpr GeometricTuning BetaSolutions{.StartCost = 1'000'000'000, .Growth = 1, .Base = 1};
constexpr GeometricTuning CetiSolutions{.StartCost = 100'000'000, .Growth = 1, .Base = 1};
constexpr GeometricTuning DeltaSolutions{.StartCost = 100'000'000, .Growth = 1, .Base = 1};
constexpr GeometricTuning EpsilonSolutions{.StartCost = 1'000'000, .Growth = 0.25, .Base = 2};
constexpr GeometricTuning FenixSolutions{.StartCost = 1'000'000, .Growth = 0.3, .Base = 2};

// Artifact lines grow by whole numbers, at least doubling; the City's by any factor above 1.
constexpr bool FitsArtifacts(const GeometricTuning& line) {
    return line.StartCost > 0 && line.Base > 0 && line.Growth >= 1 && line.Growth == static_cast<int>(line.Growth);
}
constexpr bool FitsCity(const GeometricTuning& line) {
    return line.StartCost > 0 && line.Base > 0 && line.Growth > 0;
}
static_assert(FitsArtifacts(AlphaArtifacts) && FitsArtifacts(BetaArtifacts) && FitsArtifacts(CetiArtifacts)
              && FitsArtifacts(DeltaArtifacts));
static_assert(FitsCity(AlphaSolutions) && FitsCity(BetaSolutions) && FitsCity(CetiSolutions) && FitsCity(DeltaSolutions)
              && FitsCity(EpsilonSolutions) && FitsCity(FenixSolutions));

// Trades: a first price of a handful of artifacts and a step a trade, so the trades made grow as the root of the
// artifacts spent. Items 20, 40 and 60 make each trade worth more and its price grow more slowly.
constexpr std::array<TradeTier, 4> Tiers{{
    {.BaseValue = 1, .CostBase = 10, .CostPer = 2},
    {.BaseValue = 2, .CostBase = 10, .CostPer = 2},
    {.BaseValue = 4, .CostBase = 20, .CostPer = 1},
    {.BaseValue = 8, .CostBase = 40, .CostPer = 0.5},
}};
// The step of tiers 1 and 2 is a whole number of artifacts.
static_assert(Tiers[1].CostPer == static_cast<int>(Tiers[1].CostPer)
              && Tiers[2].CostPer == static_cast<int>(Tiers[2].CostPer));
static_assert(std::ranges::all_of(Tiers, [](const TradeTier& tier) {
    return tier.BaseValue > 0 && tier.CostBase > 0 && tier.CostPer > 0;
}));

}  // namespace

PerGeometricLine<GeometricTuning> GeometricLines() {
    return {{AlphaArtifacts, BetaArtifacts, CetiArtifacts, DeltaArtifacts, AlphaSolutions, BetaSolutions, CetiSolutions,
             DeltaSolutions, EpsilonSolutions, FenixSolutions}};
}

EgetuariumTuning Egetuarium() {
    return {.Lines = GeometricLines(), .Tiers = Tiers};
}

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
