#pragma once

#include <array>
#include <vector>

namespace orvak {

inline constexpr std::array DefaultBulkBuyPresets = {1, 5, 10, 25};

// The player's options. The flags declared on one line are a group of which one should be set; a file can hold none or
// several, which the options menu repairs.
struct OptionState {
    // The main screen.
    bool MainScreenGainsDisabled = false, GainsPerSec = false, GainsPerMin = false, GainsPerHr = false;
    bool MainScreenGainsEnabled = false;
    bool ResourceListNormal = false, ResourceListCompact = false, ResourceListMini = false;
    bool ResourceListCollapsible = false;
    bool ResourceListCollapsed = false;
    bool MainScreenGpsBool = false;  // G-Points a second.
    bool MainScreenFPSBool = false;
    bool MainScreenPremiumList = false;  // Crystals and tokens.
    bool MainScreenAutomations = false;
    bool MainScreenTalents = false;
    bool HideTickBarBool = false;
    bool LockSellEnergy = false;
    bool SwapPSMandTB = false;  // The particle selection and toolbelt buttons change sides.
    bool CooldownsHidden_Chests = false;
    bool CooldownsHidden_Tasks = false;
    bool CooldownsHidden_SupBB = false;  // The supply bot and the boost bot.
    bool WarningPanelDisabled = false;
    bool returnButtonInCameraModeDisabled = false;
    bool StayAwake_Enabled = false;

    // Menus and panels.
    bool UpgradeMenuNormalBool = false, UpgradeMenuCompactBool = false, UpgradeMenuMiniBool = false;
    bool ParticlePanelNormal = false, ParticlePanelCompact = false, ParticlePanelMini = false;
    bool NarrowMenu_Upg_Disabled = false;
    bool NarrowMenu_Particle_Disabled = false;
    bool ParticleRibbon_Disabled = false;
    bool ParticleBulkBuyButtonRight = false;
    bool QuickNav_Disabled = false;
    bool PQCP1 = false, PQCP2 = false;  // The particle quick-change panel is at the bottom, or on the left.
    bool PQCPLocked = false;            // It stays open.

    // Level-up boxes: p for particle upgrades, m for menu upgrades.
    bool LUBp_Scrolling = false, LUBp_ScrollingTall = false, LUBp_Parked = false;
    bool LUBm_Scrolling = false, LUBm_ScrollingTall = false, LUBm_Parked = false;
    bool LUB_AnchorAuto = false, LUB_AnchorHigh = false, LUB_AnchorLow = false, LUB_AnchorBottom = false;
    bool LUBp_Disabled = false;
    bool LUBm_Enabled = false;

    // Landscape mode.
    bool Landscape_On = false;
    bool Landscape_Menu_Normal = false, Landscape_Menu_Wide = false, Landscape_Menu_Xtra = false,
         Landscape_Menu_Full = false;
    bool LSM_BgVFXOff = false;  // No effects behind an open menu.

    // Numbers.
    bool NumbersSta = false, NumbersSci = false;                              // Standard or scientific notation.
    bool SciTHe3 = false, SciTHe4 = false, SciTHe5 = false, SciTHe6 = false;  // Scientific from 1e3, 1e4, ...
    bool RS_DCpH = false, RS_DCpD = false;  // Data Cubes an hour or a day; with neither, a minute.
    bool GC_GPpM = false, GC_GPpH = false;  // G-Points a minute or an hour; with neither, a second.

