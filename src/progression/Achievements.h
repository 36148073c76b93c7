#pragma once

#include "core/Manager.h"

namespace orvak {

// Goals in several tiers, each claimed for trophies and a reward.
class Achievements : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void CheckAchievementNotificationDots() {}
    int TotalLevelsClaimed(int /*tier*/) const { return 0; }
};

}  // namespace orvak
