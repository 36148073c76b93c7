#pragma once

#include "core/Manager.h"

namespace orvak {

// The Gamma Corporation: timed conversions into G-Points, and the Gamma Rank.
class GCorp : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void TotalGpsPanelText() {}
    void CheckEverything() {}
    BD TotalGpsOutput() const { return 0; }
    void GCorpTick() {}
    void GCorp_TextUpdater(bool /*force*/) {}
    double GpConvCounter = 0;
    double GpIntervalCurrent() const { return 60; }
    void GCorpConversionCompletedUpdater(bool /*force*/) {}
};

}  // namespace orvak
