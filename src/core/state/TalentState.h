#pragma once

#include "core/Family.h"

namespace orvak {

// The talent trees PP, IC and ME, bought with level points (LP).
struct TalentState {
    bool TalentsP = false;  // The PP and IC trees are unlocked.
    bool ME_TalentsP = false;
    int LevelPointsSpent = 0;

    Numbered<int, 1, 15> PPLVL;
    Numbered<int, 1, 15> ICLVL;
    Numbered<int, 1, 18> MELVL;

    bool RespecTalents = false;  // The player asked for a respec at the next Singularity Event.

    // The rows of each tree that a refund of level points takes back.
    bool LPRefund_PP_None = false, LPRefund_PP_R6 = false, LPRefund_PP_R4to6 = false, LPRefund_PP_All = false;
    bool LPRefund_IC_None = false, LPRefund_IC_R6 = false, LPRefund_IC_R4to6 = false, LPRefund_IC_All = false;
    bool LPRefund_ME_None = false, LPRefund_ME_R6 = false, LPRefund_ME_R4to6 = false, LPRefund_ME_All = false;

    bool operator==(const TalentState&) const = default;
};

}  // namespace orvak
