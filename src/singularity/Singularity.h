#pragma once

#include "core/Manager.h"

namespace orvak {

// The Singularity Event, which trades everything Data Cubes bought for prisms and Singularity Cubes.
class Singularity : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    BD SCToGain() const { return 0; }
    BD DCGoalBattery1() const { return BD(1, 14); }  // the Data Cubes a run needs to charge the first battery
    void SingularityTick() {}
    void OneTimeSCGift() {}
};

}  // namespace orvak
