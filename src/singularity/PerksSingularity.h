#pragma once

#include "core/Manager.h"

namespace orvak {

// The perk tree, bought with charged prisms.
class PerksSingularity : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
