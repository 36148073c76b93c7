#pragma once

#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// The last levels of the crystal shop's lines, which its table ends at and the save reads no higher than: the output
// lines of all particles, of the energy price and of each particle (50 more a particle, from Alpha's 300 to Juno's
// 750), and each of the twelve cost lines.
inline constexpr int LastAllParticlesOutputLevel = 500;
inline constexpr int LastEnergyPriceOutputLevel = 1'000;
inline constexpr PerParticle<int> LastOutputLevel = {{300, 350, 400, 450, 500, 550, 600, 650, 700, 750}};
inline constexpr int LastCostLevel = 250;

// The last level of each special line, named after its field.
inline constexpr int S_DC_LastLevel = 500, S_Sci_LastLevel = 100, S_Art_LastLevel = 25, S_ArchBot_LastLevel = 100,
                     S_Sol_LastLevel = 50, S_Rebirth_LastLevel = 100, S_GP_LastLevel = 500, S_EXT_LastLevel = 50,
                     S_Rsch_LastLevel = 50, S_DCM_LastLevel = 50, S_SC_LastLevel = 500, S_BU_LastLevel = 100,
                     S_Emblem_LastLevel = 100, S_InfAmp_LastLevel = 100, S_InfMulti_LastLevel = 5, S_LP_LastLevel = 250,
                     S_EM_LastLevel = 50, S_TK_LastLevel = 100;

// The levels and boosts bought in the crystal shop, which a refund clears.
struct CrystalUpgradeState {
    // Output and cost: all particles, the energy price, each particle.
    int Out_AP_Level = 0;
    int Out_EP_Level = 0;
    PerParticle<int> Out_Level;
    int Cost_AP_Level = 0;
    int Cost_EP_Level = 0;
    PerParticle<int> Cost_Level;

    // Special upgrades.
    int S_DC_Level = 0;
    int S_Sci_Level = 0;
    int S_Art_Level = 0;
    int S_ArchBot_Level = 0;
    int S_Sol_Level = 0;
    int S_Rebirth_Level = 0;
    int S_GP_Level = 0;
    int S_EXT_Level = 0;
    int S_Rsch_Level = 0;
    int S_DCM_Level = 0;
    int S_SC_Level = 0;
    int S_BU_Level = 0;
    int S_Emblem_Level = 0;
    int S_InfAmp_Level = 0;
    int S_InfMulti_Level = 0;
    int S_LP_Level = 0;
    int S_EM_Level = 0;
    int S_TK_Level = 0;

    // One-time boosts (OTB) of the station.
    bool OTB_EP = false;
    bool OTB_BU = false;
    bool OTB_AP = false;
    bool OTB_DC = false;
    bool OTB_Lab = false;
    bool OTB_Ege = false;
    bool OTB_Arch = false;
    bool OTB_COT = false;
    bool OTB_FInst = false;
    bool OTB_SC = false;
    bool OTB_GC = false;
    bool OTB_CF = false;
    bool OTB_TO = false;
    bool OTB_LV = false;
    bool OTB_TM = false;
    bool OTB_IU = false;
    bool OTB_IM = false;
    bool OTB_TY = false;
    bool OTB_CDC = false;
    bool OTB_CSC = false;

    // One-time boosts of one particle, of a particle and the next, and of three.
    PerParticle<bool> OTB;
    Numbered<bool, Particle::Alpha, Particle::Ixion> OTB_Duo;
    bool OTB_ABC = false;
    bool OTB_DEF = false;
    bool OTB_GHI = false;

    bool operator==(const CrystalUpgradeState&) const = default;
};

// Crystals ("premium") and their shop.
struct CrystalShopState {
    int Premium = 0;  // Crystals on hand.
    int AllTimePremiumGained = 0;
    int AllTimePremiumSpent = 0;
    int UnaccountedForPremiumSpent = 0;  // Spending that the shop's value doesn't explain.

    bool CrystalSubMenusUnlocked = false;
    Numbered<bool, 1, 4> TierOpenState_OT;  // The tiers of one-time boosts that are shown open.
    bool HasSeenPremOutputHelpPanel = false;
    bool HasSeenPremCostHelpPanel = false;
    bool HasSeenPremSpecialHelpPanel = false;
    bool HasSeenPrem1TBHelpPanel = false;
    bool LimitedOfferSeen = false;

    bool operator==(const CrystalShopState&) const = default;
};

}  // namespace orvak
