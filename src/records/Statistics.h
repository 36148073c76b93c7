#pragma once

#include "core/Manager.h"

namespace orvak {

// What has been made of each resource in this run, in the last one and in all.
class Statistics : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    bool StatisticsMenuIsOpen = false;
    void UpdateAllMainStatisticsTexts() {}
};

}  // namespace orvak
