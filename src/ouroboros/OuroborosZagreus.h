#pragma once

#include "core/Manager.h"

namespace orvak {

// The Ouroboros loops, and the tree of nodes bought with the Penrose points they yield.
class OuroborosZagreus : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
