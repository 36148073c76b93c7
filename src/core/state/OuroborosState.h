#pragma once

#include "core/Family.h"

namespace orvak {

// The last levels there are, which the tuning's tables end at: all 2,000 shares; OG0, the first loop tech, at 100 and
// the others at 1,000; the Zagreus tree's centre at 5, its other nodes at 3.
inline constexpr int LastShare = 2'000;
// A purchase is refused only from the last share on, so that a bulk from below it is bought whole: the most a count can
// reach is the largest bulk amount, 1,000, bought from the share before the last.
inline constexpr int MostShares = LastShare - 1 + 1'000;
inline constexpr int LastOG0Level = 100;
inline constexpr int LastLoopTechLevel = 1'000;
inline constexpr int LastZagreusNodeLevel = 5;

// Ouroboros: shares, loops, the Zagreus tree (ZAT) and loop techs (LT).
struct OuroborosState {
    // Unlocked now, and at any time.
    bool OuroborosP = false, OuroborosPAT = false;
    bool ColossusP = false, ColossusPAT = false;

    int SharesBought = 0;
    int OuroCycles = 0;  // Loops completed.
    int Penrose_Amt = 0;

    bool ZagreusUnlocked = false;
    Numbered<int, 0, 16> ZATLevel;
    bool ZATRespec = false;  // The player asked for a respec at the next Singularity Event.

    Numbered<int, 0, 15> LTLevel;

    bool operator==(const OuroborosState&) const = default;
};

}  // namespace orvak
