#pragma once

#include "core/BD.h"
#include "core/Particle.h"
#include "core/state/ExpeditionState.h"
#include "core/state/FacilityState.h"

namespace orvak {

// How much of something was gained in this and the last Simulation Reset (SR) and Singularity Event (SE), and ever.
struct Statistic {
    BD ThisSR, LastSR, ThisSE, LastSE, AllTime;

    void Add(BD amount) {
        ThisSR += amount;
        ThisSE += amount;
        AllTime += amount;
    }

    bool operator==(const Statistic&) const = default;
};

// What the statistics menu shows.
struct StatisticsState {
    Statistic Cash_Gained;
    PerParticle<Statistic> Gained;
    Statistic DC_Gained;
    Statistic GPnts_Gained;
    Statistic Ext_Gained;  // Extractions.
    Statistic J_Penrose_Gained;
    BD SC_AllTime;

    // Artifacts, solutions and emblems: all of them, and by the particle that paid.
    Statistic Art_Gained;
    PerArtifact<Statistic> Art_GainedWith;
    Statistic Sol_Gained;
    PerSolution<Statistic> Sol_GainedWith;
    Statistic Emb_Gained;
    PerEmblem<Statistic> Emb_GainedWith;

    int GpConversionsThisSR = 0;
    int GPConversionsLastSR = 0;
    int GpConversionsThisSE = 0;
    int GPConversionsLastSE = 0;
    int AllTimeGpConversions = 0;

    // The highest ever seen.
    BD MaxC;            // Cash on hand.
    BD MaxDtg;          // Data Cubes to gain.
    BD MaxStg;          // Singularity Cubes to gain.
    int MaxSE = 0;      // Singularity Events.
    double MaxPOH = 0;  // Crystals on hand.
    double MaxTOH = 0;  // Tokens on hand.

    int ManualSellEnergyTimes = 0;
    int FAQCrystalClicks = 0;
    int EgetuarianJilClicks = 0;
    int YellowShipClicks = 0;
    int GreenShipClicks = 0;

    // The blocks of the menu that are folded away: each particle's, and the one for the rest.
    PerParticle<bool> BlockClosed;
    bool X_BlockClosed = false;

    BD& DC_AllTimeEarned() { return DC_Gained.AllTime; }

    bool operator==(const StatisticsState&) const = default;
};

// Badges, earned by holding an amount at once.
struct BadgeState {
    bool CBadgesP = false;  // Their menu is unlocked.
    bool CashBadge = false;
    PerParticle<bool> Badge;
    bool DCBadge = false;

    bool operator==(const BadgeState&) const = default;
};

}  // namespace orvak
