#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Time.h"

// The four rolling copies of the game that the cloud keeps beside the player's own save, and when each is renewed.

namespace orvak {

// Which cloud copy an operation means.
enum class CloudSaveMode { Now, Daily, Weekly, Monthly, ExtraBackup, PlayerProfile, CloudLoadInfo };

struct BackupCopy {
    CloudSaveMode Mode;
    std::string_view Key;
    Seconds AgeLimit;       // older than this, it is written again; exactly this old, not yet
    std::string_view Name;  // in the log
};

inline constexpr std::string_view BackupCollection = "save_backups";

// In the order they are read and reported.
inline constexpr std::array<BackupCopy, 4> BackupCopies = {{
    {CloudSaveMode::ExtraBackup, "save_extra", 6h, "Extra"},
    {CloudSaveMode::Daily, "save_daily", 24h, "Daily"},
    {CloudSaveMode::Weekly, "save_weekly", 7 * 24h, "Weekly"},
    {CloudSaveMode::Monthly, "save_monthly", 30 * 24h, "Monthly"},
}};

// The collection (true) or the key (false) of a mode's copy; "save_now" for a mode that has none.
std::string_view GetPath(CloudSaveMode saveMode, bool isCollectionPath);

// What the server held of one copy: its key and its value, when it had one.
struct FoundBackup {
    std::string Key;
    std::optional<std::string> Value;
};

// A copy that a check writes again, and why.
struct DueBackup {
    const BackupCopy* Copy;
    enum class Reason { Missing, Unreadable, Old } Why;
};

// Every copy that is missing, whose record can't be read, or that is older than its limit, in the table's order: the
// copies that the server held first, then the missing ones. A damaged copy is no reason to leave the others.
std::vector<DueBackup> DueBackups(const std::vector<FoundBackup>& found, DateTime now);

}  // namespace orvak
