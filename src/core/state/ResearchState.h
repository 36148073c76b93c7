#pragma once

#include "core/Family.h"

namespace orvak {

// The one-time researches.
struct ResearchState {
    Numbered<bool, 1, 175> AUP;  // Those that are done. The game offers the first 150.
    int NumberOfRschesDone = 0;
    bool ResearchGroup3P = false;                         // The third tab is unlocked.
    Numbered<bool, 1, 30> TierOpenState_RSCH = {{true}};  // The tiers that are shown open.

    bool operator==(const ResearchState&) const = default;
};

}  // namespace orvak
