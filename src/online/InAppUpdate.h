#pragma once

#include "core/Manager.h"

namespace orvak {

// Tells the player when a newer version of the game is out.
class InAppUpdate : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void StartUpdate() {}
};

}  // namespace orvak
