#pragma once

#include "core/Manager.h"

namespace orvak {

// The companion cards, unlocked and levelled with G-Points.
class Companions : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
