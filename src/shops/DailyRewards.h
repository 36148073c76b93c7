#pragma once

#include "core/Manager.h"

namespace orvak {

// The sixteen-day cycle of daily rewards.
class DailyRewards : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void SetDailyResetTimeText(bool /*force*/) {}
    void DailyAndAdsChecker(bool /*force*/) {}
    void AllRewardChecks(bool, bool) {}
    void CheckAllDailyRewardsDelayedRoutine() {}
    double DailyCashBonus() const { return 1; }
    double DailyDCBonus() const { return 1; }
};

}  // namespace orvak
