#include "reset/ResetSteps.h"

#include <limits>

#include "particles/AllParticles.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum ResetDepth;

// A companion card is cleared by a reset when its level is at or below the threshold of that reset.
struct CardThresholds {
    int First, Last;
    int Simulation, Singularity;
};
constexpr int Never = std::numeric_limits<int>::min();

// clang-format off
constexpr CardThresholds CompanionCards[] = {
    {1, 13, 24, 49},          {14, 14, Never, 49},      {15, 18, 24, 49},    {19, 20, Never, 49},
    {21, 21, 24, 49},         {22, 22, Never, Never},   {23, 24, Never, 49}, {25, 28, Never, Never},
    {29, 31, 24, 49},         {32, 32, Never, 49},      {33, 33, Never, Never}, {34, 39, 24, 49},
    {40, 40, Never, 49},      {41, 41, 49, 99},         {42, 42, Never, 99}, {43, 43, 49, 99},
    {44, 44, Never, Never},   {45, 45, Never, 99},      {46, 47, 49, 99},
};
// clang-format on

void ResetLaboratoryArchiveInstitute(MM& mm) {
    mm.Sci_Amt = mm.Archbot_Amt = mm.Reb_Amt = 0;
    mm.SciL = mm.EquipL = mm.MoraleL = 0;
    mm.ArchbotsL = mm.TrinketsL = mm.OutpostsL = 0;
    mm.RebirthL = mm.DnaL = mm.FoundL = 0;
}

void ResetCompanions(MM& mm, ResetDepth depth) {
    if (depth == Hard) {
        mm.CL = {};
        return;
    }
    for (const CardThresholds& cards : CompanionCards) {
        const int threshold = depth == Simulation ? cards.Simulation : cards.Singularity;
        for (int card = cards.First; card <= cards.Last; ++card) {
            if (mm.CL[card] <= threshold) mm.CL[card] = 0;
        }
    }
}

void ResetGCorp(MM& mm, ResetDepth depth) {
    mm.GPnts = mm.GPSpentThisSR = 0;
    mm.GpConversionsThisSR = 0;
    // A new run starts the conversion upgrades at their first level; a new universe before it.
    const int boughtLevel = depth == Simulation ? 1 : 0;
    mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = boughtLevel;
    if (depth == Hard) {
        mm.GPSpentAllTime = 0;
        mm.GammaRank = 0;
        mm.ModL = {};
    }
    ResetCompanions(mm, depth);
}

void ResetCorvus(MM& mm, ResetDepth depth) {
    mm.ExtractionOps = 0;
    mm.RadarLevel = mm.BeaconLevel = 0;
    const bool keepsShare = depth == Simulation && mm.Perk_Bu[6];
    const float retained = keepsShare ? static_cast<float>(mm.PS->ProjectRetain()) / 100.0f : 0.0f;
    for (int& stage : mm.CFL) stage = static_cast<int>(static_cast<float>(stage) * retained);
}

void ResetTiberius(MM& mm, ResetDepth depth) {
    mm.Emb_Amt = 0;
    mm.EM11Level = 0;
    mm.TEmbL = {};
    if (depth != Simulation || !mm.Perk_T[3]) mm.EM = {};
    if (depth != Simulation) mm.EULevel = {};
}

}  // namespace

void ResetMainUgradeMenus(MM& mm, ResetDepth depth) {
    ResetLaboratoryArchiveInstitute(mm);
    ResetEgetuarium(mm);
    mm.NPC_ArcheusMad = mm.NPC_ChadMad = false;
    ResetGCorp(mm, depth);
    ResetCorvus(mm, depth);
    ResetTiberius(mm, depth);
}

void ResetResearches(MM& mm, bool completely) {
    constexpr int FirstTier = 35;
    const bool keepsFirstTier = !completely && mm.Perk_R[5];
    mm.NumberOfRschesDone = 0;
    for (int research = 1; research <= static_cast<int>(mm.AUP.size()); ++research) {
        if (research > FirstTier || !keepsFirstTier) mm.AUP[research] = false;
        mm.NumberOfRschesDone += research <= FirstTier && mm.AUP[research];
    }
}

void ResetAllParticleAndMarketLevels(MM& mm) {
    mm.EPLevel = mm.BULevel = 0;
    mm.StatLevel = {};
    ResetCalculatedProductionValues(mm);
}

void ResetCalculatedProductionValues(MM& mm) {
    mm.AllP->ResetAllPVariables();
    for (Producer* producer : mm.Producers) producer->OutputPerSec = 0;
    mm.MarketMan->ResetCashVariables();
}

void ResetParticleAndCashOnHandAmounts(MM& mm) {
    mm.Cash_Amt = 0;
    mm.Amt = {};
}

void ResetParticlesAndCashSimulationReset(MM& mm) {
    ResetAllParticleAndMarketLevels(mm);
    mm.Cash_Amt = 0;
    // Module 18 keeps the amounts of the last kinds, counted back from Juno; beyond nine it keeps them all.
    const int kept = mm.ModL[18];
    if (kept < 0 || kept > 9) return;
    for (const Particle particle : EveryParticle) {
        if (IndexOf(particle) < static_cast<int>(EveryParticle.size()) - kept) mm.Amt[particle] = 0;
    }
}

void ResetAllParticlesAndResources(MM& mm) {
    ResetAllParticleAndMarketLevels(mm);
    ResetParticleAndCashOnHandAmounts(mm);
}

void ResetEgetuarium(MM& mm) {
    mm.Art_Amt = mm.Sol_Amt = 0;
    mm.EgeDCTradesLevel = mm.EgeAPTradesLevel = 0;
    mm.ArtL = {};
    mm.SolL = {};
}

void ResetAllMenuUnlocks(MM& mm) {
    static_cast<MenuUnlockState&>(mm) = {};
}

void HardResetAllMenuUnlocksAllTime(MM& mm) {
    static_cast<MenuUnlockAllTimeState&>(mm) = {};
    mm.DC_Amt = 0;
    ResetAllMenuUnlocks(mm);
}

void ResetOuroboros(MM& mm) {
    mm.OuroborosP = false;
    mm.OuroCycles = 0;
    mm.Penrose_Amt = 0;
}

void ResetAllDCSpending(MM& mm) {
    mm.DCMsPurchased = 0;
    mm.DCUP = {};
    mm.InfQBPerformed = false;
    static_cast<InfinityLevelState&>(mm) = {};
    mm.DCIMOLevel = {};
    mm.DCIMCLevel = {};
}

}  // namespace orvak
