#pragma once

#include "core/Manager.h"

namespace orvak {

// The sixteen-day cycle of daily rewards.
class DailyRewards : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    double DailyCashBonus() const { return 1; }
};

}  // namespace orvak
