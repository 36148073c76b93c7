#pragma once

#include "core/Manager.h"

namespace orvak {

// The Singularity Event, which trades everything Data Cubes bought for prisms and Singularity Cubes.
class Singularity : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
