/*
 * Puts groups of MM's fields back to their starting values, and spares the few that a depth, a
 * perk or a module keeps. Broader steps are built from smaller ones. Perks and modules are read at
 * the moment a step runs, so the order matters: ResetAllPerks empties Perk_R, Perk_Bu and Perk_T,
 * which the steps for researches, Corvus and Tiberius consult, and ResetGCorp at Hard empties
 * ModL, which ResetParticlesAndCashSimulationReset consults. Where a whole group goes but a field
 * in it stays, the field is copied out before and put back after.
 */
#include "reset/ResetSteps.h"

#include "automation/Automation.h"
#include "gcorp/CompanionCards.h"
#include "particles/AllParticles.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "shops/DailyRewards.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum ResetDepth;

// A hard reset clears the list without asking the cards. The other depths ask each card by its
// present level, and a kept card keeps that level whole.
void ResetCompanions(MM& mm, ResetDepth depth) {
    if (depth == Hard) {
        mm.CL = {};
        return;
    }
    // A card is cleared at its clearing level and below; the exotic ones never are.
    for (int card = 1; card <= CompanionCount; ++card) {
        const CompanionCard& row = CompanionCardAt(card);
        // Hard has returned by now, so whatever isn't Simulation counts as a Singularity.
        const bool kept = depth == Simulation ? row.KeptBySimulation(mm.CL[card]) : row.KeptBySingularity(mm.CL[card]);
        if (!kept) mm.CL[card] = 0;
    }
}

}  // namespace

void ResetLaboratory(MM& mm) {
    mm.Sci_Amt = 0;
    mm.SciL = mm.EquipL = mm.MoraleL = 0;
}

void ResetArchive(MM& mm) {
    mm.Archbot_Amt = 0;
    mm.ArchbotsL = mm.TrinketsL = mm.OutpostsL = 0;
}

void ResetFenixInstitute(MM& mm) {
    mm.Reb_Amt = 0;
    mm.RebirthL = mm.DnaL = mm.FoundL = 0;
}

void ResetNPCMoods(MM& mm) {
    mm.NPC_ArcheusMad = mm.NPC_ChadMad = false;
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
    // A percentage made into a fraction: 25 gives 0.25, and a stage of 7 becomes 1.75, cut to 1.
    // Without the perk the fraction is 0, so the loop below clears every stage.
    const float retained = keepsShare ? static_cast<float>(mm.PS->ProjectRetain()) / 100.0f : 0.0f;
    for (int& stage : mm.CFL) stage = static_cast<int>(static_cast<float>(stage) * retained);
}

void ResetTiberius(MM& mm, ResetDepth depth) {
    mm.Emb_Amt = 0;
    mm.EM11Level = 0;
    mm.TEmbL = {};
    // EM needs both a simulation reset and the perk to stay; EULevel, below, needs only the
    // simulation reset.
    if (depth != Simulation || !mm.Perk_T[3]) mm.EM = {};
    if (depth != Simulation) mm.EULevel = {};
}

// Nothing here clears a perk, so Corvus and Tiberius still find the ones they ask about. Only the
// last three steps look at the depth.
void ResetMainUgradeMenus(MM& mm, ResetDepth depth) {
    ResetLaboratory(mm);
    ResetArchive(mm);
    ResetFenixInstitute(mm);
    ResetEgetuarium(mm);
    ResetNPCMoods(mm);
    ResetGCorp(mm, depth);
    ResetCorvus(mm, depth);
    ResetTiberius(mm, depth);
}

void ResetResearches(MM& mm, bool completely) {
    // Beyond the 150 that are offered, only the save touches the flags.
    constexpr int FirstTier = 35, Offered = 150;
    const bool keepsFirstTier = !completely && mm.Perk_R[5];
    mm.NumberOfRschesDone = 0;
    for (int research = 1; research <= Offered; ++research) {
        if (research > FirstTier || !keepsFirstTier) mm.AUP[research] = false;
        // Counts the first tier only, after the line above has cleared what goes: with the perk
        // and 20 of the 35 done it ends at 20, without the perk at 0.
        mm.NumberOfRschesDone += research <= FirstTier && mm.AUP[research];
    }
}

