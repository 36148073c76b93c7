/*
 * Renews the cloud's rolling copies: one read asks for them all, DueBackups picks those to write,
 * and BackupSave stores each with the game as it stands at that moment. The check for a confirmed
 * cloud save is made in OnCheckBackupStorage alone, so a caller of the routines themselves must
 * have made it. Failures are logged and not handed to the caller.
 */
#include "online/Backups.h"

#include <fmt/format.h>

#include "loop/OfflineIncome.h"
#include "online/BackendCloud.h"
#include "online/CloudRecords.h"
#include "online/CloudStorage.h"
#include "save/SaveSystem.h"

namespace orvak {

// Nothing is written to an account whose cloud save this game hasn't confirmed.
void Backups::OnCheckBackupStorage() {
    if (!mm.Cloud->MayWriteUnasked()) {
        if (!mm.Cloud->SignedInAccount().empty())
            platform.Log("Backups wait until this account's cloud save is confirmed");
        return;
    }
    Run(CheckBackupStorage());
}

// The copies that were there and are due are written one after another; the missing ones all at once, unawaited.
Routine Backups::CheckBackupStorage() {
    // Cleared before the read, so after a failed read the flags are all false and say nothing of
    // what the server holds.
    BackupExists.fill(false);
    std::vector<ObjectId> ids;
    for (const BackupCopy& copy : BackupCopies) ids.emplace_back(BackupCollection, copy.Key);
    const Result<std::vector<StorageObject>> read = co_await CloudStorage(mm).Read(std::move(ids));
    if (!read) {
        platform.Log("Error caught while backing up in cloud!  Message: " + read.Failure().Message);
        co_return;
    }
    std::vector<FoundBackup> found;
    std::string keys;
    for (const StorageObject& object : *read) {
        found.push_back({object.Key, object.Value});
        keys += (keys.empty() ? "" : ", ") + object.Key;
    }
    platform.Log("Backups found: " + (keys.empty() ? std::string("none") : keys));

    // The flags tell presence only: a damaged or outdated copy counts as existing, and a missing
    // one that is written below stays false until the next check.
    for (const FoundBackup& object : found) {
        const auto copy = std::ranges::find(BackupCopies, object.Key, &BackupCopy::Key);
        if (copy != BackupCopies.end()) BackupExists[static_cast<std::size_t>(copy - BackupCopies.begin())] = true;
    }
    // Ages count by the trusted clock, as the copies' times are written.
    for (const DueBackup& due : DueBackups(found, mm.OI->CurrentTime)) {
        const BackupCopy& copy = *due.Copy;
        switch (due.Why) {
            case DueBackup::Reason::Missing:
                platform.Log(fmt::format("Backup {} does not exist", copy.Name));
                // DueBackups lists the missing copies last, so the awaited writes are over before
                // the first of these starts. The closing log line doesn't wait for them.
                Run(BackupSave(copy.Mode));
                break;
            case DueBackup::Reason::Unreadable:
                platform.Log(fmt::format("Backup {} could not be read, and is written again", copy.Name));
                // A failed write returns normally from BackupSave, so the copies after it still
                // get their turn.
                co_await BackupSave(copy.Mode);
                break;
            case DueBackup::Reason::Old: co_await BackupSave(copy.Mode); break;
        }
    }
    platform.Log("Manual CloudLoad");
}

Routine Backups::BackupSave(CloudSaveMode saveMode) {
    // The game and its time are taken together before the write goes out, so a later check counts
    // the age from the game's moment and not from the answer's.
    const BackupData backup{mm.SS->CreateSimpleSaveString(), BackupTimestamp(mm.OI->CurrentTime)};
    std::vector<ObjectWrite> writes{{GetPath(saveMode, true), GetPath(saveMode, false), ToJson(backup)}};
    const auto written = co_await CloudStorage(mm).Write(std::move(writes));
    if (!written) {
        platform.Log("Manual CloudSave Failed! Message: " + written.Failure().Message);
        mm.Cloud->setFailSaveTimedMessage(written.Failure());
        co_return;
    }
    platform.Log("Manual CloudSave");
    mm.Cloud->setSuccessTimedMessage();
}

}  // namespace orvak
