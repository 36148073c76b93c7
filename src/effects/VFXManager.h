#pragma once

#include "core/Manager.h"

namespace orvak {

// The particle effects: which one shows, how it follows its stats, and pausing it behind menus.
class VFXManager : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
