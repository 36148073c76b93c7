#pragma once

#include "core/BD.h"

// How much of a progress bar is drawn, from 0 to 1. A sliver of a thousandth shows as empty, and so does NaN.

namespace orvak {

float FillProgressBar(double value, double goal);
float FillProgressBar(BD value, BD goal);

// The same, except that exactly a thousandth shows.
float BDFill(BD value, BD goal);

// The bar of a particle or market stat, which fills anew every 100 levels: empty at level 0, full at 100 and 200.
float FillLevelBar(int level);

}  // namespace orvak
