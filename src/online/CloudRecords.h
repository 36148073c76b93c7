#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/Time.h"

// The records that the cloud keeps beside a copy of the game: the summary of the cloud save, a slot's summary and a
// backup. Each is one JSON object, read back strictly: a record that isn't what was written is a failure.

namespace orvak {

struct MM;
class Converter;

// What the confirmation dialog shows of the cloud save before the player overwrites or loads it. Every field is text,
// shown as it stands.
struct SaveInfo {
    std::string Timestamp, PlayerLevel, SECount, SETimer;
    std::string CurrentAlpha, CurrentBeta, CurrentCeti, CurrentDelta, CurrentEpsilon, CurrentFenix, CurrentGamma,
        CurrentHelion, CurrentIxion, CurrentJuno;
    std::string CurrentDC, CurrentSC, CurrentGP;

    bool operator==(const SaveInfo&) const = default;
};

// The fields in the order they are written and shown, with their keys.
struct SaveInfoField {
    std::string_view Key;
    std::string SaveInfo::*Text;
};
extern const std::array<SaveInfoField, 17> SaveInfoFields;

// The summary of the game as it is: `timestamp` is when, in the player's words.
SaveInfo MakeSaveInfo(const MM& mm, std::string timestamp);
std::string ToJson(const SaveInfo& info);
Result<SaveInfo> ReadSaveInfo(std::string_view json);

// The time since the last Singularity Event, by the trusted clock: "2d : 7h : 33m".
std::string GetTimeSinceLastSEString(const MM& mm);

// A moment on the player's own clock, "Mar-14-2026 - 12:00".
std::string CloudTimestamp(DateTime local);

// What a cloud slot's row shows. A slot whose date is 0 is empty.
struct DataSlots {
    std::int64_t Date = 0;  // the last local save before the slot save, in Unix seconds
    int SE = 0, Lvl = 0, Tasks = 0, Dailys = 0, BossR = 0;
    int DC = 0;  // the Data Cubes' exponent

    bool Empty() const { return Date == 0; }
    bool operator==(const DataSlots&) const = default;
};

DataSlots MakeDataSlots(const MM& mm);
std::string ToJson(const DataSlots& slot);
Result<DataSlots> ReadDataSlots(std::string_view json);

// A row's date, "11-14-2023" in UTC, or "EMPTY".
std::string SlotDateText(const DataSlots& slot);
// "e56,789" in the player's notation.
std::string SlotDCText(const DataSlots& slot, const Converter& numbers);

// A backup: the game's text, and when it was written.
struct BackupData {
    std::string data;
    std::string timestamp;  // "2026-03-14T12:00:00.0000000Z"
};

std::string ToJson(const BackupData& backup);
Result<BackupData> ReadBackupData(std::string_view json);

// Always UTC, to the tenth of a microsecond.
std::string BackupTimestamp(DateTime utc);
// Reads only that very form.
std::optional<DateTime> ParseBackupTimestamp(std::string_view text);

}  // namespace orvak
