#pragma once

#include "core/BD.h"
#include "core/state/GCorpState.h"
#include "gcorp/GCorpLines.h"

namespace orvak {

// The module numbers, 00 to 20.
inline constexpr int FirstModule = 0, LastModule = 20;
template <class T>
using PerModule = Numbered<T, FirstModule, LastModule>;
static_assert(std::size(LastModuleLevel) == LastModule - FirstModule + 1);

struct ModuleTuning {
    int MaxLevel = 1;
    BD StartCost = 1;  // in G-Points
    BD Growth = 2;     // a level, for the geometric modules 18 to 20 only
};

struct GCorpTuning {
    PerGpLine<GpLineCurve> Lines;
    // The conversion interval at a level total L: GpIntStartValue / L^GpIntTimerPow − L × GpIntReductionPerLevel
    // seconds.
    double GpIntStartValue = 30;
    double GpIntTimerPow = 0.5;
    double GpIntReductionPerLevel = 0.1;
    // The booster, in crystals: level L costs GpBoosterStartCost + L × GpBoosterCostAddPerLevel, and more from level 4.
    int GpBoosterMaxLevel = 10;
    int GpBoosterStartCost = 250;
    int GpBoosterCostAddPerLevel = 250;
    // G-Points to spend for rank 1, and how much more each rank after it asks.
    int GpntsRankGoalStart = 50;
    int RankExponent = 3;
    PerModule<ModuleTuning> Modules;
};

}  // namespace orvak
