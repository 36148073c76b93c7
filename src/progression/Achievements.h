#pragma once

#include "core/Manager.h"

namespace orvak {

// Goals in several tiers, each claimed for trophies and a reward.
class Achievements : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
