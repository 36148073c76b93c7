#pragma once

#include "core/Manager.h"

namespace orvak {

// The badges for holding 1e308 of a resource.
class QuendalBadges : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckQuendalBadges() {}
};

}  // namespace orvak
