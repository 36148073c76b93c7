#pragma once

#include <array>

#include "core/BD.h"
#include "core/Family.h"
#include "core/state/OuroborosState.h"

namespace orvak {

inline constexpr int LoopTechCount = 16;
inline constexpr int ShareBonusCount = 6;

// The shares: their cap, the count that opens the Zagreus project, their price and the base of each of the six
// bonuses, raised to the shares held.
struct ShareTuning {
    int SharesMaxLevel = LastShare;  // 100 %, at 0.05 % a share
    int ZagreusSharesReq = 100;
    BD ShareStartCost;
    BD ShareCostExponent;
    Numbered<BD, 1, ShareBonusCount> BonusExponent;
};

// One loop tech: its last level, the price of its first level and how much dearer each next one is, and what each of
// its bonuses multiplies by a level (OG0's single bonus is instead added to Juno's exponent a level).
struct LoopTechTuning {
    int MaxLevel = 0;
    BD BaseCost;
    BD CostExponent;
    std::array<BD, 4> BonusExponent{1, 1, 1, 1};  // bonuses 1 to 4, in that order
    float ExponentPerLevel = 0;                   // OG0 alone
};

using LoopTechTunings = std::array<LoopTechTuning, LoopTechCount>;

}  // namespace orvak
