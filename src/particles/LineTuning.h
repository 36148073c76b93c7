#pragma once

#include "core/CostFormulas.h"

namespace orvak {

// The balance of a particle's stat or a market line: what a level gives, and what it costs.
struct LineTuning {
    double Base = 0;
    double UpgradeBase = 0;  // added by each level
    BD StartCost;
    double Multiplier = 1;
    double Exponent = 1;  // steepens the price at every hundredth level

    double ValueAt(int level) const { return Base + UpgradeBase * level; }
    SteppedCurve Curve(BD costRedux) const { return {StartCost / costRedux, Multiplier, Exponent}; }
};

}  // namespace orvak
