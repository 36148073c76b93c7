#pragma once

#include "core/Manager.h"

namespace orvak {

// What has been made of each resource in this run, in the last one and in all. Whoever grants a resource adds to its
// Statistic; this rolls them over.
class Statistics : public Manager {
public:
    using Manager::Manager;

    // This run becomes the last. A Singularity Event calls both, in this order.
    void StatisticsUpdateAndReset_SR();
    void StatisticsUpdateAndReset_SE();

    // A perk respec throws this run away, and keeps the last.
    void StatisticsReset_This_SR();
    void StatisticsReset_This_SE();

    // A hard reset.
    void ResetStatisticsToZero();

    // Not built yet
    bool StatisticsMenuIsOpen = false;
    void UpdateAllMainStatisticsTexts() {}
};

}  // namespace orvak
