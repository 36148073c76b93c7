#pragma once

#include "core/BD.h"
#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// A singularity item goes by the number of events that earns it. These are the items,
inline constexpr int SingularityItems[] = {1,  2,  3,   4,   5,   6,   7,   8,   9,   10,  12,  15,  18, 20, 25,
                                           30, 33, 35,  37,  40,  45,  50,  55,  60,  65,  67,  70,  75, 80, 85,
                                           90, 95, 100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150};
// and these have a bonus flag. Items 12, 33, 37 and 67 count once claimed; those above 150 aren't offered.
inline constexpr int SingularityItemBonuses[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  15,  18,  20,
                                                 25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,
                                                 90,  95,  100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150,
                                                 155, 160, 165, 170, 175, 180, 185, 190, 195, 200};

// The Singularity Event (SE), and what its Singularity Cubes (SC) and items give.
// The last level of a Singularity Cube milestone in the vault.
inline constexpr int LastVaultMilestoneLevel = 10;

struct SingularityState {
    bool SingularityP = false;  // It is unlocked.
    bool SingularityPAT = false;
    bool SE_inProgress = false;  // Saved, but cleared at start-up.
    int SENumber = 0;            // A copy of the count that formulas use: perks owned plus prisms held.
    int TotalSEsDone = 0;
    BD SC_Amt;

    // Milestones.
    Numbered<int, 1, 26> SCMilestone;  // Levels.
    Numbered<bool, 1, 26> milestoneUnlocked;
    bool respecSingularityMilestones = false;

    // The dump: the cubes given to the energy price and to each particle.
    BD EP_SCDumped;
    PerParticle<BD> SCDumped;
    // The share that its first button gives, in percent.
    bool SCDump1st01 = false, SCDump1st05 = false, SCDump1st10 = false, SCDump1st25 = false, SCDump1st33 = false,
         SCDump1st50 = false;
    bool allocateAllDumpUnlocked = false;
    bool dumpHasBeenEnteredAfterSE = false;

    // Items: PItem[15] is the bonus of the item for 15 events.
    Keyed<bool, SingularityItemBonuses> PItem;
    Keyed<bool, SingularityItems> PItemUnlocked;
    Keyed<bool, SingularityItems> PItemClaimed;
    bool PItem70Crystals = false;  // Item 70 has paid its crystals.
    bool claimedItemsHidden = false;

    bool operator==(const SingularityState&) const = default;
};

}  // namespace orvak
