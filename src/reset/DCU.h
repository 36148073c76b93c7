#pragma once

#include "core/Manager.h"

namespace orvak {

// The Data Cube milestones: one-time upgrades bought with Data Cubes.
class DCU : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
