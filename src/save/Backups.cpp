// Each backup is a copy of the one before it, and a file that doesn't load is never copied.

#include <fmt/format.h>

#include "save/SaveSystem.h"

namespace orvak {

Routine SaveSystem::BackupEnum() {
    Rotate(BackupFile, Backup2File);
    co_await Wait(1s);
    Rotate(MainFile, BackupFile);
}

Routine SaveSystem::OldBackupEnum() {
    co_await Wait(1s);
    Rotate(OldBackupFile, OldBackup2File);
    if (Rotate(Backup2File, OldBackupFile)) co_return;
    const Result<> written = Files.WriteGame(OldBackupFile);
    if (!written) platform.Log("The old backup could not be written: " + written.Failure().Message);
    TellBackup(written);
}

// A file that doesn't load is passed by in silence; a backup that can't be written is told, as a save is.
bool SaveSystem::Rotate(std::string_view from, std::string_view to) {
    if (!platform.FileExists(from)) return false;
    const Result<SaveFiles::Save> save = Files.ReadValid(from);
    if (!save) {
        platform.Log(fmt::format("Copy {} to {} failed: {}", from, to, save.Failure().Message));
        return false;
    }
    const Result<> written = Files.Write(to, save->Text);
    if (!written) platform.Log(fmt::format("Copy {} to {} failed: {}", from, to, written.Failure().Message));
    TellBackup(written);
    return static_cast<bool>(written);
}

void SaveSystem::TellBackup(const Result<>& written) {
    if (written) {
        lastBackupFailed = false;
    } else if (!std::exchange(lastBackupFailed, true)) {
        Tell(widgets.Failure, "A backup could not be written. Is the disk full, or something in its place?", 8s);
    }
}

void SaveSystem::MakeSEBackup(int seNumber) {
    BeginSave();
    if (const Result<> written = Files.WriteGame(SEBackupFile(seNumber)); !written) {
        platform.Log("The Singularity Event's backup could not be written: " + written.Failure().Message);
    }
}

}  // namespace orvak
