#pragma once

#include "core/Manager.h"

namespace orvak {

// The items that are earned by the number of Singularity Events done.
class SingularityItemHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void SetSingularityItemsOnStart() {}
    int Si018DeltaOutputBonus() const { return 0; }
    int Si009HelionBonus() const { return 0; }
    double Si100AllParticlesBonus() const { return 1; }
    int Si004DCMPurchasedBonus() const { return 0; }
    int Si090DCMPurchasedBonus() const { return 0; }
    int Si110DCMilestonesBonus() const { return 0; }
};

}  // namespace orvak
