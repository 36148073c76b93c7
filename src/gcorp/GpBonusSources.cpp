/*
 * Holds one table of the terms that raise G-Points and serves it in two ways. GpBonusSources lends
 * out the table itself, with the places, titles and conditions that a bonus panel needs;
 * GpBonusFactors works out the terms for a given game state. The condition of an entry concerns
 * its row alone and does not hold back its term, so a term has to give a fitting factor even while
 * its row is not shown. The terms follow pointers in MM, such as PM, GC and Rsch, which must be
 * set before the factors are asked for.
 */
#include "gcorp/GpBonusSources.h"

#include "core/MM.h"
#include "expeditions/Corvus.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "gcorp/GCorp.h"
#include "gcorp/Modules.h"
#include "infinity/DCUInfinite.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

using enum GpBonusSource::Shows;

// The level rewards that raise G-Points: a percent up to level 130, a factor from 410.
template <int Level>
Factor Reward(const MM& mm) {
    const Bonus bonus = mm.PM->RewardBonus(Boost::GPoints, Level);
    // The levels used below jump from 130 to 410, so the test at 130 splits them cleanly. Before
    // adding a level in between, check which kind of bonus it has, as it would be taken for a
    // factor.
    return Level <= 130 ? AsPercent(bonus) : Factor(bonus);
}

// Claim picks one of a level's rewards and is 1 unless given: Claimed<60> reads the entry {60, 1},
// while level 40 uses its second, {40, 2}. Without captures or state, it fits the table as a plain
// function, as Reward does.
template <int Level, int Claim = 1>
bool Claimed(const MM& mm) {
    return mm.LVLRewardClaimed[{Level, Claim}];
}

// A fixed +100 %, always in force: new players' conversions are worth the wait.
constexpr int FixedFactor = 2;

