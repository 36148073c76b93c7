#pragma once

#include <string>

namespace orvak {

// What the game knows of its own save file.
struct SaveFileState {
    bool IsNotNewPlayer = false;  // The first-launch defaults have been applied.
    std::string GameVersion;      // The version that wrote the save that was loaded.
    // The keys of the loaded save that this version doesn't know, a later one's, as the text of a JSON object. Each
    // save writes them back as they were read.
    std::string LaterKeys;

    double UniqueFileID = 0;  // 0 until one is made.
    bool ResetUniqueFileIDNextLoad = false;
    int PlayerFileID = 0;

    // Autosaves since the last rotation of the backups, and of the older backups.
    int BackupCounter = 0;
    int BackupCounter2 = 0;

    // How often start-up fell back to each backup, or found nothing. Each stops at 30.
    int TimesBkpSaveLoaded = 0;
    int TimesBkp2SaveLoaded = 0;
    int TimesBkpOldSaveLoaded = 0;
    int TimesNoSaveFound = 0;

    bool LoadedFromOldSaveFile = false;  // The game came from a save of the oldest generation.
    bool v08208OldNewSaveCheck = false;  // It has been compared with such a save.

    bool operator==(const SaveFileState&) const = default;
};

}  // namespace orvak
