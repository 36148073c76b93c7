#include "tuning/GCorp.h"

namespace orvak::tuning {
namespace {

// Gamma comes at about 80 a second when it opens, and the founding costs five minutes of it. The base line is the
// cheap one and grows slowly, so a run buys its tens of levels again within minutes; the multiplier and the interval
// double a level and keep to the tens.
constexpr PerGpLine<GpLineCurve> Lines{{
    {.StartCost = 500, .Growth = 1.1},
    {.StartCost = 2'000, .Growth = 2},
    {.StartCost = 1'000, .Growth = 2},
}};

// 30 s at the first level, 1.1 s at a hundred and still a quarter of a second at 300.
constexpr double GpIntStartValue = 30, GpIntTimerPow = 0.7, GpIntReductionPerLevel = 0.001;

// Its ten levels cost what the crystal shop's value table counts them at: 250, 500, … 3,500, then 4,750.
constexpr int GpBoosterMaxLevel = 10, GpBoosterStartCost = 250, GpBoosterCostAddPerLevel = 250;

// Rank 1 asks 200 G-Points, the first quarter of an hour's; each rank after asks three times the one before.
constexpr int GpntsRankGoalStart = 200, RankExponent = 3;

// The modules, their highest levels and the G-Points of their first levels, the later ones a step dearer each.
// Modules 18 to 20 grow by their own factor a level.
const PerModule<ModuleTuning> Modules{{
    {.MaxLevel = LastModuleLevel[0], .StartCost = 1'000},                     // 00 Alpha, powers of 4
    {.MaxLevel = LastModuleLevel[1], .StartCost = 5'000},                     // 01 offline G-Points, powers of 5
    {.MaxLevel = LastModuleLevel[2], .StartCost = 10'000},                    // 02 multiplier levels
    {.MaxLevel = LastModuleLevel[3], .StartCost = 20'000},                    // 03 G-Points
    {.MaxLevel = LastModuleLevel[4], .StartCost = 50'000},                    // 04 Beta
    {.MaxLevel = LastModuleLevel[5], .StartCost = 100'000},                   // 05 Fenix
    {.MaxLevel = LastModuleLevel[6], .StartCost = 200'000},                   // 06 level points
    {.MaxLevel = LastModuleLevel[7], .StartCost = 500'000},                   // 07 Epsilon
    {.MaxLevel = LastModuleLevel[8], .StartCost = BD(1, 6)},                  // 08 Data Cubes
    {.MaxLevel = LastModuleLevel[9], .StartCost = BD(1, 7)},                  // 09 Singularity Cubes
    {.MaxLevel = LastModuleLevel[10], .StartCost = BD(1, 8)},                 // 10 multiplier levels
    {.MaxLevel = LastModuleLevel[11], .StartCost = BD(1, 9)},                 // 11 Ceti
    {.MaxLevel = LastModuleLevel[12], .StartCost = BD(1, 10)},                // 12 Ixion
    {.MaxLevel = LastModuleLevel[13], .StartCost = BD(1, 12)},                // 13 multiplier levels
    {.MaxLevel = LastModuleLevel[14], .StartCost = BD(1, 6)},                 // 14 the Laboratory
    {.MaxLevel = LastModuleLevel[15], .StartCost = BD(1, 7)},                 // 15 the Archive
    {.MaxLevel = LastModuleLevel[16], .StartCost = BD(1, 8)},                 // 16 the Fenix Institute
    {.MaxLevel = LastModuleLevel[17], .StartCost = 100'000},                  // 17 chest tokens
    {.MaxLevel = LastModuleLevel[18], .StartCost = BD(1, 6), .Growth = 100},  // 18 amounts kept
    {.MaxLevel = LastModuleLevel[19], .StartCost = BD(1, 9), .Growth = 10},   // 19 the Data Cube replicator
    {.MaxLevel = LastModuleLevel[20], .StartCost = BD(1, 10), .Growth = 10},  // 20 the Singularity Cube replicator
}};

// The save keeps four bits of the booster's level (and five of a module's, which a test checks).
static_assert(GpBoosterMaxLevel <= 15);

}  // namespace

GCorpTuning GCorp() {
    return {.Lines = Lines,
            .GpIntStartValue = GpIntStartValue,
            .GpIntTimerPow = GpIntTimerPow,
            .GpIntReductionPerLevel = GpIntReductionPerLevel,
            .GpBoosterMaxLevel = GpBoosterMaxLevel,
            .GpBoosterStartCost = GpBoosterStartCost,
            .GpBoosterCostAddPerLevel = GpBoosterCostAddPerLevel,
            .GpntsRankGoalStart = GpntsRankGoalStart,
            .RankExponent = RankExponent,
            .Modules = Modules};
}

}  // namespace orvak::tuning
