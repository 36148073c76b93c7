#pragma once

#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// The levels of the infinity upgrades, which a Singularity Event clears.
struct InfinityLevelState {
    // The particle menu (PS): each particle's output, and the cost of each of its stats.
    PerParticle<int> DCUI_PS_Out;
    PerStat<int> DCUI_PS_Stat;

    // The station menu (ES).
    Numbered<int, 1, 4> ES_LabLvl;
    Numbered<int, 1, 4> ES_ArcLvl;
    Numbered<int, 1, 4> ES_EgeLvl;
    Numbered<int, 1, 3> ES_CoTLvl;
    Numbered<int, 1, 4> ES_InsLvl;
    Numbered<int, 1, 4> ES_GCoLvl;
    Numbered<int, 1, 7> ES_CrvLvl;
    Numbered<int, 1, 4> ES_TibLvl;

    // The ultima menu (US).
    Numbered<int, Particle::Alpha, Particle::Ixion> DCUI_US;  // Particle output.
    int DCUI_US_EP = 0;
    int DCUI_US_BU = 0;
    int DCUI_US_DC = 0;
    int DCUI_US_GP = 0;
    int DCUI_US_Ext = 0;
    int DCUI_US_Emb = 0;
    Numbered<int, 1, 8> DCUI_US_TA;  // The amplifier of each tier. Nothing sells the eighth.

    bool operator==(const InfinityLevelState&) const = default;
};

// The menus of the infinity upgrades, and their quick buy (QB).
struct InfinityMenuState {
    // Unlocked: the tab, its station menu, its ultima menu.
    bool IUDCInfP = false;
    bool InfESP = false;
    bool InfUSP = false;

    bool InfQBPerformed = false;
    bool InfQBPerc01Unlocked = false;
    bool InfQBPerc10Unlocked = false;
    bool InfQBPerc25Unlocked = false;
    bool InfQBPerc50Unlocked = false;
    bool InfQBMenuESUnlocked = false;
    bool InfQBMenuUSUnlocked = false;

    // The tiers that are shown open.
    PerParticle<bool> TierOpenState_DCUI_PS = PerParticle<bool>::Filled(true);
    bool TierOpenState_DCUI_ES_Lab = true;
    bool TierOpenState_DCUI_ES_Arc = true;
    bool TierOpenState_DCUI_ES_Ege = true;
    bool TierOpenState_DCUI_ES_CoT = true;
    bool TierOpenState_DCUI_ES_Ins = true;
    bool TierOpenState_DCUI_ES_GCo = true;
    bool TierOpenState_DCUI_ES_Cor = true;
    bool TierOpenState_DCUI_ES_Tib = true;
    Numbered<bool, 1, 8> TierOpenState_DCUI_US = Numbered<bool, 1, 8>::Filled(true);

    bool operator==(const InfinityMenuState&) const = default;
};

}  // namespace orvak
