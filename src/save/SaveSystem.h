#pragma once

#include "core/Manager.h"

namespace orvak {

// Writes the game to its file and reads it back, with backups, slots, export and import.
class SaveSystem : public Manager {
public:
    using Manager::Manager;

    // The game is running: start-up is over, no load is pending and no time away is unpaid.
    bool pastLoadingScreen = false;
    bool LoadingImport = false;
    bool notPixel = true;  // where it is false, regaining focus stands for a resume

    // Brings every manager in line with a state that was replaced under it, and goes back to the title screen.
    void CheckEverythingOnLoad();

    void SaveAndHardCloseGame(bool skipSave);

    // Not built yet
    void SaveGame(bool /*overRide*/) {}
    void CreateBackupSave() {}
    void CreateOldBackupSave() {}
    void OnCheckBackupStorage() {}
};

}  // namespace orvak
