// The load at launch: the main file, or else the newest backup that works, or else a new game.

#include <algorithm>

#include <fmt/format.h>

#include "save/SaveSystem.h"

namespace orvak {
namespace {

// The copies that stand in for the main file, the newest first. The copy of the save before the main file's comes
// first: it is at most one autosave behind, where the first backup may be twenty.
constexpr struct {
    std::string_view File;
    int SaveFileState::*TimesLoaded;  // none for the previous file, which the statistics never counted
    bool Told;                        // whether the damaged-save notice may follow
    const char* LogLine;
} BackupsInTurn[] = {
    {PreviousFile, nullptr, true, "Main Save Corrupted, Previous Save Loaded"},
    {BackupFile, &MM::TimesBkpSaveLoaded, true, "Main Save Corrupted, Backup Loaded"},
    {Backup2File, &MM::TimesBkp2SaveLoaded, true, "Main Save & Backup1 File Corrupted, Backup2 Loaded"},
    {OldBackupFile, &MM::TimesBkpOldSaveLoaded, true, "Main Save, Backup1&2 Corrupted, BackupOld Loaded"},
    {OldBackup2File, &MM::TimesBkpOldSaveLoaded, false,
     "Main Save, Backup1&2, BackupOld1 Corrupted, BackupOld2 Loaded"},
};

void RaiseUpTo30(int& counter) {
    counter = std::min(counter, 29) + 1;
}

void Push(Numbered<DateTime, 1, 5>& history, DateTime newest) {
    std::shift_right(history.begin(), history.end(), 1);
    history[1] = newest;
}

}  // namespace

void SaveSystem::LoadGame() {
    pastLoadingScreen = false;
    DamagedMainWritten.reset();
    if (!LoadMainFile() && !TryLoadingBackups() && !LoadDataFromSaveDataFileEntry() && !TryLoadingSEBackups()) {
        platform.Log("No valid Main or Backup save file found. Starting new game");
        RaiseUpTo30(mm.TimesNoSaveFound);
    }
    BackUpTimeStamps();
}

bool SaveSystem::LoadMainFile() {
    std::optional<SaveFiles::Save> save = ReadOrKeep(MainFile);
    if (!save) return false;
    Files.KnowMain(std::move(save->Text));
    const DecodedDocument* main = &save->Document;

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
    for (const auto& backup : BackupsInTurn) {
        if (!LoadFallback(backup.File, backup.Told)) continue;
        if (backup.TimesLoaded) RaiseUpTo30(mm.*backup.TimesLoaded);
        platform.Log(backup.LogLine);
        return true;
    }
    return false;
}

// What a Singularity Event left behind is older than any backup, but better than a new game.
bool SaveSystem::TryLoadingSEBackups() {
    for (int event = MostSEBackups; event >= 0; --event) {
        const std::string file = SEBackupFile(event);
        if (!platform.FileExists(file)) continue;
        if (!LoadFallback(file, true)) continue;
        platform.Log("Main Save and every Backup Corrupted, " + file + " Loaded");
        return true;
    }
    return false;
}

bool SaveSystem::LoadFallback(std::string_view file, bool told) {
    std::optional<SaveFiles::Save> save = ReadOrKeep(file);
    if (!save) return false;
    Commit(save->Document.State);
    // The next save keeps this game as the previous one, should the main file fail again.
    Files.KnowMain(std::move(save->Text));
    if (told) ShowCorruptSavePopUp();
    return true;
}

std::optional<SaveFiles::Save> SaveSystem::ReadOrKeep(std::string_view name) {
    if (!platform.FileExists(name)) return std::nullopt;
    Result<SaveFiles::Save> save = Files.Read(name);
    if (save) return std::move(*save);

    platform.Log("Can't load " + save.Failure().Message);
    if (name == MainFile) DamagedMainWritten = platform.FileWritten(name);
    Files.KeepDamaged(name);
    return std::nullopt;
}

void SaveSystem::BackUpTimeStamps() {
    Push(mm.TimeFromAPIPrevSess, mm.TimeFromAPI);
    Push(mm.TimeFromDevicePrevSess, mm.TimeFromDevice);
}

}  // namespace orvak
