/*
 * Turns a value and its goal, or a level, into the share of a bar to draw.
 */
#include "core/ProgressFill.h"

#include <algorithm>

namespace orvak {
namespace {

constexpr double Sliver = 0.001;
constexpr int LevelsPerBar = 100;

float AtMostFull(double ratio) {
    return static_cast<float>(std::min(ratio, 1.0));
}

}  // namespace

float FillProgressBar(double value, double goal) {
    const double ratio = value / goal;
    return ratio > Sliver ? AtMostFull(ratio) : 0;
}

float FillProgressBar(BD value, BD goal) {
    const BD ratio = value / goal;
    return ratio > Sliver ? AtMostFull(ratio.ToDouble()) : 0;
}

float BDFill(BD value, BD goal) {
    const BD ratio = value / goal;
    return ratio >= Sliver ? AtMostFull(ratio.ToDouble()) : 0;
}

float FillLevelBar(int level) {
    // Level 100 gives 99 % 100 + 1 = 100, a full bar, and 101 gives 1, a hundredth. Without the
    // shift by one, level 100 would show empty.
    return level > 0 ? static_cast<float>((level - 1) % LevelsPerBar + 1) / LevelsPerBar : 0;
}

}  // namespace orvak
