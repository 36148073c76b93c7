#pragma once

#include "core/Manager.h"

namespace orvak {

// The infinity upgrades: levelled lines for the particles and the station, bought with Data Cubes.
class DCUInfinite : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
