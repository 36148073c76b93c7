#pragma once

#include "core/Manager.h"
#include "kit/Rows.h"

namespace orvak {

// The Gamma Corporation: timed conversions into G-Points, and the Gamma Rank.
class GCorp : public Manager {
public:
    // Its G-Points, in the main screen's resource list.
    GCorp(MM& mm, const ChipWidgets& gPoints) : Manager(mm), gPoints(gPoints) {}

    void GCorpConversionCompletedUpdater(bool force);

    // Not built yet
    void TotalGpsPanelText() {}
    void CheckEverything() {}
    BD TotalGpsOutput() const { return 0; }
    void GCorpTick() {}
    void GCorp_TextUpdater(bool /*force*/) {}
    double GpConvCounter = 0;
    double GpIntervalCurrent() const { return 60; }
    int GpBoosterMaxLevel() const { return 10; }      // the G-Point booster's, bought with crystals
    double GpBoosterMultiplier() const { return 1; }  // what the booster's levels multiply G-Points by
    void GRankBoxUpdater() {}                         // the rank-ups that the G-Points spent pay for

private:
    const ChipWidgets gPoints;
};

}  // namespace orvak
