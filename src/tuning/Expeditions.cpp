#include "tuning/Expeditions.h"

namespace orvak::tuning {
namespace {

// Corvus opens with Helion, after the first few Singularity Events, and every event shuts it again: each run builds it
// from nothing. The first hundred operations take about the run's first quarter of an hour of Helion. A reset takes
// them back to 0 while their dividers stay: from a start of 25, late in a month of visits the first cost under the
// 0.005 below which a level is given away.
constexpr int ExtractionStartCost = 250;
constexpr double ExtractionsCostMulti = 1.1;

// A first run's few hundred extractions bring tens of percent to the Singularity Cubes and the G-Points; the radar,
// whose levels multiply both by 1.08 each, makes that hundreds. Its price steepens from 100 levels: an early run buys
// tens, a late one up to 350. The cubes take the extractions to the power 0.3 over 0.11: the first operation's 1.5
// extractions bring 10 %, a hundred 36 % and seven hundred 65 %, as the square root over 0.4 gave from three hundred
// on, and ten thousand 144 % (250 %).
constexpr double RadarStartCost = 1e15;
constexpr double RadarCostMulti = 1.5;
constexpr double BeaconStartCost = 1e6;
constexpr double BeaconCostMulti = 2;
constexpr double BeaconBonusBase = 1.1;
constexpr double SCPow = 0.3, GPPow = 0.5, DCPow = 0.4;
constexpr double DividerSC = 0.11, DividerGP = 0.5;
constexpr int DividerDC = 2;

// Project n opens at most 5 (n - 1) stages in, so the five stages each project first has always open the next. A
// planet's projects are funded within the run that opens them; the third of each (and Utopia) costs an order more.
constexpr int UnlockReq[] = {0, 3, 6, 10, 13, 16, 20, 23, 26, 30, 33, 36, 40, 43, 46, 50, 53, 56};
constexpr double StartCost[] = {5e4, 2e5, 5e6,  1e6, 3e6, 1e8,  1e7,  3e7,  1e9,
                                1e8, 3e8, 1e10, 1e9, 3e9, 1e11, 1e10, 1e12, 1e13};
constexpr double ProjCostMulti[] = {2, 3, 4, 5, 6, 2.5};

// A percent or a divider a stage for each extraction done; the flat ones a level or a Solution a stage.
constexpr double BaseBonus[][2] = {
    {1, 1}, {1, 1},   {1, 1},    {1, 1}, {1, 1}, {1, 0.01}, {1, 1}, {1, 1}, {0.01, 0.05},
    {1, 1}, {0.5, 1}, {1, 0.01}, {1, 1}, {1, 1}, {1, 1},    {1, 1}, {1, 1}, {1, 0.2},
};

// The colony opens with Ixion, again every universe. The first milestone comes within its first run, all ten within
// a few, and EM11 is the long tail. An emblem held gives 5 % more Epsilon, so that the first purchase's two emblems
// show a tenth on the diamonds; 2 % more Fenix, and 1 % more Gamma and Helion.
constexpr TiberiusCurve CetiRow{.StartCost = 1e20, .CostMulti = 1.15};
constexpr TiberiusCurve EpsilonRow{.StartCost = 1e20, .CostMulti = 1.15};
constexpr TiberiusCurve FenixRow{.StartCost = 1e15, .CostMulti = 1.15};
constexpr TiberiusCurve HelionRow{.StartCost = 1e10, .CostMulti = 1.15};
constexpr TiberiusCurve IxionRow{.StartCost = 1'000, .CostMulti = 1.2};

// Each upgrade's level multiplies by its bonus, and its price by its growth.
constexpr TiberiusCurve Upgrades[] = {
    {.StartCost = 1e4, .CostMulti = 2, .BonusMulti = 1.1},   {.StartCost = 1e40, .CostMulti = 3, .BonusMulti = 1.15},
    {.StartCost = 1e30, .CostMulti = 3, .BonusMulti = 1.15}, {.StartCost = 1e30, .CostMulti = 3, .BonusMulti = 1.15},
    {.StartCost = 1e25, .CostMulti = 3, .BonusMulti = 1.15}, {.StartCost = 1e20, .CostMulti = 2, .BonusMulti = 1.1},
    {.StartCost = 1e20, .CostMulti = 3, .BonusMulti = 1.1},  {.StartCost = 1e12, .CostMulti = 3, .BonusMulti = 1.1},
    {.StartCost = 1e60, .CostMulti = 4, .BonusMulti = 1.05},
};

constexpr double MilestoneCost[] = {100, 250, 600, 1'500, 4'000, 10'000, 3e4, 1e5, 3e5, 1e6};
constexpr double Inspector[] = {5, 5, 3, 4, 3, 2, 1, 0, 0.5};
constexpr TiberiusCurve EM11{.StartCost = 2e6, .CostMulti = 1.35};

}  // namespace

CorvusTuning Corvus() {
    CorvusTuning tuning{.ExtractionStartCost = ExtractionStartCost,
                        .ExtractionsCostMulti = ExtractionsCostMulti,
                        .RadarStartCost = RadarStartCost,
                        .RadarCostMulti = RadarCostMulti,
                        .BeaconStartCost = BeaconStartCost,
                        .BeaconCostMulti = BeaconCostMulti,
                        .BeaconBonusBase = BeaconBonusBase,
                        .SCPow = SCPow,
                        .GPPow = GPPow,
                        .DCPow = DCPow,
                        .DividerSC = DividerSC,
                        .DividerGP = DividerGP,
                        .DividerDC = DividerDC};
    for (int project = 1; project <= ProjectCount; ++project) {
        tuning.UnlockReq[project] = UnlockReq[project - 1];
        tuning.StartCost[project] = StartCost[project - 1];
        for (const int bonus : {1, 2}) tuning.BaseBonus[project][bonus] = BaseBonus[project - 1][bonus - 1];
    }
    for (int tier = 1; tier <= 6; ++tier) tuning.ProjCostMulti[tier] = ProjCostMulti[tier - 1];
    return tuning;
}

TiberiusTuning Tiberius() {
    using enum Particle;
    TiberiusTuning tuning;
    tuning.Rows[Ceti] = CetiRow;
    tuning.Rows[Epsilon] = EpsilonRow;
    tuning.Rows[Fenix] = FenixRow;
    tuning.Rows[Helion] = HelionRow;
    tuning.Rows[Ixion] = IxionRow;
    tuning.BonusPerEmblem[Epsilon] = 5;
    tuning.BonusPerEmblem[Fenix] = 2;
    tuning.BonusPerEmblem[Gamma] = 1;
    tuning.BonusPerEmblem[Helion] = 1;
    for (int upgrade = 1; upgrade <= 9; ++upgrade) {
        tuning.Upgrades[upgrade] = Upgrades[upgrade - 1];
        tuning.Inspector[upgrade] = Inspector[upgrade - 1];
    }
    for (int milestone = 1; milestone <= 10; ++milestone)
        tuning.MilestoneCost[milestone] = MilestoneCost[milestone - 1];
    tuning.EM11 = EM11;
    return tuning;
}

}  // namespace orvak::tuning
