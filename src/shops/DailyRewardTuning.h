#pragma once

#include "core/Family.h"

namespace orvak {

// The gifts' sizes, smallest first, and how fast the permanent bonus grows.
struct DailyRewardTuning {
    double DailyCashBonusBase = 0.01;  // a claimed day multiplies Cash by 1 + this
    double DailyDCBonusBase = 0.01;    // and the Data Cube gain by 1 + this
    Numbered<int, 1, 5> Tokens{};      // before the crystal shop's bonus
    Numbered<int, 1, 5> Crystals{};
    Numbered<int, 1, 3> TaskTickets{};
};

}  // namespace orvak
