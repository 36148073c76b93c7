// The save of the oldest generation: weighed against the main save once, or taken as the only save left, and then kept
// under another name so that it is never taken again.

#include <fmt/format.h>

#include "save/SaveSystem.h"
#include "save/legacy/LegacyMigration.h"

namespace orvak {
namespace {

// What the comparison did, as the load log writes each step of a start.
std::string LoadLogLine(std::string_view what) {
    return fmt::format(" === {} |", what);
}

}  // namespace

// The main save was read, and the legacy file is there. The game with the higher player level is kept, the main one
// on a tie. If the legacy file can't be read, nothing is retired, so the next start compares again.
void SaveSystem::ComparePre082SaveToCurrent(const DecodedDocument& current) {
    const Result<std::string, FileError> bytes = platform.ReadFile(LegacyFile);
    if (!bytes) platform.Log(fmt::format("Can't load {}: {}", LegacyFile, bytes.Failure().Message));
    std::optional<GameState> legacy = bytes ? LoadOldSaveData(*bytes) : std::nullopt;
    if (!legacy) {
        Commit(current.State);
        platform.Log(LoadLogLine("Old Save File corrupt, Main Save Loaded"));
        return;
    }

    if (current.State.PlayerLevel < legacy->PlayerLevel) {
        const bool written = WriteTakenOver(*legacy);
        Commit(*legacy);
        platform.Log(LoadLogLine("Old Save File higher PL, Loaded"));
        if (written) RenameOldSaveFile();
        return;
    }
    GameState kept = current.State;
    kept.v08208OldNewSaveCheck = true;
    Commit(kept);
    platform.Log(LoadLogLine("Main Save higher PL, Loaded"));
    RenameOldSaveFile();
}

// Neither the main save nor any backup loaded: the legacy game is the only one, from the file or else from the copy
// that an earlier takeover left.
bool SaveSystem::LoadDataFromSaveDataFileEntry() {
    Result<std::string, FileError> bytes = platform.ReadFile(LegacyFile);
    if (!bytes) bytes = platform.ReadFile(RetiredLegacyFile);
    if (!bytes) return false;

    std::optional<GameState> legacy = LoadOldSaveData(*bytes);
    if (!legacy) return false;
    const bool written = WriteTakenOver(*legacy);
    Commit(*legacy);
    platform.Log(LoadLogLine("Old Save File found, Loaded"));
    if (written) RenameOldSaveFile();
    return true;
}

// The legacy game over the state as it stands, which at start-up is a new game's; nothing if it can't be read.
std::optional<GameState> SaveSystem::LoadOldSaveData(std::string_view bytes) {
    const Result<LegacyObject> legacy = LegacySaves->Read(bytes);
    if (!legacy) {
        platform.Log(fmt::format("Can't read {}: {}", LegacyFile, legacy.Failure().Message));
        return std::nullopt;
    }
    Result<MigratedGame> migrated = MigrateLegacySave(*legacy, mm.State());
    if (!migrated) {
        platform.Log(fmt::format("{} holds no game: {}", LegacyFile, migrated.Failure().Message));
        return std::nullopt;
    }
    for (const std::string& member : migrated->Skipped) {
        platform.Log(fmt::format("{} of {} is of another type, and was left out", member, LegacyFile));
    }
    return std::move(migrated->State);
}

// The legacy game goes into the main file without setting the game running, which only the title and the welcome may
// do. It is marked as compared only in a file that was written: a game that isn't on disk is compared again.
bool SaveSystem::WriteTakenOver(GameState& legacy) {
    legacy.v08208OldNewSaveCheck = true;
    const Result<> written = Files.WriteGame(MainFile, legacy);
    if (written) return true;

    legacy.v08208OldNewSaveCheck = false;
    platform.Log("The game from " + std::string(LegacyFile) + " could not be saved: " + written.Failure().Message);
    return false;
}

// A file that can't be moved is copied at least. It is then found again at the next start, where the mark in the main
// save passes it by.
void SaveSystem::RenameOldSaveFile() {
    if (!platform.FileExists(LegacyFile)) return;
    if (platform.RenameFile(LegacyFile, RetiredLegacyFile)) return;

    const Result<std::string, FileError> bytes = platform.ReadFile(LegacyFile);
    const Result<> copied = bytes ? platform.WriteFile(RetiredLegacyFile, *bytes) : Error{bytes.Failure().Message};
    if (copied) {
        platform.Log(LoadLogLine("Cannot Delete SaveDataFileEntry.text"));
    } else {
        // The load log's line stands as it always has; why the copy failed follows on a line of its own.
        platform.Log(LoadLogLine("rename SaveDataFileEntry to SaveDataFileEntry_pre_v082 failed:"));
        platform.Log(
            fmt::format("{} could not be copied to {}: {}", LegacyFile, RetiredLegacyFile, copied.Failure().Message));
    }
}

}  // namespace orvak
