#pragma once

#include "core/Manager.h"

namespace orvak {

// The characters who turn up with something to say.
class NPCs : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
