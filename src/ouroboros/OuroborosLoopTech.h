#pragma once

#include "core/Manager.h"

namespace orvak {

// The loop techs, bought with Juno's Stones.
class OuroborosLoopTech : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    BD LTBonus(int /*tech*/, int /*bonus*/) const { return 1; }
    BD LT0Bonus1() const { return 0.01f; }
    double LT15Bonus3() const { return 1; }  // multiplies the Data Cube milestones counted
    void Initializer() {}
    int TotalLevel() const { return 0; }
};

}  // namespace orvak
