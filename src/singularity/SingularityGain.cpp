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
    const double converted = value.ToDouble();
    return std::isinf(converted) ? BD(std::numeric_limits<double>::max()) : BD(converted);
}

}  // namespace

Factors SCMultiplierFactors(const MM& mm) {
    const auto levelReward = [&mm](int level) { return mm.PM->RewardBonus(Boost::SingularityCubes, level); };
    return {
        mm.CU->TotalSCBonus(),
        AsPercent(mm.Rsch->AUBonus(79)),
        AsPercent(mm.Rsch->AUBonus(85)),
        AsPercent(mm.Rsch->AUBonus(90)),
        AsPercent(mm.Rsch->AUBonus(95)),
        AsPercent(mm.Rsch->AUBonus(96)),
        AsPercent(mm.Rsch->AUBonus(97)),
        AsPercent(mm.Rsch->AUBonus(98)),
        AsPercent(mm.Rsch->AUBonus(99)),
        AsPercent(mm.Rsch->AUBonus(100)),
        AsPercent(mm.CF->SCBonus()),
        AsPercent(mm.PU->SCBonus()),
        AsPercent(mm.PU->OTSCOutput()),
        AsPercent(mm.PU->OTCSCOutput()),
        AsPercent(mm.PS->SCBonus()),
        AsPercent(mm.PS->TealSCBonus()),
        AsPercent(mm.PS->InstituteSCFromRG()),
        mm.PS->ArchiveSCFromAE(),
        AsPercent(mm.DCU->DCUBonus(24)),
        AsPercent(mm.DCU->DCUBonus(37)),
        AsPercent(mm.DCU->DCUBonus(53)),
        AsPercent(mm.DCU->DCUBonus(56)),
        AsPercent(mm.DCU->DCUBonus(59)),
        AsPercent(mm.DCU->DCUBonus(62)),
        AsPercent(mm.DCU->DCUBonus(65)),
        AsPercent(mm.DCU->DCUBonus(69)),
        AsPercent(50),  // a standing bonus
        AsPercent(mm.TSR->TRBonus(19)),
        AsPercent(mm.TSR->TRBonus(29)),
        AsPercent(mm.Mods->ActualSCBonus()),
        AsPercent(levelReward(45)),
        AsPercent(levelReward(60)),
        AsPercent(levelReward(70)),
        AsPercent(levelReward(90)),
        AsPercent(levelReward(100)),
        AsPercent(levelReward(115)),
        AsPercent(levelReward(120)),
        AsPercent(levelReward(200)),
        AsPercent(levelReward(300)),
        AsPercent(mm.SIHandler->Si035DCSCBonus()),
        AsDouble(mm.OLT->LTBonus(9, 2)),
        mm.Sing->SCCatchUpTimeCalc(),
        mm.PS->GreenPathSCBonus(),
        mm.Rsch->AUBonus(116),
        mm.Rsch->AUBonus(118),
        mm.DCU->DCUBonus(77),
        mm.Rsch->AUBonus(127),
        mm.DCU->DCUBonus(83),
        mm.DCU->DCUBonus(86),
        levelReward(500),
        levelReward(540),
        levelReward(600),
        levelReward(700),
        levelReward(800),
    };
}

// Each event makes the next one's exponent smaller, slowly at first and then by another rule.
BD Singularity::PowVariableFormulaBattery(int battery) const {
    const int n = mm.PS->SENumber() + battery - 1;
    if (n < 100) return BD(0.1754f) - Pow(BD(n), static_cast<double>(2.13f)) * 3 / 1'000'000;
    return BD(1) / (BD(0.1754f) + BD(0.026f) * Pow(BD(n), 1.25));
}

BD Singularity::BaseSC() const {
    return Pow(mm.RS->DCToGain() / DataCubesPerCube, PowVariableFormulaBattery(1));
}

BD Singularity::SCMultipliers() const {
    return Product(SCMultiplierFactors(mm));
}

// One step each full quarter of an hour since the last event.
double Singularity::SCCatchUpTimeCalc() const {
    constexpr std::int64_t Step = 900;
    const bool item120 = mm.PItem[120];
    const int cap = item120 ? mm.SIHandler->Si120SCReplicatorMaxSCBonus() : 2;
    const float buildUp = item120 ? static_cast<float>(mm.SIHandler->Si120SCReplicatorBuildUpBonus()) : 0.0f;
    // A clock that is unknown, or behind the last event, would shrink the factor and leave the goals no number.
    const std::int64_t since = mm.OI->UnixNow() - mm.TimeofLastSE;
    const auto steps = static_cast<float>(mm.OI->CurrentTimeUnknown() || since < 0 ? 0 : since / Step);
    const float growth = (buildUp / 100 + 1) * 0.0003f * steps + 1;
    return std::min(mm.Mod20SCReplicatorRetained + growth, static_cast<double>(cap));
}

// The run's Data Cubes at which the cubes it would pay, with that battery's exponent, reach the battery's cost.
// Past the 120th event each ten events make it far harder.
BD Singularity::DCGoalBattery(int battery) const {
    const int n = mm.PS->SENumber() + battery - 1;
    BD goal = DataCubesPerCube
              * Pow(mm.PS->NextSECostBattery(battery) / SCMultipliers(), BD(1) / PowVariableFormulaBattery(battery));
    for (const int from : {119, 129, 139, 149, 159, 169, 179, 189}) {
        if (n > from) goal *= Pow(BD(1, 5), static_cast<std::int64_t>(n - from));
    }
    constexpr struct {
        int From;
        BD Step;
    } steepening[] = {{199, BD(1, 10)}, {299, BD(1, 20)}, {399, BD(1, 30)}};
    for (const auto& [from, step] : steepening) {
        if (n > from) goal *= Pow(step, static_cast<std::int64_t>(n - from));
    }
    return goal;
}

}  // namespace orvak
