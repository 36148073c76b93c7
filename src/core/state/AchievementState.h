#pragma once

#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// Achievements. A "level" is the number of times that one has been claimed.
// The last level a row can reach, which the save holds: every row stops there. The Cash row's goal rises to it, and a
// row of upgrade levels needs a hundred more with each claim, past the highest level there is by its 200th.
inline constexpr int LastAchievementLevel = 200;

struct AchievementState {
    int AchievementTrophies = 0;

    // Tier 1.
    int AchCashThisRunLevel = 0;
    int AchPlayerLevelLevel = 0;
    PerStat<int> AchStatLevel;

    // Tier 2. "Acq" is acquired.
    int AchMEPLevel = 0;  // The market's energy price.
    int AchMBULevel = 0;  // Its buyers.
    int AchSRsLevel = 0;
    int AchTasksDoneLvl = 0;
    int AchGRankLevel = 0;
    int AchExtractionsLevel = 0;
    int AchEmblemsLevel = 0;
    int AchDCSpentLevel = 0;
    int AchInfUpgsLevel = 0;
    int AchSciAcqLevel = 0;
    int AchArchBotsAcqLevel = 0;
    int AchSolAcqLevel = 0;
    int AchRebAcqLevel = 0;

    // Tier 3.
    int ACHPerksAcqLevel = 0;
    bool notFirstTimeAchSetup2 = false;  // Offers that one before the Singularity is unlocked. Only old saves have it.
    bool ACHUnlockLaboratory = false;
    bool ACHUnlockArchive = false;
    bool ACHUnlockEgetuarium = false;
    bool ACHUnlockCityOfTomorrow = false;
    bool ACHUnlockInstitute = false;
    bool ACHUnlockGCorp = false;
    bool ACHUnlockCorvus = false;
    bool ACHUnlockTiberius = false;
    bool ACHUnlockColossus = false;
    bool ACHUnlockOuroboros = false;

    // Tier 4.
    bool ACHTier4Unlocked = false;
    Numbered<bool, 1, 100> ACH4_Claimed;

    // The rare events of each particle's effect that the player has seen.
    Numbered<bool, 1, 3> ACHVFXSpecialA;
    Numbered<bool, 1, 5> ACHVFXSpecialB;
    Numbered<bool, 1, 1> ACHVFXSpecialC;
    Numbered<bool, 1, 2> ACHVFXSpecialD;
    Numbered<bool, 1, 4> ACHVFXSpecialE;
    Numbered<bool, 1, 4> ACHVFXSpecialF;
    Numbered<bool, 1, 4> ACHVFXSpecialG;
    Numbered<bool, 1, 5> ACHVFXSpecialH;
    Numbered<bool, 1, 4> ACHVFXSpecialI;

    // The screen saver's icons that the player has seen.
    Numbered<bool, 1, 31> ACHSSIcon;
    bool ACHSSM_AllIcons = false;

    // Other feats.
    Numbered<bool, 1, 8> ACHAlphaDC;  // Member n is 1e(50 n) Data Cubes.
    Numbered<bool, 1, 3> ACHSRInsteadOfSE;
    Numbered<bool, 1, 2> ACHStellarScholar;
    Numbered<bool, 1, 3> ACHCardCollector;
    Numbered<bool, 1, 7> ACHDoingItWrong;
    Numbered<bool, 1, 2> ACHPenniless;
    bool ACHDailies = false;
    bool ACH100Dailies = false;
    bool ACHAllParticleLevelsOver9000 = false;
    bool ACHGPntConvsOver9000 = false;
    bool ACHSimResetsOver9000 = false;
    bool ACHManualEnergySoldOver9000 = false;
    bool ACHSEChargeOver9000 = false;
    bool ACHSecret01 = false;
    bool ACHC33Level42 = false;
    bool ACHCHIEF = false;
    bool ACHTaskNumberOrder5Streak = false;
    bool ACHTaskNumberOrder10Streak = false;
    bool ACHTaskClickerDefectiveOnly = false;
    bool ACHTaskClickerDefectiveOnlyFlawless = false;
    bool ACH12HrScSvr = false;
    bool ACH10mBlankScreen = false;
    bool ACHTokenOut1000 = false;
    bool ACHTokenOutMax = false;
    bool ACHPremCostMax = false;
    bool ACH24hrsTimeSkips = false;
    bool ACH7daysTimeSkips = false;
    bool ACH10kAchPoints = false;
    bool ACHCrystalCollector = false;
    bool ACHCrystalCollector2 = false;
    bool ACHTokenCollector = false;
    bool ACHTokenCollector2 = false;
    bool ACHLucky = false;
    bool ACHWhatsTheRush = false;
    bool ACH_something01 = false;

    bool operator==(const AchievementState&) const = default;
};

}  // namespace orvak
