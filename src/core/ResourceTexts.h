#pragma once

#include <string>

#include "core/BD.h"

// What the resources and their upgrade lines all write alike.

namespace orvak {

struct MM;
struct UpgradeWidgets;

// In the unit that the player chose: "1.50/s", "90.00/m" or "5,400.00/h".
std::string RateText(const MM& mm, BD perSecond);
// The same for what is made only while the clock runs: while it waits (the first tutorial holds it), "waiting".
std::string ProductionRateText(const MM& mm, BD perSecond, bool clockRuns);

// "lvl. 64", and the bar to the next hundred.
void ShowLevel(const MM& mm, const UpgradeWidgets& row, int level);

}  // namespace orvak
