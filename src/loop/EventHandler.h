#pragma once

#include "core/Manager.h"

namespace orvak {

// Gives a save its identity, and brings one from an older version up to date.
class EventHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
};

}  // namespace orvak