// The outputs go along with the levels; left alone, they would go on showing the old production
// until the next computation.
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
    // Comes before the early return below, so Cash goes even when all the amounts stay.
    mm.Cash_Amt = 0;
    // Module 18 keeps the amounts of the last kinds, counted back from Juno; beyond nine it keeps them all.
    const int kept = mm.ModL[18];
    if (kept < 0 || kept > 9) return;
    for (const Particle particle : EveryParticle) {
        // With 0 kept the bound is the number of kinds and all amounts go; with 2 it is two lower
        // and the last two stay.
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

// MM derives from MenuUnlockState, and assigning through that base replaces its fields alone with
// their defaults. A field added to the struct is thus reset with no change here.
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

// Milestones past the ninetieth and the eighth amplifier aren't offered, and an old save keeps them.
void ResetAllDCSpending(MM& mm) {
    constexpr int OfferedMilestones = 90, UnsoldAmplifier = 8;
    mm.DCMsPurchased = 0;
    for (int milestone = 1; milestone <= OfferedMilestones; ++milestone) mm.DCUP[milestone] = false;
    mm.InfQBPerformed = false;
    const int unsold = mm.DCUI_US_TA[UnsoldAmplifier];
    static_cast<InfinityLevelState&>(mm) = {};
    mm.DCUI_US_TA[UnsoldAmplifier] = unsold;
    mm.DCIMOLevel = {};
    mm.DCIMCLevel = {};
}

void ResetPlayerToLevelZero(MM& mm) {
    mm.PlayerLevel = 0;
    mm.CurrentXP = 0;
    mm.SingularityP = mm.SingularityPAT = mm.ResetSimP = mm.ResetSimPAT = false;
    mm.L1PMMarketP = mm.L2UpgAdsPremP = mm.L3AutoExCenChestsP = mm.L4CameraTasksToolbeltP = mm.L5AchieveDailyP = false;
}

// The tenth emblem upgrade's switch, the menu's help and the slider lock stay.
void ResetAllAutomationsCompletely(MM& mm) {
    mm.AutoLvl = {};
    mm.AutomationValue = {};
    const bool tenthEmblemUpgrade = mm.EU_Sit[10];
    static_cast<AutomationLineState&>(mm) = {};
    mm.EU_Sit[10] = tenthEmblemUpgrade;
    mm.RschAutomationUnlocked_Sit = {};
    mm.AutoLocked = {};
    mm.AutoSRstate_On = {};
    mm.AutoSRstate_Off = {};
    // Comes last, so that it runs on the cleared levels and switches.
    mm.Auto->DisableAllAutomations();
}

// The expeditions' and the later layers' introductions, and the newer logbook entries, stay.
void ResetAllTutorialsAndLogbook(MM& mm) {
    mm.IsNotNewPlayer = false;
    TutorialState& tutorials = mm;
    // A copy, not a reference: the next line empties the original.
    const TutorialState kept = tutorials;
    tutorials = {};
    tutorials.hasOpenedCorvus = kept.hasOpenedCorvus;
    tutorials.hasOpenedTiberius = kept.hasOpenedTiberius;
    tutorials.hasOpenedColossus = kept.hasOpenedColossus;
    tutorials.hasOpenedOuroboros = kept.hasOpenedOuroboros;
    tutorials.ColossusOpenedTimeStamp = kept.ColossusOpenedTimeStamp;
    tutorials.popUpMainSeen = kept.popUpMainSeen;
    tutorials.popUpMain2Seen = kept.popUpMain2Seen;
    tutorials.popUpSingularitySeen = kept.popUpSingularitySeen;

    // Personal entries: those of Colossus and Ouroboros keep their dates.
    for (LogGroup group = LogGroup::Alpha; group <= LogGroup::Ouroboros; group = LogGroup(int(group) + 1)) {
        if (group == LogGroup::ExCen) continue;
        for (LogEntry& entry : mm.PersonalLog[group]) {
            entry.Unlocked = entry.Read = false;
            // Both bounds rest on the order of LogGroup: a new group placed between Alpha and
            // Tiberius loses its dates here, one between Tiberius and Ouroboros keeps them.
            if (group <= LogGroup::Tiberius) entry.TimeStamp = 0;
        }
    }
    for (LogEntry* entry : {&mm.LogEvent_Archeus1, &mm.LogEvent_Gebblob1, &mm.LogEvent_ZenGukz1, &mm.LogEvent_MoKuthz1,
                            &mm.LogEvent_Ubcx1, &mm.LogEvent_Chad[1], &mm.LogEvent_LoZekk[1], &mm.LogEvent_LoZekk[2]}) {
        *entry = {};
    }
    mm.LogEvent_Emperor = {};
    mm.ElderArcheusTrinketBonus = mm.NPC_ArcheusMad = mm.NPC_ChadSad = false;
    mm.Event_Secret = {};
    mm.Logbook_Tuts_On = mm.Logbook_Pers_On = mm.Logbook_Events_On = true;
}

void HardReset_AllPerksCompletely(MM& mm) {
    mm.SingularityP = mm.SingularityPAT = mm.InfUSP = mm.InfESP = false;
    mm.TotalSEsDone = 0;
    mm.DC_Gained.AllTime = 0;
    mm.SC_Amt = 0;
    mm.ChargedPrisms = 0;
    ResetAllPerks(mm);
    ResetSingularityItems(mm);
}

// Two paths that the tree doesn't offer, and the last two infinity perks, stay.
void ResetAllPerks(MM& mm) {
    // The list holds pointers so that the paths themselves are emptied, and it compiles only while
    // all nine have one type.
    for (auto* path : {&mm.Perk_R, &mm.Perk_B, &mm.Perk_Y, &mm.Perk_L, &mm.Perk_P, &mm.Perk_O, &mm.Perk_G, &mm.Perk_Bu,
                       &mm.Perk_T}) {
        *path = {};
    }
    mm.Perk_W = {};
    mm.InfPLvl = {};
    mm.WIA = mm.RIA = mm.BIA = mm.YIA = {};
    // Recounted once the perks are empty; any earlier it would count some that are about to go.
    mm.PS->PerksCounterCalc();
}

// Items 33 and 37, which are given rather than earned, keep their unlocks.
void ResetSingularityItems(MM& mm) {
    constexpr int LastItemReset = 120;
    for (const int item : SingularityItemBonuses) {
        if (item <= LastItemReset) mm.PItem[item] = false;
    }
    mm.PItemClaimed = {};
    for (const int item : SingularityItems) {
        // Item 1 is set to true and not merely spared, so a reset tree has an open start; item 2,
        // if listed, becomes false.
        if (item != 33 && item != 37) mm.PItemUnlocked[item] = item == 1;
    }
}

void ResetTheDump(MM& mm) {
    mm.EP_SCDumped = 0;
    mm.SCDumped = {};
}

// The daily gift cycle goes on where it was.
void ResetDailyRewards(MM& mm) {
    mm.DRHotStreak = mm.DailyRewardsClaimed = mm.DaysClaimed = 0;
    mm.DailyPermanentRewardsReady = false;
    mm.DR->AllRewardChecks(false, false);  // the dot, from the cleared flag
}

void ResetQuendalBadges(MM& mm) {
    static_cast<BadgeState&>(mm) = {};
}

void ResetInfQBUnlocks(MM& mm) {
    mm.InfQBPerformed = mm.InfQBPerc01Unlocked = mm.InfQBPerc10Unlocked = mm.InfQBPerc25Unlocked = false;
    mm.InfQBPerc50Unlocked = mm.InfQBMenuESUnlocked = mm.InfQBMenuUSUnlocked = false;
}

void ResetAllParticleUnlocks(MM& mm) {
    mm.Unlocked = OnlyAlpha;
}

void ResetAllParticleUnlocksAllTime(MM& mm) {
    mm.Unlocked = mm.UnlockedAllTime = OnlyAlpha;
}

void ResetCrystalSpendingCompletely(MM& mm) {
    mm.GpBoosterLevel = 0;
    mm.Clear<CrystalUpgradeState>();
}

void ResetTokenSpendingCompletely(MM& mm) {
    mm.Clear<TokenUpgradeState>();
}

void ResetTalentsAndLP(MM& mm) {
    mm.TalentsP = mm.ME_TalentsP = false;
    // Goes with the three level tables below: left standing, it would count points as spent on
    // talents no longer held.
    mm.LevelPointsSpent = 0;
    mm.PPLVL = {};
    mm.ICLVL = {};
    mm.MELVL = {};
}

}  // namespace orvak
