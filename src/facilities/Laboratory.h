#pragma once

#include "core/Manager.h"

namespace orvak {

// The laboratory, whose scientists, equipment and morale turn out solutions.
class Laboratory : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    BD LabBonusToEnergy() const { return 0; }
};

}  // namespace orvak
