#pragma once

#include "core/Manager.h"

namespace orvak {

// The Gamma Corporation's modules.
class Modules : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
