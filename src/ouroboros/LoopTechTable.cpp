/*
 * Holds the fixed data of the loop techs and works out their prices. Each row joins a title, the
 * levels at which the price steps up, the bonus names for the tooltip, and a function that calls
 * other managers' upgrade batchers. LTLevelCost prices a single level from a row's steps and the
 * tuning, and FinalLTCost adds up such prices for a purchase of several. The order of the rows is
 * the techs' numbering, so moving one would give its tech another's steps and texts.
 */
#include "ouroboros/LoopTechTable.h"

#include <algorithm>

#include "core/MM.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Archive.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "gcorp/GCorp.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "reset/DCU.h"

namespace orvak {
namespace {

using enum Particle;

// The steps every fifty levels from `from` to 950, after the ones of `first`.
template <std::size_t N>
constexpr auto Fifties(const std::array<CostStep, N>& first, int from, int power = 1) {
    // From 50 to 950 there are 19 steps of fifty, the most a table starting at 50 needs. One
    // starting at 100 has 18 and leaves one place to pad.
    constexpr std::size_t Most = N + 19;
    std::array<CostStep, Most> steps{};
    std::size_t at = 0;
    for (const CostStep& step : first) steps[at++] = step;
    // The check on `at` keeps the writes inside the array should `from` lie below 50. Only these
    // steps take `power`; those of `first` keep their own.
    for (int level = from; level <= 950 && at < Most; level += 50) steps[at++] = {level, power};
    for (; at < Most; ++at) steps[at] = {1'000'000, 0};  // never reached: the tech stops long before
    return steps;
}

// For a tech without steps of its own before the regular ones.
constexpr std::array<CostStep, 0> None{};

// Written out in full, without Fifties: this tech's price has no further step after level 89.
constexpr std::array<CostStep, 7> LT0Steps{{{21}, {29}, {39, 3}, {49, 4}, {59, 5}, {79, 6}, {89, 7}}};
constexpr auto LT1Steps = Fifties(std::array<CostStep, 2>{{{40}, {50, 2}}}, 100, 2);
// The third value of a step is FromNext: the step at 39 first counts at level 40, while the one at
// 35 counts from 35 itself.
constexpr auto LT2Steps = Fifties(std::array<CostStep, 2>{{{35, 2}, {39, 1, true}}}, 50);
constexpr auto LT3Steps = Fifties(std::array<CostStep, 3>{{{50}, {80}, {90, 2}}}, 100);
constexpr auto LT4Steps = Fifties(std::array<CostStep, 4>{{{50}, {80, 2}, {90}, {100, 2}}}, 150);
constexpr auto EveryFifty = Fifties(None, 50);
constexpr auto LT6Steps = Fifties(std::array<CostStep, 3>{{{50}, {75}, {80}}}, 100);
constexpr auto LT7Steps = Fifties(std::array<CostStep, 2>{{{50}, {65}}}, 100);
constexpr auto LT8Steps = Fifties(std::array<CostStep, 3>{{{50}, {90}, {100, 2}}}, 150);
constexpr auto LT13Steps = Fifties(std::array<CostStep, 3>{{{30}, {35}, {40}}}, 50);
constexpr auto LT14Steps = Fifties(std::array<CostStep, 2>{{{22}, {30}}}, 50);
constexpr auto LT15Steps = Fifties(std::array<CostStep, 1>{{{20}}}, 50);

// What each bonus multiplies, as the tooltip names it.
constexpr std::array<LoopTechBonus, 1> LT0Bonuses{{{"Juno output exponent"}}};
// The order is that of the tooltip's rows. The tooltip draws four, so a fifth bonus would not be
// shown.
constexpr std::array<LoopTechBonus, 3> LT1Bonuses{
    {{"Beta output", 0}, {"Scientists a level"}, {"Laboratory morale a level"}}};
constexpr std::array<LoopTechBonus, 2> LT2Bonuses{{{"Research multiplier"}, {"Data Cubes"}}};
constexpr std::array<LoopTechBonus, 2> LT3Bonuses{{{"Energy price"}, {"Market buyers"}}};
constexpr std::array<LoopTechBonus, 1> LT4Bonuses{{{"Alpha output"}}};
constexpr std::array<LoopTechBonus, 3> LT5Bonuses{{{"Ceti output"}, {"Delta output"}, {"Fenix output"}}};
constexpr std::array<LoopTechBonus, 4> LT6Bonuses{
    {{"Epsilon output"}, {"City Solutions"}, {"Artifacts"}, {"G-Point output"}}};
constexpr std::array<LoopTechBonus, 3> LT7Bonuses{
    {{"Alpha output"}, {"Outposts a level"}, {"Institute foundations a level"}}};
constexpr std::array<LoopTechBonus, 2> LT8Bonuses{{{"Energy price"}, {"Gamma output"}}};
constexpr std::array<LoopTechBonus, 2> LT9Bonuses{{{"All particles' output"}, {"Singularity Cubes"}}};
constexpr std::array<LoopTechBonus, 4> LT10Bonuses{
    {{"Helion output"}, {"Laboratory equipment a level"}, {"Arch-bots a level", 0}, {"Trinkets a level", 0}}};
constexpr std::array<LoopTechBonus, 4> LT11Bonuses{
    {{"Alpha output"}, {"Epsilon output"}, {"Gamma output"}, {"Ixion output"}}};
constexpr std::array<LoopTechBonus, 2> LT12Bonuses{{{"Artifacts"}, {"Tiberius emblems"}}};
constexpr std::array<LoopTechBonus, 4> LT13Bonuses{
    {{"Beta output", 0}, {"Market buyers"}, {"Data Cubes"}, {"City Solutions"}}};
constexpr std::array<LoopTechBonus, 4> LT14Bonuses{
    {{"Delta output", 0}, {"Fenix output", 0}, {"Rebirthologists a level", 0}, {"DNA infusion a level", 0}}};
constexpr std::array<LoopTechBonus, 4> LT15Bonuses{
    {{"Ceti output", 0}, {"Helion output"}, {"Data Cube milestones"}, {"G-Point output"}}};

// Shortens the commonest call in the rows below: the upgrade batcher of one particle's producer.
void Upg(MM& mm, Particle particle) {
    mm.Producers[particle]->UpgBatcher();
}

// The place in this array is the tech's number, the first being OG0. The step and bonus tables
// differ in length and are named constants above, so they outlive the rows that refer to them.
const std::array<LoopTechRow, LoopTechCount> Rows{{
    {"Serpent's exponent", LT0Steps, LT0Bonuses, [](MM&) {}},
    {"Goo laboratory", LT1Steps, LT1Bonuses, [](MM& mm) { mm.Lab->GeneralUpgradeBatcher(); }},
    {"Research goggles", LT2Steps, LT2Bonuses,
     [](MM& mm) {
         mm.Rsch->ResearchUpgradeBatcher(Refreshes::NoView);
         mm.DCU->DCMUpgradeBatcher();
     }},
    {"Market pulse", LT3Steps, LT3Bonuses, [](MM& mm) { mm.MarketMan->CommonParticleMarketUpgradeBatcher(); }},
    {"Alpha lens", LT4Steps, LT4Bonuses, [](MM& mm) { Upg(mm, Alpha); }},
    {"Triple coil", EveryFifty, LT5Bonuses,
     [](MM& mm) {
         Upg(mm, Ceti);
         Upg(mm, Delta);
         Upg(mm, Fenix);
     }},
    {"Epsilon array", LT6Steps, LT6Bonuses,
     [](MM& mm) {
         Upg(mm, Epsilon);
         mm.Ege->EgeGeneralUpgBatcher(false, false);
         mm.CoT->CoTGeneralUpgradeBatcher();
         mm.GC->GPointUpgradeBatcher();
     }},
    {"Field survey", LT7Steps, LT7Bonuses,
     [](MM& mm) {
         Upg(mm, Alpha);
         mm.Archive->GeneralUpgradeBatcher();
         mm.Inst->GeneralUpgradeBatcher();
     }},
    {"Gamma tap", LT8Steps, LT8Bonuses,
     [](MM& mm) {
         mm.MarketMan->CommonParticleMarketUpgradeBatcher();
         Upg(mm, Gamma);
     }},
    {"Closed loop", EveryFifty, LT9Bonuses, [](MM&) {}},
    {"Helion forge", EveryFifty, LT10Bonuses,
     [](MM& mm) {
         Upg(mm, Helion);
         mm.Lab->GeneralUpgradeBatcher();
         mm.Archive->GeneralUpgradeBatcher();
     }},
    {"Four rings", EveryFifty, LT11Bonuses,
     [](MM& mm) {
         Upg(mm, Alpha);
         Upg(mm, Epsilon);
         Upg(mm, Gamma);
         Upg(mm, Ixion);
     }},
    {"Relic sense", EveryFifty, LT12Bonuses,
     [](MM& mm) {
         mm.Ege->EgeGeneralUpgBatcher(false, false);
         mm.TC->TiberiusGeneralUpgradeBatcher();
     }},
    {"Connection network", LT13Steps, LT13Bonuses,
     [](MM& mm) {
         Upg(mm, Beta);
         mm.MarketMan->CommonParticleMarketUpgradeBatcher();
         mm.DCU->DCMUpgradeBatcher();
         mm.CoT->CoTGeneralUpgradeBatcher();
     }},
    {"Rebirth engine", LT14Steps, LT14Bonuses,
     [](MM& mm) {
         Upg(mm, Delta);
         Upg(mm, Fenix);
         mm.Inst->GeneralUpgradeBatcher();
     }},
    {"Milestone echo", LT15Steps, LT15Bonuses,
     [](MM& mm) {
         mm.DCU->DCMUpgradeBatcher();
         Upg(mm, Ceti);
         Upg(mm, Helion);
         Upg(mm, Gamma);
     }},
}};

}  // namespace

// Hands out a view of the one table, not a copy. The count is part of the type, so a caller can
// loop up to LoopTechCount without asking for the size.
std::span<const LoopTechRow, LoopTechCount> LoopTechRows() {
    return Rows;
}

// The price of the purchase made at `level`, which leads to level + 1; level 0 therefore costs the
// floored BaseCost. Only the base price is floored: the steps multiply it afterwards, and that
// product isn't rounded again.
BD LTLevelCost(const LoopTechRow& row, const LoopTechTuning& tuning, int level) {
    const BD price = Floor(tuning.BaseCost * Pow(tuning.CostExponent, level));
    // Each step reached adds E^Power for every level from it on; together they are one power of E.
    std::int64_t extra = 0;
    // For "Research goggles", with {35, 2} and {39, 1, true}: level 35 gives 2 × 1 = 2, level 39
    // gives 2 × 5 + 0 = 10, and level 40 gives 2 × 6 + 1 = 13, so that level's price is multiplied
    // by E^13. A padding step has power 0 and would add nothing even if it were reached.
    for (const CostStep& step : row.Steps)
        if (level >= step.At) extra += std::int64_t{step.Power} * (level - step.At + (step.FromNext ? 0 : 1));
    return extra == 0 ? price : price * Pow(tuning.CostExponent, extra);
}

// The total for up to `count` levels bought from `level` on, each at its own price, since the
// steps make the prices no simple series.
BD FinalLTCost(const LoopTechRow& row, const LoopTechTuning& tuning, int count, int level, int maxLevel) {
    // Cuts the purchase off at the top: 10 levels from 95 with a maximum of 100 are priced as 5.
    // At the maximum no levels are left and the total is zero, which means that there is nothing
    // to buy, not that a level is free.
    const int levels = level + count > maxLevel ? maxLevel - level : count;
    BD total = BD::Zero;
    for (int i = 0; i < levels; ++i) total += LTLevelCost(row, tuning, level + i);
    return total;
}

}  // namespace orvak
