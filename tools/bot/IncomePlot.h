#pragma once

#include <string>
#include <vector>

#include "engine/Time.h"

namespace orvak {

// A picture of a long game played in visits: the player level and the Cash a second over the days, with a mark at each
// Singularity Event. Written as a small SVG for the balance notes.
struct IncomeSample {
    Seconds Clock;
    int Level = 0;
    double Income = 0;  // Cash a second
};

std::string IncomePlot(const std::vector<IncomeSample>& samples, const std::vector<Seconds>& events);

}  // namespace orvak
