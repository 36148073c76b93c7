/*
 * Works out how many Singularity Cubes a run pays and how many Data Cubes a coming event needs.
 * One table of rows serves both the overview screen and the arithmetic: each row may carry the
 * factors it multiplies in, the test for showing it, and its display form. The payout is a base,
 * the run's Data Cubes raised to a shrinking exponent, and a separate product of the table's
 * factors. The goal calculation runs that formula backwards with the same exponent and product, so
 * a change to either moves payouts and goals together. State is read through the shared manager
 * object, and nothing is stored here.
 */
#include <limits>

#include "expeditions/Corvus.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "gcorp/Modules.h"
#include "loop/OfflineIncome.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "progression/LevelRewards.h"
#include "progression/PlayerManager.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityItemHandler.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

// A run worth this many Data Cubes pays one Singularity Cube before bonuses.
const BD DataCubesPerCube = BD(1, 14);

// Loop tech 9 can pass what a double holds, and goes through one on its way in.
BD AsDouble(BD value) {
    // A value beyond the double range converts to infinity, which is what the next line tests for.
    const double converted = value.ToDouble();
    // The largest finite double stands in for an overflow: 1e400 goes on as about 1.8e308. An
    // infinity would otherwise spread through the whole product and into the goals that divide by
    // it.
    return std::isinf(converted) ? BD(std::numeric_limits<double>::max()) : BD(converted);
}

}  // namespace

