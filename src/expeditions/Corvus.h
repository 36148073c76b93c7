#pragma once

#include "core/Manager.h"

namespace orvak {

// Corvus: extractions, the radar and the beacon, and the projects they fund.
class Corvus : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
