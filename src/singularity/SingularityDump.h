#pragma once

#include "core/Manager.h"

namespace orvak {

// The dump, where Singularity Cubes are sunk for good in return for bonuses.
class SingularityDump : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    double OutputBonus(Particle) const { return 0; }
    BD EPBonus() const { return 0; }
    void CheckAccess() {}  // the dump's lock and panels, which the perks owned open
};

}  // namespace orvak
