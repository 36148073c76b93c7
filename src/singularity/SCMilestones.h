#pragma once

#include "core/Manager.h"

namespace orvak {

// The levelled milestones bought with Singularity Cubes.
class SCMilestones : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
