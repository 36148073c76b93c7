#pragma once

#include <array>

#include "core/Manager.h"
#include "online/BackupCopies.h"

namespace orvak {

// Keeps four rolling copies of the game on the server: every six hours, a day, a week and a month. A check writes
// again each copy that is missing, damaged or past its age; there is no restoring one in the game.
class Backups : public Manager {
public:
    using Manager::Manager;

    // Fire and forget: the news panel's continue and the save system's six-hour beat.
    void OnCheckBackupStorage();
    Routine CheckBackupStorage();
    Routine BackupSave(CloudSaveMode saveMode);

    // What the last check found on the server: the extra, daily, weekly and monthly copy.
    std::array<bool, BackupCopies.size()> BackupExists{};
};

}  // namespace orvak
