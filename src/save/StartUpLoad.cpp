// The load at launch: the main file, or else the newest backup that works, or else a new game.

#include <algorithm>

#include "save/SaveSystem.h"

namespace orvak {
namespace {

constexpr struct {
    std::string_view File;
    int SaveFileState::*TimesLoaded;
    bool HasNotice;
    const char* LogLine;
} Backups[] = {
    {BackupFile, &MM::TimesBkpSaveLoaded, true, "Main Save Corrupted, Backup Loaded"},
    {Backup2File, &MM::TimesBkp2SaveLoaded, true, "Main Save & Backup1 File Corrupted, Backup2 Loaded"},
    {OldBackupFile, &MM::TimesBkpOldSaveLoaded, true, "Main Save, Backup1&2 Corrupted, BackupOld Loaded"},
    {OldBackup2File, &MM::TimesBkpOldSaveLoaded, false,
     "Main Save, Backup1&2, BackupOld1 Corrupted, BackupOld2 Loaded"},
};

// A backup as fresh as this has cost the player too little to be worth a fright.
constexpr auto HarmlessAge = 2h;

void RaiseUpTo30(int& counter) {
    counter = std::min(counter, 29) + 1;
}

void Push(Numbered<DateTime, 1, 5>& history, DateTime newest) {
    std::shift_right(history.begin(), history.end(), 1);
    history[1] = newest;
}

}  // namespace

void SaveSystem::LoadGame() {
    pastLoadingScreen = foundDamagedFile = false;
    if (!LoadMainFile() && !TryLoadingBackups() && !LoadDataFromSaveDataFileEntry()) {
        platform.Log("No valid Main or Backup save file found. Starting new game");
        RaiseUpTo30(mm.TimesNoSaveFound);
        if (foundDamagedFile) ShowNothingLoadedPopUp();
    }
    BackUpTimeStamps();
}

bool SaveSystem::LoadMainFile() {
    const std::optional<DecodedDocument> main = ReadOrKeep(MainFile);
    if (!main) return false;

    // A legacy file that stayed where it was is passed by once the main save has been compared with it, or has been
    // reset since: the marks of the current layout count as well as the older ones.
    const bool compared = main->OlderOldNewSaveCheck || main->State.v08208OldNewSaveCheck;
    const bool hardReset = main->OlderHardResets >= 1 || main->State.HardResetsDone >= 1;
    if (compared || !platform.FileExists(LegacyFile)) {
        platform.Log("Main Save Loading");
        Commit(main->State);
    } else if (hardReset) {
        platform.Log("Main Save has Hard Reset, Loading");
        Commit(main->State);
    } else {
        platform.Log("Old save file exists, First time being checked");
        ComparePre082SaveToCurrent(*main);
    }
    return true;
}

bool SaveSystem::TryLoadingBackups() {
    for (const auto& backup : Backups) {
        const std::optional<DecodedDocument> document = ReadOrKeep(backup.File);
        if (!document) continue;

        Commit(document->State);
        RaiseUpTo30(mm.*backup.TimesLoaded);
        platform.Log(backup.LogLine);
        if (backup.HasNotice && platform.DeviceTime() - mm.TimeOfSave > HarmlessAge) ShowCorruptSavePopUp();
        return true;
    }
    return false;
}

std::optional<DecodedDocument> SaveSystem::ReadOrKeep(std::string_view name) {
    if (!platform.FileExists(name)) return std::nullopt;
    Result<SaveFiles::Save> save = Files.Read(name);
    if (save) return std::move(save->Document);

    platform.Log("Can't load " + save.Failure().Message);
    Files.KeepDamaged(name);
    foundDamagedFile = true;
    return std::nullopt;
}

void SaveSystem::BackUpTimeStamps() {
    Push(mm.TimeFromAPIPrevSess, mm.TimeFromAPI);
    Push(mm.TimeFromDevicePrevSess, mm.TimeFromDevice);
}

}  // namespace orvak
