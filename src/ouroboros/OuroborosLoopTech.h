#pragma once

#include "core/Manager.h"

namespace orvak {

// The loop techs, bought with Juno's Stones.
class OuroborosLoopTech : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
