#pragma once

#include "core/Family.h"

namespace orvak {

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