    // Bulk buying.
    std::vector<int> bulkBuyPresetValues;  // In cycling order; the first eight are saved.
    bool BB2ndx5 = false, BB2ndx10 = false, BB2ndx25 = false, BB2ndx50 = false, BB2ndx100 = false;
    bool BB3rdx10Bool = false, BB3rdx25Bool = false, BB3rdx50Bool = false, BB3rdx100Bool = false, BB3rdx250Bool = false;
    bool BB4thx50Bool = false, BB4thx100Bool = false, BB4thx250Bool = false, BB4thx500Bool = false,
         BB4thx1000Bool = false;
    bool BB4thButtonEnabled = false;
    bool BBCycleReverse = false;
    bool TokenOutx01 = false, TokenOutx10 = false, TokenOutx50 = false;
    bool CrystalOutx01 = false, CrystalOutx10 = false, CrystalOutx50 = false;
    bool AutoCustomBB_Enabled = false;  // Automations buy their own amount:
    bool AutoBBx001 = false, AutoBBx005 = false, AutoBBx010 = false, AutoBBx025 = false, AutoBBx050 = false,
         AutoBBx100 = false;
    bool Proj_IBB = false;  // Funding projects ignore the bulk amount.
    bool EM11_IBB = false;  // So does emblem milestone 11,
    bool EM11_DAT = false;  // which is displayed at the top,
    bool EM11_NND = false;  // and gives no notification dot.

    // Holding a button, in hundredths of a second.
    int holdToBuyDelay = 0;
    bool MaxBuyDelay020Bool = false, MaxBuyDelay030Bool = false, MaxBuyDelay050Bool = false, MaxBuyDelay060Bool = false,
         MaxBuyDelay075Bool = false;
    bool MaxBuyConfirm020Bool = false, MaxBuyConfirm030Bool = false, MaxBuyConfirm050Bool = false,
         MaxBuyConfirm075Bool = false, MaxBuyConfirm100Bool = false;

    // The Egetuarium's fast buy.
    bool SetFastBuyDefaultsBool = false;
    bool FBArtifactsBool = false;  // It buys artifacts: those of Alpha, Beta, Ceti, Delta and Gamma.
    bool FBAABool = false;
    bool FBBABool = false;
    bool FBCABool = false;
    bool FBDABool = false;
    bool FBGABool = false;
    bool FBTradesBool = false;  // It buys trades: all-particle and Data Cube.
    bool FBAPBool = false;
    bool FBDCBool = false;
    bool FBRatio1_1Bool = false, FBRatio2_1Bool = false, FBRatio3_2Bool = false, FBRatio4_3Bool = false,
         FBRatio1_2Bool = false, FBRatio2_3Bool = false, FBRatio3_4Bool = false;
    bool EgeFBRatioAutoOn = false;    // The automation follows that ratio of trades.
    bool EgeFBRatioBuyMaxOn = false;  // So does buy-max.
    bool FBBeastBool = false;         // It makes several passes:
    bool FBBeast_x1 = false, FBBeast_x2 = false, FBBeast_x3 = false;

    // The infinity quick buy: the share of the Data Cubes it may spend, and the menus it works through.
    bool InfQB_Max_Low = false, InfQB_Max_Med = false, InfQB_Max_High = false, InfQB_Max_Max = false,
         InfQB_Max_SuperMax = false;
    bool InfQB_Menu_PS = false;
    bool InfQB_Menu_ES = false;
    bool InfQB_Menu_US = false;

    // What screen-saver mode shows, and what it does with a task.
    bool SSM_Chests_On = false;
    bool SSM_Tasks_On = false;
    bool SSM_SupplyBot_On = false;
    bool SSM_BBBot_On = false;
    bool SSTaskAutoTicket = false;
    bool SSTaskHidePanel = false;

    // The auto-clicker and its hand.
    bool IAP_AutoClickerDisabled = false;
    bool IAP_ACHideMainScreenIcons = false;
    bool IAP_AutoClickerHand00 = false, IAP_AutoClickerHand01 = false, IAP_AutoClickerHand02 = false,
         IAP_AutoClickerHand03 = false, IAP_AutoClickerHand04 = false, IAP_AutoClickerHand05 = false,
         IAP_AutoClickerHandRnd = false;

    bool operator==(const OptionState&) const = default;
};

}  // namespace orvak
