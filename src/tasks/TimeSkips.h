#pragma once

#include "core/Manager.h"

namespace orvak {

// Grants the production of a stretch of time at once, as a reward or for time away.
class TimeSkips : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CloseToolbelt() {}
};

}  // namespace orvak
