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
    if (const Result<> written = Files.WriteGame(OldBackupFile); !written) {
        platform.Log("The old backup could not be written: " + written.Failure().Message);
    }
}

bool SaveSystem::Rotate(std::string_view from, std::string_view to) {
    if (!platform.FileExists(from)) return false;
    const Result<> copied = Files.CopyValid(from, to);
    if (!copied) platform.Log(fmt::format("Copy {} to {} failed: {}", from, to, copied.Failure().Message));
    return static_cast<bool>(copied);
}

void SaveSystem::MakeSEBackup(int seNumber) {
    BeginSave();
    if (const Result<> written = Files.WriteGame(SEBackupFile(seNumber)); !written) {
        platform.Log("The Singularity Event's backup could not be written: " + written.Failure().Message);
    }
}

}  // namespace orvak
