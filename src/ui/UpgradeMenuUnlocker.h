#pragma once

#include "core/Manager.h"

namespace orvak {

// Unlocks the station's facilities from the upgrade selection.
class UpgradeMenuUnlocker : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void UpgradeMenuUnlockUpdateTick() {}
    void CheckOuroborosUnlocks() {}
};

}  // namespace orvak
