#pragma once

#include "core/BD.h"
#include "gcorp/GCorpLines.h"

namespace orvak {

// The module numbers, 00 to 20.
inline constexpr int FirstModule = 0, LastModule = 20;
template <class T>
using PerModule = Numbered<T, FirstModule, LastModule>;

struct ModuleTuning {
    int MaxLevel = 1;
    BD StartCost = 1;  // in G-Points
    BD Growth = 2;     // a level, for the geometric modules 18 to 20 only
};

struct GCorpTuning {
    PerGpLine<GpLineCurve> Lines;
    // The conversion interval at a level total L: IntervalStart / L^IntervalPower − L × IntervalStep seconds.
    double IntervalStart = 30;
    double IntervalPower = 0.5;
    double IntervalStep = 0.1;
    // The booster, in crystals: level L costs BoosterStart + L × BoosterStep, and more from level 4.
    int BoosterMaxLevel = 10;
    int BoosterStart = 250;
    int BoosterStep = 250;
    // G-Points to spend for rank 1, and how much more each rank after it asks.
    int RankGoalStart = 50;
    int RankExponent = 3;
    PerModule<ModuleTuning> Modules;
};

}  // namespace orvak
