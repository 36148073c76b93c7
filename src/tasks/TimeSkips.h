#pragma once

#include "core/Manager.h"

namespace orvak {

// Grants the production of a stretch of time at once, as a reward or for time away.
class TimeSkips : public Manager {
public:
    using Manager::Manager;

    // Particles and G-Points, but never Cash. Away from the game, each level of module 1 earns 5 % of the G-Points.
    void TimeSkipBonuses(Seconds time, bool offline);
    BD GPointsFor(Seconds time, bool offline) const;

    // Not built yet
    void CloseToolbelt() {}
};

}  // namespace orvak
