#pragma once

#include <optional>
#include <string>

#include "core/BD.h"

// What the resources and their upgrade lines all write alike.

namespace orvak {

class Label;
struct MM;
struct UpgradeWidgets;

// In the unit that the player chose: "1.50/s", "90.00/m" or "5,400.00/h".
std::string RateText(const MM& mm, BD perSecond);
// The same for what is made only while the clock runs: while it waits (the first tutorial holds it), "waiting".
std::string ProductionRateText(const MM& mm, BD perSecond, bool clockRuns);

// Writes a rate's label only when what its text is made of has moved: an output moves only with a purchase or a bonus,
// so most ticks would write the same text again.
class ShownRate {
public:
    void Show(const MM& mm, Label& label, BD perSecond, bool clockRuns);

private:
    struct Made {
        BD PerSecond;
        bool ClockRuns = false, PerMinute = false, PerHour = false, Scientific = false;
        double ScientificFrom = 0;
        bool operator==(const Made&) const = default;
    };
    std::optional<Made> shown;
};

// "lvl. 64", and the bar to the next hundred.
void ShowLevel(const MM& mm, const UpgradeWidgets& row, int level);

}  // namespace orvak