namespace {

// The overview's headings: level rewards, researches, Data Cube milestones, task rewards, perks, items, the station's
// own and the loop techs.
enum SCHeading { Levels = 1, Researches, DCMilestones, Tasks, Perks, Items, Station, LoopTech };

// The number is a template argument so that each instance is a plain function that fits a table
// row without a capture. The Percent helpers suit bonuses held as percentages, the Factor helpers
// those that are already multipliers; mixing them up changes the size of the bonus.
template <int Research>
Factors ResearchPercent(const MM& mm) {
    return {AsPercent(mm.Rsch->AUBonus(Research))};
}
template <int Research>
Factors ResearchFactor(const MM& mm) {
    return {mm.Rsch->AUBonus(Research)};
}
// Reads the flag with the same number as the bonus, so a row must name one research in both its
// terms and its test.
template <int Research>
bool ResearchDone(const MM& mm) {
    return mm.AUP[Research];
}
template <int Milestone>
Factors MilestonePercent(const MM& mm) {
    return {AsPercent(mm.DCU->DCUBonus(Milestone))};
}
// Unlike the percent form, the bonus goes into the product as it stands, so its neutral value is 1
// and not 0.
template <int Milestone>
Factors MilestoneFactor(const MM& mm) {
    return {mm.DCU->DCUBonus(Milestone)};
}
template <int Milestone>
bool MilestoneOwned(const MM& mm) {
    return mm.DCUP[Milestone];
}
template <int Level>
Factors LevelPercent(const MM& mm) {
    return {AsPercent(mm.PM->RewardBonus(Boost::SingularityCubes, Level))};
}
// Rows from level 500 up use this form and lower ones the percent form. The claimed test below
// splits at the same level, so a new row has to fall on the matching side.
template <int Level>
Factors LevelFactor(const MM& mm) {
    return {mm.PM->RewardBonus(Boost::SingularityCubes, Level)};
}
// A level's reward counts once claimed, and until then gives nothing.
template <int Level>
bool LevelClaimed(const MM& mm) {
    // There is no flag to read here: the claim is inferred from the bonus differing from its
    // neutral value.
    const BD bonus = mm.PM->RewardBonus(Boost::SingularityCubes, Level).ToBD();
    // Multipliers are neutral at 1 and percentages at 0. Testing a level 500 reward against 0
    // would show it as claimed while it still multiplies by 1.
    return Level >= 500 ? bonus != 1 : bonus != 0;
}
template <int Reward>
Factors TaskPercent(const MM& mm) {
    return {AsPercent(mm.TSR->TRBonus(Reward))};
}
template <int Reward>
bool TaskClaimed(const MM& mm) {
    return mm.TR[Reward];
}

using enum FactorRow::Shows;

// The factors of every event's Singularity Cubes, in the order they are multiplied. Green perks 5 to 7 are one term,
// shown as three rows; three terms have no row of their own.
// clang-format off
const FactorRow SCRows[] = {
    {.Title = "Companions", .Terms = [](const MM& mm) -> Factors { return {mm.CU->TotalSCBonus()}; },
     .IsShown = [](const MM& mm) { return mm.CL[27] > 0; }, .Form = Gain, .Decimals = 2, .Header = Station},
    {.Title = "Research 79", .Terms = ResearchPercent<79>, .IsShown = ResearchDone<79>, .Decimals = 2,
     .Header = Researches},
    {.Title = "Research 85", .Terms = ResearchPercent<85>, .IsShown = ResearchDone<85>, .Header = Researches},
    {.Title = "Research 90", .Terms = ResearchPercent<90>, .IsShown = ResearchDone<90>, .Header = Researches},
    {.Title = "Research 95", .Terms = ResearchPercent<95>, .IsShown = ResearchDone<95>, .Header = Researches},
    {.Title = "Research 96", .Terms = ResearchPercent<96>, .IsShown = ResearchDone<96>, .Header = Researches},
    {.Title = "Research 97", .Terms = ResearchPercent<97>, .IsShown = ResearchDone<97>, .Header = Researches},
    {.Title = "Research 98", .Terms = ResearchPercent<98>, .IsShown = ResearchDone<98>, .Header = Researches},
    {.Title = "Research 99", .Terms = ResearchPercent<99>, .IsShown = ResearchDone<99>, .Header = Researches},
    {.Title = "Research 100", .Terms = ResearchPercent<100>, .IsShown = ResearchDone<100>, .Header = Researches},
    {.Title = "Corvus", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.CF->SCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.CorvusP; }, .Decimals = 2, .Header = Station},
    {.Title = "Crystal upgrade", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PU->SCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.S_SC_Level > 0; }, .Header = Station},
    {.Title = "Crystal one-timer", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PU->OTSCOutput())}; },
     .IsShown = [](const MM& mm) { return mm.OTB_SC; }, .Header = Station},
    {.Title = "Crystal cube one-timer",
     .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PU->OTCSCOutput())}; },
     .IsShown = [](const MM& mm) { return mm.OTB_CSC; }, .Header = Station},
    {.Title = "White perks", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PS->SCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_W[4]; }, .Decimals = 2, .Header = Perks},
    {.Title = "Teal perks", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PS->TealSCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_T[5] || mm.Perk_T[6]; }, .Decimals = 2, .Header = Perks},
    {.Title = "Orange perk 6",
     .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PS->InstituteSCFromRG())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_O[6]; }, .Decimals = 2, .Header = Perks},
    {.Title = "Yellow perk 6", .Terms = [](const MM& mm) -> Factors { return {mm.PS->ArchiveSCFromAE()}; },
     .IsShown = [](const MM& mm) { return mm.Perk_Y[6]; }, .Form = Gain, .Decimals = 2, .Header = Perks},
    {.Title = "Milestone 24", .Terms = MilestonePercent<24>, .IsShown = MilestoneOwned<24>, .Decimals = 2,
     .Header = DCMilestones},
    {.Title = "Milestone 37", .Terms = MilestonePercent<37>, .IsShown = MilestoneOwned<37>, .Header = DCMilestones},
    {.Title = "Milestone 53", .Terms = MilestonePercent<53>, .IsShown = MilestoneOwned<53>, .Header = DCMilestones},
    {.Title = "Milestone 56", .Terms = MilestonePercent<56>, .IsShown = MilestoneOwned<56>, .Header = DCMilestones},
    {.Title = "Milestone 59", .Terms = MilestonePercent<59>, .IsShown = MilestoneOwned<59>, .Header = DCMilestones},
    {.Title = "Milestone 62", .Terms = MilestonePercent<62>, .IsShown = MilestoneOwned<62>, .Header = DCMilestones},
    {.Title = "Milestone 65", .Terms = MilestonePercent<65>, .IsShown = MilestoneOwned<65>, .Header = DCMilestones},
    {.Title = "Milestone 69", .Terms = MilestonePercent<69>, .IsShown = MilestoneOwned<69>, .Header = DCMilestones},
    {.Title = "Standing bonus", .Terms = [](const MM&) -> Factors { return {AsPercent(50)}; }, .IsShown = nullptr,
     .Header = Station},
    {.Title = "Task reward 19", .Terms = TaskPercent<19>, .IsShown = TaskClaimed<19>, .Header = Tasks},
    {.Title = "Task reward 29", .Terms = TaskPercent<29>, .IsShown = TaskClaimed<29>, .Header = Tasks},
    {.Title = "Module 9", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.Mods->ActualSCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.ModL[9] > 0; }, .Header = Station},
    {.Title = "Level 45 reward", .Terms = LevelPercent<45>, .IsShown = LevelClaimed<45>, .Header = Levels},
    {.Title = "Level 60 reward", .Terms = LevelPercent<60>, .IsShown = LevelClaimed<60>, .Header = Levels},
    {.Title = "Level 70 reward", .Terms = LevelPercent<70>, .IsShown = LevelClaimed<70>, .Header = Levels},
    {.Title = "Level 90 reward", .Terms = LevelPercent<90>, .IsShown = LevelClaimed<90>, .Header = Levels},
    {.Title = "Level 100 reward", .Terms = LevelPercent<100>, .IsShown = LevelClaimed<100>, .Header = Levels},
    {.Title = "Level 115 reward", .Terms = LevelPercent<115>, .IsShown = LevelClaimed<115>, .Header = Levels},
    {.Title = "Level 120 reward", .Terms = LevelPercent<120>, .IsShown = LevelClaimed<120>, .Header = Levels},
    {.Title = "Level 200 reward", .Terms = LevelPercent<200>, .IsShown = LevelClaimed<200>, .Header = Levels},
    {.Title = "Level 300 reward", .Terms = LevelPercent<300>, .IsShown = LevelClaimed<300>, .Header = Levels},
    {.Title = "Item 35", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.SIHandler->Si035DCSCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.PItem[35]; }, .Header = Items},
    {.Title = "Loop tech 9", .Terms = [](const MM& mm) -> Factors { return {AsDouble(mm.OLT->LTBonus(9, 2))}; },
     .IsShown = [](const MM& mm) { return mm.LTLevel[9] > 0; }, .Form = Times, .Decimals = 2, .Header = LoopTech},
    {.Title = "Catch-up", .Terms = [](const MM& mm) -> Factors { return {mm.Sing->SCCatchUpTimeCalc()}; },
     .IsShown = [](const MM& mm) { return mm.PS->ColoredPerksOwned > 0; }, .Form = Times, .Decimals = 2,
     .Header = Station},
    {.Terms = [](const MM& mm) -> Factors { return {mm.PS->GreenPathSCBonus()}; }, .IsShown = nullptr},
    {.Title = "Green perk 5", .Terms = nullptr, .IsShown = [](const MM& mm) { return mm.Perk_G[5]; }, .Form = Times,
     .Decimals = 2, .Displayed = [](const MM& mm) { return Bonus(mm.PS->GREEN5_5()); }, .Header = Perks},
    {.Title = "Green perk 6", .Terms = nullptr, .IsShown = [](const MM& mm) { return mm.Perk_G[6]; }, .Form = Times,
     .Decimals = 2, .Displayed = [](const MM& mm) { return Bonus(mm.PS->GREEN6_5()); }, .Header = Perks},
    {.Title = "Green perk 7", .Terms = nullptr, .IsShown = [](const MM& mm) { return mm.Perk_G[7]; }, .Form = Times,
     .Decimals = 2, .Displayed = [](const MM& mm) { return Bonus(mm.PS->GREEN7_5()); }, .Header = Perks},
    {.Title = "Research 116", .Terms = ResearchFactor<116>, .IsShown = ResearchDone<116>, .Form = Times,
     .Decimals = 2, .Header = Researches},
    {.Title = "Research 118", .Terms = ResearchFactor<118>, .IsShown = ResearchDone<118>, .Form = Times,
     .Decimals = 2, .Header = Researches},
    {.Title = "Milestone 77", .Terms = MilestoneFactor<77>, .IsShown = MilestoneOwned<77>, .Form = Times,
     .Decimals = 2, .Header = DCMilestones},
    {.Terms = ResearchFactor<127>, .IsShown = nullptr},
    {.Terms = MilestoneFactor<83>, .IsShown = nullptr},
    {.Terms = MilestoneFactor<86>, .IsShown = nullptr},
    {.Title = "Level 500 reward", .Terms = LevelFactor<500>, .IsShown = LevelClaimed<500>, .Form = Times,
     .Decimals = 2, .Header = Levels},
    {.Title = "Level 540 reward", .Terms = LevelFactor<540>, .IsShown = LevelClaimed<540>, .Form = Times,
     .Decimals = 2, .Header = Levels},
    {.Title = "Level 600 reward", .Terms = LevelFactor<600>, .IsShown = LevelClaimed<600>, .Form = Times,
     .Decimals = 2, .Header = Levels},
    {.Title = "Level 700 reward", .Terms = LevelFactor<700>, .IsShown = LevelClaimed<700>, .Form = Times,
     .Decimals = 2, .Header = Levels},
    {.Title = "Level 800 reward", .Terms = LevelFactor<800>, .IsShown = LevelClaimed<800>, .Form = Times,
     .Decimals = 2, .Header = Levels},
};
// clang-format on

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it and
// own nothing.
std::span<const FactorRow> SCFactorRows() {
    return SCRows;
}

