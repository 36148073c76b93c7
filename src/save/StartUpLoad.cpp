// The load at launch: the main file, or else the newest copy that works, or else a new game.

#include <algorithm>

#include <fmt/format.h>

#include "save/SaveSystem.h"

namespace orvak {
namespace {

// The copies that stand in for the main file. The newest of them that reads is taken, whatever its kind: an event's
// backup may be hours younger than the old backups. The newest is the one that had accounted for the most time, which
// a clock set back while it was written doesn't make older. On a tie the one listed first wins, and the previous file,
// at most one autosave behind the main file, comes first.
struct CopyKind {
    std::string_view File;
    int SaveFileState::*TimesLoaded;  // none for the previous file, which the statistics never counted
    const char* LogLine;
};
constexpr CopyKind BackupsInTurn[] = {
    {PreviousFile, nullptr, "Main Save Corrupted, Previous Save Loaded"},
    {BackupFile, &MM::TimesBkpSaveLoaded, "Main Save Corrupted, Backup Loaded"},
    {Backup2File, &MM::TimesBkp2SaveLoaded, "Main Save & Backup1 File Corrupted, Backup2 Loaded"},
    {OldBackupFile, &MM::TimesBkpOldSaveLoaded, "Main Save, Backup1&2 Corrupted, BackupOld Loaded"},
    {OldBackup2File, &MM::TimesBkpOldSaveLoaded, "Main Save, Backup1&2, BackupOld1 Corrupted, BackupOld2 Loaded"},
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
    aFileFailed = anotherPassPhrase = false;
    lastSaved = platform.LocalTime();
    LoadedAGame = LoadMainFile() || TryLoadingBackups() || LoadDataFromSaveDataFileEntry();
    // Saves that the pass phrase given opens none of are the player's to decide on: they may only mend the setting,
    // and then nothing of theirs should have been set aside.
    const bool askAboutPassPhrase = !LoadedAGame && anotherPassPhrase;
    if (!askAboutPassPhrase) KeepTheDamaged();
    if (!LoadedAGame) {
        platform.Log("No valid Main or Backup save file found. Starting new game");
        RaiseUpTo30(mm.TimesNoSaveFound);
        // A first start finds no file at all; a game that was there and is gone is told, and one that the pass phrase
        // given doesn't open is most likely a setting mistyped.
        if (askAboutPassPhrase)
            AskAboutPassPhrase();
        else if (aFileFailed)
            ShowLostGameNotice();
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
    struct Found {
        SaveFiles::Save Save;
        std::string File;
        const CopyKind* Kind;  // none for an event's backup
    };
    std::optional<Found> newest;
    const auto consider = [&](std::string_view file, const CopyKind* kind) {
        std::optional<SaveFiles::Save> save = ReadOrKeep(file);
        if (save && (!newest || save->Document.State.AccountedUntil() > newest->Save.Document.State.AccountedUntil()))
            newest = Found{std::move(*save), std::string(file), kind};
    };
    for (const CopyKind& backup : BackupsInTurn) consider(backup.File, &backup);
    for (int event = MostSEBackups; event >= 0; --event) {
        if (const std::string file = SEBackupFile(event); platform.FileExists(file)) consider(file, nullptr);
    }
    if (!newest) return false;
    // The device's clock stamped the damaged main file. Where it stamped the copy before the moment the copy had
    // accounted for, it stood behind then, and most likely by as much when the main file was written.
    const std::optional<DateTime> copyWritten = platform.FileWritten(newest->File);
    if (const DateTime accounted = newest->Save.Document.State.AccountedUntil();
        DamagedMainWritten && copyWritten && accounted > *copyWritten)
        *DamagedMainWritten += accounted - *copyWritten;

    Commit(newest->Save.Document.State);
    // The next save keeps this game as the previous one, should the main file fail again.
    Files.KnowMain(std::move(newest->Save.Text));
    if (const CopyKind* kind = newest->Kind) {
        if (kind->TimesLoaded) RaiseUpTo30(mm.*kind->TimesLoaded);
        platform.Log(kind->LogLine);
    } else {
        platform.Log("Main Save Corrupted, " + newest->File + " Loaded");
    }
    ShowCorruptSavePopUp();
    return true;
}

std::optional<SaveFiles::Save> SaveSystem::ReadOrKeep(std::string_view name) {
    if (!platform.FileExists(name)) return std::nullopt;
    Result<SaveFiles::Save> save = Files.Read(name);
    if (save) return std::move(*save);

    platform.Log("Can't load " + save.Failure().Message);
    aFileFailed = true;
    if (name == MainFile) DamagedMainWritten = platform.FileWritten(name);
    anotherPassPhrase = anotherPassPhrase || Files.MadeWithAnotherPassPhrase(name);
    Files.KeepDamaged(name);
    return std::nullopt;
}

// Nothing else would say why a file too large to read is gone from its place, as its copy may have loaded without a
// notice.
void SaveSystem::KeepTheDamaged() {
    for (const SaveFiles::Moved& moved : Files.KeepTheDamaged()) {
        Tell(widgets.Failure,
             fmt::format("{} was {} MB, too large for a save, so it wasn't read. It's set aside, its name now ending "
                         "in .damaged.",
                         moved.Name, (moved.Size + 500'000) / 1'000'000),
             10s);
    }
}

void SaveSystem::BackUpTimeStamps() {
    Push(mm.TimeFromAPIPrevSess, mm.TimeFromAPI);
    Push(mm.TimeFromDevicePrevSess, mm.TimeFromDevice);
}

}  // namespace orvak
