#pragma once

#include "core/Manager.h"

namespace orvak {

// Start-up, from the first launch's defaults to the moment the game runs.
class StartGameSetter : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void ExitDarkness(int /*image*/) {}
    bool FullyInitialized = false;
    bool ScreenSaverOn = false;
    bool Resetting() const { return mm.SR_inProgress || mm.SE_inProgress; }
    bool NotResetting() const { return !Resetting(); }
    void CheckEverything() {}
    void UpdateVitalThings() {}
};

}  // namespace orvak
