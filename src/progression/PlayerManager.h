#pragma once

#include "core/Manager.h"

namespace orvak {

// The player's experience and level, and what the levels open and reward.
class PlayerManager : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void LevelTracker() {}
    void LevelUnlockChecker() {}
    void XPBarTextUpdater(bool /*force*/) {}
};

}  // namespace orvak
