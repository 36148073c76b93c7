#pragma once

#include "core/Manager.h"

namespace orvak {

// The items that are earned by the number of Singularity Events done.
class SingularityItemHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