// Flattens the table into single factors in row order, for callers that want them apart and not as
// one product.
Factors SCMultiplierFactors(const MM& mm) {
    Factors all;
    for (const FactorRow& row : SCRows) {
        // Rows without terms are for display only. Green perks 5 to 7 are already counted by the
        // untitled row ahead of them, so giving them terms as well would count them twice.
        if (!row.Terms) continue;
        // The display test is not consulted: a hidden row still hands over its terms, so each
        // getter has to return a neutral value while its bonus is not held.
        const Factors terms = row.Terms(mm);
        all.insert(all.end(), terms.begin(), terms.end());
    }
    return all;
}

// Each event makes the next one's exponent smaller, slowly at first and then by another rule.
BD Singularity::PowVariableFormulaBattery(int battery) const {
    // Batteries count from 1: battery 1 stands for the event now ahead, with n equal to the events
    // done, and battery 3 looks two events further.
    const int n = mm.PS->SENumber() + battery - 1;
    // At n = 10 this gives about 0.1750, and at n = 99 about 0.1220. The float literals are
    // widened with their rounding, so rewriting them as doubles would shift results slightly.
    if (n < 100) return BD(0.1754f) - Pow(BD(n), static_cast<double>(2.13f)) * 3 / 1'000'000;
    // Takes over at about 0.1191 for n = 100, close to where the first rule ends. That rule would
    // drop below zero past about n = 173, whereas this reciprocal stays positive, as the goal's
    // division by the exponent needs.
    return BD(1) / (BD(0.1754f) + BD(0.026f) * Pow(BD(n), 1.25));
}

