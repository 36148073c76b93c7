#pragma once

#include "core/Manager.h"

namespace orvak {

// The Gamma Corporation: timed conversions into G-Points, and the Gamma Rank.
class GCorp : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
