/*
 * Works out, for each G-Corp line, how many levels the player has, how many are left to buy and
 * what the next ones cost. A table holds what differs between the lines: where the bought level is
 * kept, and the functions that ask other layers for free levels, the maximum and the price
 * divider. The functions under it form one chain: the total gives the levels left, these cap a
 * bulk amount, and the capped amount is priced. Nothing is stored here, so a result holds only
 * until `mm` changes.
 */
#include "gcorp/GCorpLines.h"

#include <algorithm>

#include "core/CostFormulas.h"
#include "core/MM.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "infinity/DCUInfinite.h"
#include "progression/PlayerManager.h"
#include "reset/DCU.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"

namespace orvak {
namespace {

// Every line stops at a hundred levels before what the other layers add.
constexpr int FirstMaxLevel = 100;
// The levels that each level of modules 02, 10 and 13 adds to the multiplier's.
constexpr int MultiLevelsPerModule = 5;

// Added to both the free levels and the maximum of all three lines, so it raises a total without
// using up what is left to buy.
int Item7(const MM& mm) {
    return mm.SIHandler->Si007FreeAndMaxLevel();
}

// Looked up by GpLine, so the rows must stay in the enum's order: base, multiplier, interval.
const PerGpLine<GpLineRow> Rows{{
    {.Bought = &MM::GpBaseBoughtLevel,
     .FreeLevels =
         [](const MM& mm) { return Item7(mm) + mm.PS->G2GpBaseFreeLevels() + mm.DCUI->FreeAndMaxGpBaseLevels(); },
     .MaxLevel =
         [](const MM& mm) {
             return BD(FirstMaxLevel) + mm.CF->BResult(8, 2) + Item7(mm) + mm.PS->G2GpBaseMaxLevels()
                    + mm.DCUI->FreeAndMaxGpBaseLevels();
         },
     .Divider = [](const MM& mm) { return mm.DCUI->GCorpCostDivider1().ToDouble(); },
     .LevelUp = GCORPLevelFX[GpBase]},
    {.Bought = &MM::GpMultiBoughtLvl,
     .FreeLevels = [](const MM& mm) { return Item7(mm) + mm.PS->G7GpMultiFreeLevels(); },
     .MaxLevel =
         [](const MM& mm) {
             const int modules = mm.ModL[2] + mm.ModL[10] + mm.ModL[13];
             return BD(FirstMaxLevel) + BD(MultiLevelsPerModule) * modules + Item7(mm) + mm.PS->GreenGpMultiMaxLevels()
                    + mm.TC->EM7GpMultiMaxBonus();
         },
     .Divider =
         [](const MM& mm) {
             return mm.DCUI->GCorpCostDivider2().ToDouble() * mm.DCU->DCUBonus(71).ToDouble()
                    * mm.PS->GreenConvMultiCostRedux().ToDouble();
         },
     .LevelUp = GCORPLevelFX[GpMulti]},
    {.Bought = &MM::GpIntervalBoughtLevel,
     .FreeLevels = [](const MM& mm) { return Item7(mm) + mm.PS->G7GpIntervalFreeLevels(); },
     .MaxLevel =
         [](const MM& mm) {
             return BD(FirstMaxLevel) + mm.PS->G7GpIntervalMaxLevels() + Item7(mm)
                    + mm.PM->RewardBonus(Boost::GpInterval, 400).ToBD();
         },
     .Divider = [](const MM& mm) { return mm.DCUI->GCorpCostDivider3().ToDouble(); },
     .LevelUp = GCORPLevelFX[GpInterval]},
}};

}  // namespace

const GpLineRow& GpLineOf(GpLine line) {
    return Rows[line];
}

BD TotalLevel(const MM& mm, GpLine line) {
    const GpLineRow& row = Rows[line];
    return BD(mm.*row.Bought) + row.FreeLevels(mm);
}

BD LevelsLeft(const MM& mm, GpLine line) {
    return Rows[line].MaxLevel(mm) - TotalLevel(mm, line);
}

bool IsMaxed(const MM& mm, GpLine line) {
    return !(LevelsLeft(mm, line) > BD::Zero);
}

int LevelsBought(const MM& mm, GpLine line, int count) {
    if (IsMaxed(mm, line)) return 0;
    // At 98 of 100, a count of 10 gives 2. A negative count gives 0, and the smaller of the two
    // always fits an int.
    return static_cast<int>(Min(BD(std::max(count, 0)), LevelsLeft(mm, line)));
}

BD Price(const MM& mm, GpLine line, const GpLineCurve& curve, int count) {
    const int levels = LevelsBought(mm, line, count);
    // Here 0 means that there is nothing to buy, not that a level is free; GCorp::LineQuote
    // refuses a maxed line through IsMaxed.
    if (levels <= 0) return BD::Zero;
    const GpLineRow& row = Rows[line];
    return GeneralFinalCost({.StartCost = BD(curve.StartCost) / row.Divider(mm), .Multiplier = curve.Growth}, levels,
                            mm.*row.Bought - 1);
}

}  // namespace orvak