BD Singularity::BaseSC() const {
    // With 1e34 Data Cubes the ratio is 1e20, and an exponent of 0.175 turns it into about 3,162
    // cubes. A run below the divisor gives a fraction under one, and nothing is rounded here.
    return Pow(mm.RS->DCToGain() / DataCubesPerCube, PowVariableFormulaBattery(1));
}

BD Singularity::SCMultipliers() const {
    return ProductOfRows(mm, SCRows);
}

// One step each full quarter of an hour since the last event.
double Singularity::SCCatchUpTimeCalc() const {
    // Seconds in one step; the whole-number division below drops the remainder, so 1,799 seconds
    // count as one step.
    constexpr std::int64_t Step = 900;
    const bool item120 = mm.PItem[120];
    // Upper limit of the finished factor, not of the growth alone.
    const int cap = item120 ? mm.SIHandler->Si120SCReplicatorMaxSCBonus() : 2;
    const float buildUp = item120 ? static_cast<float>(mm.SIHandler->Si120SCReplicatorBuildUpBonus()) : 0.0f;
    // A clock that is unknown, or behind the last event, would shrink the factor and leave the goals no number.
    const std::int64_t since = mm.OI->UnixNow() - mm.TimeofLastSE;
    const auto steps = static_cast<float>(mm.OI->CurrentTimeUnknown() || since < 0 ? 0 : since / Step);
    // Build-up is a percentage that speeds up each step. Without item 120, a day is 96 steps and
    // gives 1.0288; with nothing retained, the limit of 2 is reached after 3,334 steps, nearly 35
    // days.
    const float growth = (buildUp / 100 + 1) * 0.0003f * steps + 1;
    // The retained part is added before the limit applies, so it brings the limit closer and never
    // lifts the factor past it.
    return std::min(mm.Mod20SCReplicatorRetained + growth, static_cast<double>(cap));
}

// The run's Data Cubes at which the cubes it would pay, with that battery's exponent, reach the battery's cost.
// Past the 120th event each ten events make it far harder.
BD Singularity::DCGoalBattery(int battery) const {
    // Must count the same way as the exponent formula, since both the exponent and the steepening
    // below depend on this n.
    const int n = mm.PS->SENumber() + battery - 1;
    // Solves cost = (cubes / divisor) ^ exponent * multipliers for the Data Cubes. If the cost is
    // 1,000 times the multipliers and the exponent is 0.175, the goal is 1e14 * 1000 ^ (1 /
    // 0.175), about 1.4e31. The multipliers are those of this moment, whichever battery is asked
    // for.
    BD goal = DataCubesPerCube
              * Pow(mm.PS->NextSECostBattery(battery) / SCMultipliers(), BD(1) / PowVariableFormulaBattery(battery));
    // Thresholds add up, since each one passed keeps counting. At n = 131 the first gives 12 steps
    // and the second 2, so the goal grows by 1e5 ^ 14, or 1e70.
    for (const int from : {119, 129, 139, 149, 159, 169, 179, 189}) {
        if (n > from) goal *= Pow(BD(1, 5), static_cast<std::int64_t>(n - from));
    }
    // A second set of thresholds on top of the first, each with its own larger step.
    constexpr struct {
        int From;
        BD Step;
    } steepening[] = {{199, BD(1, 10)}, {299, BD(1, 20)}, {399, BD(1, 30)}};
    for (const auto& [from, step] : steepening) {
        // At n = 201 this adds a factor of 1e20 to the 1e1880 from the loop above, far past what a
        // double can hold, so the goal has to stay a BD throughout.
        if (n > from) goal *= Pow(step, static_cast<std::int64_t>(n - from));
    }
    return goal;
}

}  // namespace orvak
