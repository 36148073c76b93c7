#pragma once

#include <cstdint>

#include "core/Manager.h"

namespace orvak {

// The sixteen-day cycle of daily rewards.
class DailyRewards : public Manager {
public:
    using Manager::Manager;

    // The first day of the station, 2023-08-04 00:00 UTC, in Unix seconds.
    static constexpr std::int64_t LaunchDate = 1691107200;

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
