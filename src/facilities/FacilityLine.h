#pragma once

#include <optional>

#include "core/BD.h"
#include "core/BuyMax.h"
#include "core/Family.h"
#include "core/LevelUpLines.h"
#include "core/Particle.h"

namespace orvak {

struct MM;

// The three levelled lines of each of the station's three facilities. The first line of each also hires its staff.
enum class FacilityLineName {
    Scientists,
    Equipment,
    Morale,
    Archbots,
    Trinkets,
    Outposts,
    Rebirthologists,
    DnaInfusion,
    Foundations
};

template <class T>
using PerFacilityLine = Numbered<T, FacilityLineName::Scientists, FacilityLineName::Foundations>;

// A line's price before its divider: level n costs StartCost × Multiplier^n below its first band.
struct FacilityCurve {
    int StartCost = 1;
    double Multiplier = 1;
};

struct FacilityTuning {
    PerFacilityLine<FacilityCurve> Curves;
    BD LowestCost = 1;  // the laboratory's and the archive's floor under a divided start cost
    // The laboratory's bonus to the Data Cube gain, with perk B7: (its bonus to Alpha / Divider)^Exponent percent.
    double LabDCBonusDivider = 1;
    double LabDCBonusExponent = 0.1;
};

// One line: what pays for it, where its level and staff are kept, and how its price grows.
struct FacilityLine {
    Particle Pays;
    int MM::*Level;
    BD MM::*Staff = nullptr;  // the first line of a facility only
    FacilityCurve Curve;
    BD (*Divider)(const MM&);
    BD Floor;            // 0 for none
    SoftCap Bands;       // its Cap is where a buy-max stops
    int LevelCap = 0;    // 0 for none; see Purchase
    int MostPriced = 0;  // the most levels one price counts, 0 for no limit
    LevelUpLine LevelUp;
};

PerFacilityLine<FacilityLine> FacilityLines(const FacilityTuning& tuning);

// The start cost after the line's divider, not below its floor.
BD StartCost(const MM& mm, const FacilityLine& line);

// What the next `count` levels cost. A level that a save brings below 0 is priced as level 0.
BD Price(const MM& mm, const FacilityLine& line, int count);

// Pays `cost` for `count` levels and hires `perLevel` staff with each, if the paying particle covers it, and returns
// the levels added. A line at its cap pays nothing and is put back at the cap; one below it adds all the levels, even
// past the cap. A cost of 0 with the old level rebuilds a staff amount from today's per-level amount.
[[nodiscard]] std::optional<int> Purchase(MM& mm, const FacilityLine& line, const BD& cost, int count,
                                          const BD& perLevel);

// As many levels as the paying particle covers, up to where the bands' buy-max stops. Only paid levels are added.
int BuyMax(MM& mm, const FacilityLine& line, const BD& perLevel);

}  // namespace orvak
