#pragma once

#include "core/Manager.h"

namespace orvak {

// Writes the game to its file and reads it back, with backups, slots, export and import.
class SaveSystem : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    bool pastLoadingScreen = false;
    bool LoadingImport = false;
    void SaveGame(bool /*overRide*/) {}
};

}  // namespace orvak
