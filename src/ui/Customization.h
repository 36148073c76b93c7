#pragma once

#include "core/Manager.h"

namespace orvak {

// The player's options.
class Customization : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckAccess() {}
    void FPSChecker() {}
    void CheckMSCooldownStates() {}
    void CheckEverything() {}
    void ResetOptionsToDefault() {}
    void ResourceListSetter() {}
    void TickBarChecker() {}
};

}  // namespace orvak
