/*
 * Writes production rates and upgrade levels into their labels. A shown rate passes through the
 * choice of unit and the number format, and the inputs of the last text are remembered to tell
 * whether a new one is needed.
 */
#include "core/ResourceTexts.h"

#include "core/MM.h"
#include "core/ProgressFill.h"
#include "kit/Rows.h"

namespace orvak {

std::string RateText(const MM& mm, BD perSecond) {
    // Per minute wins if both flags are set.
    if (mm.GainsPerMin) return mm.Numbers.NumberToString(perSecond * 60, TwoDecimals) + "/m";
    if (mm.GainsPerHr) return mm.Numbers.NumberToString(perSecond * 60 * 60, TwoDecimals) + "/h";
    return mm.Numbers.NumberToString(perSecond, TwoDecimals) + "/s";
}

std::string ProductionRateText(const MM& mm, BD perSecond, bool clockRuns) {
    return clockRuns ? RateText(mm, perSecond) : "waiting";
}

void ShownRate::Show(const MM& mm, Label& label, BD perSecond, bool clockRuns) {
    // Whatever can alter the text belongs in here, the number format included: a setting left out
    // would leave the old text standing after a change.
    const Made made{.PerSecond = perSecond,
                    .ClockRuns = clockRuns,
                    .PerMinute = mm.GainsPerMin,
                    .PerHour = mm.GainsPerHr,
                    .Scientific = mm.NumbersSci,
                    .ScientificFrom = mm.Numbers.SciThreshold};
    if (made == shown) return;
    label.SetText(ProductionRateText(mm, perSecond, clockRuns));
    shown = made;
}

void ShowLevel(const MM& mm, const UpgradeWidgets& row, int level) {
    row.Level->SetTextLater(mm.Numbers.WritesLater(level, {}, "lvl. "));
    row.Progress->SetFill(FillLevelBar(level));
}

}  // namespace orvak
