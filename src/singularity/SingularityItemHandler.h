#pragma once

#include "core/Manager.h"

namespace orvak {

// The items that are earned by the number of Singularity Events done.
class SingularityItemHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    double ResearchesBonus(int /*item*/) const { return 0; }  // percent more researches done
    void SetSingularityItemsOnStart() {}
    int Si018DeltaOutputBonus() const { return 0; }
    int Si009HelionBonus() const { return 0; }
    double Si100AllParticlesBonus() const { return 1; }
    int Si035DCSCBonus() const { return 0; }

    // Item 120 lets the Singularity Cube catch-up grow a third faster, and twice as far.
    int Si120SCReplicatorMaxSCBonus() const { return 4; }
    int Si120SCReplicatorBuildUpBonus() const { return 33; }
};

}  // namespace orvak
