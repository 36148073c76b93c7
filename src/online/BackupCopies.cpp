/*
 * Looks modes and keys up in the one table of copies, and sorts what the server returned into the
 * copies due for writing.
 */
#include "online/BackupCopies.h"

#include <algorithm>

#include "online/CloudRecords.h"

namespace orvak {

std::string_view GetPath(CloudSaveMode saveMode, bool isCollectionPath) {
    const auto copy = std::ranges::find(BackupCopies, saveMode, &BackupCopy::Mode);
    if (copy == BackupCopies.end()) return "save_now";
    return isCollectionPath ? BackupCollection : copy->Key;
}

std::vector<DueBackup> DueBackups(const std::vector<FoundBackup>& found, DateTime now) {
    std::vector<DueBackup> due;
    std::array<bool, BackupCopies.size()> seen{};
    for (const FoundBackup& object : found) {
        const auto copy = std::ranges::find(BackupCopies, object.Key, &BackupCopy::Key);
        if (copy == BackupCopies.end()) continue;
        const auto index = static_cast<std::size_t>(copy - BackupCopies.begin());
        // Marked before the value is read, so an unreadable copy isn't listed again as missing; a
        // second object with the same key is skipped.
        if (std::exchange(seen[index], true)) continue;
        const Result<BackupData> backup = object.Value ? ReadBackupData(*object.Value) : Error{"no value"};
        const std::optional<DateTime> written = backup ? ParseBackupTimestamp(backup->timestamp) : std::nullopt;
        if (!written) {
            due.push_back({&*copy, DueBackup::Reason::Unreadable});
        } else if (now - *written > copy->AgeLimit) {
            // With every copy written 7 hours ago, only the extra one, whose limit is 6 hours,
            // gets here. The pointer is into the constant table, so it outlives the list.
            due.push_back({&*copy, DueBackup::Reason::Old});
        }
    }
    for (std::size_t i = 0; i < BackupCopies.size(); ++i) {
        if (!seen[i]) due.push_back({&BackupCopies[i], DueBackup::Reason::Missing});
    }
    return due;
}

}  // namespace orvak