// clang-format off
constexpr GpBonusSource Sources[] = {
    {[](const MM& mm) { return Factor(mm.GC->GpBoosterMultiplier()); },
     22, "Premium Booster", [](const MM& mm) { return mm.GpBoosterLevel > 0; }, Times},
    {[](const MM& mm) { return AsPercent(mm.Rsch->AUBonus(48)); },
     10, "Research 48", [](const MM& mm) { return mm.AUP[48]; }},
    {[](const MM& mm) { return AsPercent(mm.Rsch->AUBonus(49)); },
     11, "Research 49", [](const MM& mm) { return mm.AUP[49]; }},
    {[](const MM& mm) { return AsPercent(mm.CF->BResult(8, 1)); },
     24, "Project Goliath", [](const MM& mm) { return mm.CFL[8] > 0; }},
    // At least 1 % from a new game on, but its row waits for the project.
    {[](const MM& mm) { return AsPercent(mm.CF->BResult(9, 2)); },
     25, "Project Ganjabo", [](const MM& mm) { return mm.CFL[9] > 0; }},
    {[](const MM& mm) { return AsPercent(mm.CF->GPBonus()); },
     23, "Corvus Main", [](const MM& mm) { return mm.ExtractionOps > 0; }},
    {[](const MM& mm) { return AsPercent(mm.PU->GPBonus()); },
     8, "Bulk GPoints", [](const MM& mm) { return mm.S_GP_Level > 0; }},
    {[](const MM& mm) { return AsPercent(mm.PU->OTGCOutput()); },
     9, "GCorp One-Timer", [](const MM& mm) { return mm.OTB_GC; }},
    {[](const MM& mm) { return Factor(mm.PS->GreenGPBonus()); },
     2, "Green Perks", [](const MM& mm) { return mm.Perk_G[1]; }, FactorAsPercent},
    {[](const MM& mm) { return AsPercent(mm.PS->WhiteGPBonus()); },
     1, "Perk W10", [](const MM& mm) { return mm.Perk_W[10]; }},
    {[](const MM& mm) { return Factor(mm.PS->InstituteGPFromRG()); },
     3, "Perk O6", [](const MM& mm) { return mm.Perk_O[6]; }, FactorAsPercent},
    {[](const MM& mm) { return AsPercent(mm.DCUI->GPOUltimaOutput()); },
     21, "Ultima Tier6", [](const MM& mm) { return mm.DCUI_US_GP > 0; }},
    {[](const MM& mm) { return AsPercent(mm.DCU->DCUBonus(32)); },
     12, "DCM 32", [](const MM& mm) { return mm.DCUP[32]; }},
    {[](const MM& mm) { return AsPercent(mm.DCU->DCUBonus(60)); },
     13, "DCM 60", [](const MM& mm) { return mm.DCUP[60]; }},
    {[](const MM& mm) { return AsPercent(mm.DCU->DCUBonus(66)); },
     14, "DCM 66", [](const MM& mm) { return mm.DCUP[66]; }},
    {[](const MM& mm) { return AsPercent(mm.TT->ICBonus(2, 2)); },
     4, "Talent IC2-2", [](const MM& mm) { return mm.ICLVL[4] > 0; }},
    {[](const MM& mm) { return AsPercent(mm.TT->ICBonus(5, 1)); },
     5, "Talent IC5-1", [](const MM& mm) { return mm.ICLVL[10] > 0; }},
    {[](const MM&) { return Factor(FixedFactor); },
     7, "Station Bonus", [](const MM&) { return true; }},
    {[](const MM& mm) { return AsPercent(mm.SIHandler->Si070GPBonus()); },
     28, "Singularity Item 70", [](const MM& mm) { return mm.PItem[70]; }},
    {[](const MM& mm) { return AsPercent(mm.TSR->TRBonus(28)); },
     6, "Task #28", [](const MM& mm) { return mm.TR[28]; }},
    {[](const MM& mm) { return AsPercent(mm.Mods->ActualGPBonus()); },
     20, "Module Three", [](const MM& mm) { return mm.ModL[3] > 0; }},
    {Reward<40>, 15, "Level Reward 40", Claimed<40, 2>},
    {Reward<60>, 16, "Level Reward 60", Claimed<60>},
    {Reward<80>, 17, "Level Reward 80", Claimed<80>},
    {Reward<100>, 18, "Level Reward 100", Claimed<100>},
    {Reward<130>, 19, "Level Reward 130", Claimed<130>},
    {[](const MM& mm) { return Factor(mm.OLT->LTBonus(6, 4)); },
     26, "OG Tech #6", [](const MM& mm) { return mm.LTLevel[6] > 0; }, TimesTwoPlaces},
    {[](const MM& mm) { return Factor(mm.OLT->LTBonus(15, 4)); },
     27, "OG Tech #15", [](const MM& mm) { return mm.LTLevel[15] > 0; }, TimesTwoPlaces},
    {[](const MM& mm) { return Factor(mm.OZ->ZATBonus(4)); }},
    {[](const MM& mm) { return Factor(mm.CU->TotalGPGainedBonus()); }},
    {Reward<410>, 29, "Level Reward 410", Claimed<410>, TimesTwoPlaces},
    {Reward<460>, 30, "Level Reward 460", Claimed<460>, TimesTwoPlaces},
    {Reward<510>, 31, "Level Reward 510", Claimed<510>, TimesTwoPlaces},
    {Reward<610>},
    {Reward<670>},
    {Reward<710>},
    {Reward<770>},
    {[](const MM& mm) { return AsPercent(mm.SIHandler->Si015GPBonus()); },
     32, "Singularity Item 15", [](const MM& mm) { return mm.PItem[15]; }},
    {[](const MM& mm) { return Factor(mm.Rsch->AUBonus(128)); }},
    {[](const MM& mm) { return Factor(mm.DCU->DCUBonus(84)); }},
    {[](const MM& mm) { return Factor(mm.DCU->DCUBonus(87)); }},
};
// clang-format on

static_assert(std::size(Sources) == 41);
// Nine of the 41 sources have no place, which leaves 41 - 9 = 32 rows. This checks the number
// alone: two sources with the same place would still pass, so give a new one a free place and
// raise GpBonusRows with it.
static_assert(std::ranges::count_if(Sources, [](const GpBonusSource& source) { return source.Place > 0; })
              == GpBonusRows);

}  // namespace

// The span points at a constant table that lasts as long as the program, so it can be kept. It is
// not sorted by place: the first entry has place 22.
std::span<const GpBonusSource> GpBonusSources() {
    return Sources;
}

// Returns the factors unmultiplied, one for each source in table order, so the factor at index i
// belongs to entry i of GpBonusSources.
Factors GpBonusFactors(const MM& mm) {
    Factors factors;
    // The size is known beforehand, so one allocation is enough.
    factors.reserve(std::size(Sources));
    // Takes in sources without a row too, and asks no condition: the fixed factor of 2 and the
    // rewards from level 610 on are always among the results.
    for (const GpBonusSource& source : Sources) factors.push_back(source.Term(mm));
    return factors;
}

}  // namespace orvak
