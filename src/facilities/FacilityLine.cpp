/*
 * Prices and buys the levels of the nine facility lines, with one table row holding what sets each
 * line apart. StartCost turns a row's first price into today's, and both Price and BuyMax build
 * their geometric curve on it, so a changed divider shows in the next price. Purchase works out no
 * price itself: the caller passes a cost, normally Price's for the same count. Nothing is kept
 * here between calls, as levels, staff and currency live in MM and are reached through the row's
 * member pointers.
 */
#include "facilities/FacilityLine.h"

#include <algorithm>

#include "core/CostFormulas.h"
#include "core/MM.h"
#include "facilities/Archive.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"

namespace orvak {

// The rows must stand in the order of FacilityLineName, because FacilityManager picks them by that
// name. The dividers are functions, not values, so that each price reads the bonuses of the
// moment.
PerFacilityLine<FacilityLine> FacilityLines(const FacilityTuning& tuning) {
    using enum FacilityLineName;
    using enum Particle;
    const auto& curve = tuning.Curves;
    // The institute's rows pass 0 instead, so their start cost can be divided to below this.
    const BD floor = tuning.LowestCost;
    // clang-format off
    return {{
        {Beta,    &MM::SciL,      &MM::Sci_Amt,     curve[Scientists],      [](const MM& mm) { return mm.Lab->ScientistCostRedux(); },          floor, softcap::Scientists,      0,      5000, LABLevelFX[1]},
        {Beta,    &MM::EquipL,    nullptr,          curve[Equipment],       [](const MM& mm) { return mm.Lab->EquipmentCostRedux(); },          floor, softcap::Equipment,       0,      0,    LABLevelFX[2]},
        {Beta,    &MM::MoraleL,   nullptr,          curve[Morale],          [](const MM& mm) { return mm.Lab->MoraleCostRedux(); },             floor, softcap::Morale,          0,      0,    LABLevelFX[3]},
        {Ceti,    &MM::ArchbotsL, &MM::Archbot_Amt, curve[Archbots],        [](const MM& mm) { return mm.Archive->ArchbotCostRedux(); },        floor, softcap::Archbots,        21'000, 0,    ARCHLevelFX[1]},
        {Delta,   &MM::TrinketsL, nullptr,          curve[Trinkets],        [](const MM& mm) { return mm.Archive->TrinketsCostRedux(); },       floor, softcap::Trinkets,        19'000, 0,    ARCHLevelFX[2]},
        {Epsilon, &MM::OutpostsL, nullptr,          curve[Outposts],        [](const MM& mm) { return mm.Archive->OutpostCostRedux(); },        floor, softcap::Outposts,        16'000, 0,    ARCHLevelFX[3]},
        {Fenix,   &MM::RebirthL,  &MM::Reb_Amt,     curve[Rebirthologists], [](const MM& mm) { return mm.Inst->RebirthologistCostRedux(); },    0,     softcap::Rebirthologists, 0,      0,    INSTLevelFX[1]},
        {Fenix,   &MM::DnaL,      nullptr,          curve[DnaInfusion],     [](const MM& mm) { return mm.Inst->DNAInfuseCostRedux(); },         0,     softcap::DNA,             0,      0,    INSTLevelFX[2]},
        {Fenix,   &MM::FoundL,    nullptr,          curve[Foundations],     [](const MM& mm) { return mm.Inst->FoundationsCostRedux(); },       0,     softcap::Foundations,     0,      0,    INSTLevelFX[3]},
    }};
    // clang-format on
}

BD StartCost(const MM& mm, const FacilityLine& line) {
    return Max(BD(line.Curve.StartCost) / line.Divider(mm), line.Floor);
}

BD Price(const MM& mm, const FacilityLine& line, int count) {
    // With a MostPriced of 5,000, a count of 8,000 is priced as 5,000 levels.
    if (line.MostPriced > 0) count = std::min(count, line.MostPriced);
    const GeometricCurve curve{StartCost(mm, line), line.Curve.Multiplier};
    const BD total = SoftCappedPrice(curve, line.Bands, count, std::max(mm.*line.Level, 0));
    return total < SmallestPrice ? BD::Zero : total;
}

std::optional<int> Purchase(MM& mm, const FacilityLine& line, const BD& cost, int count, const BD& perLevel) {
    BD& currency = mm.Amt[line.Pays];
    if (currency < cost) return std::nullopt;
    int& level = mm.*line.Level;
    // Tested after the currency, so a line at its cap still returns nullopt when the cost is not
    // covered. With a cap of 21,000, level 20,990 plus 100 becomes 21,090, and the next covered
    // purchase sets it to 21,000.
    if (line.LevelCap > 0 && level >= line.LevelCap) {
        level = line.LevelCap;
        return 0;
    }
    currency -= cost;
    level = std::max(level, 0) + count;
    if (line.Staff) mm.*line.Staff += perLevel * count;
    return count;
}

int BuyMax(MM& mm, const FacilityLine& line, const BD& perLevel) {
    int& level = mm.*line.Level;
    level = std::max(level, 0);
    const GeometricCurve curve{StartCost(mm, line), line.Curve.Multiplier};
    // Payment and new level are settled inside this call; LevelCap and MostPriced play no part,
    // only the bands.
    const int bought = BuyMax(mm.Amt[line.Pays], level, curve, line.Bands);
    if (line.Staff) mm.*line.Staff += perLevel * bought;
    return bought;
}

}  // namespace orvak
