#pragma once

#include "core/Manager.h"

namespace orvak {

// The display and performance settings: frame rate, calculation rate, brightness, bloom and effect tiers.
class BatterySettings : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
