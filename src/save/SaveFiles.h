#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "save/SaveDocument.h"

namespace orvak {

// The names can never change: docs/save-format.md.
inline constexpr std::string_view MainFile = "ORVAKDATA.text";
// The main file as it stood before the last save replaced it.
inline constexpr std::string_view PreviousFile = "ORVAKDATA_previous.text";
inline constexpr std::string_view BackupFile = "ORVAKBACKUP.text";
inline constexpr std::string_view Backup2File = "ORVAKBACKUP2.text";
inline constexpr std::string_view OldBackupFile = "ORVAKBACKUP_old.text";
inline constexpr std::string_view OldBackup2File = "ORVAKBACKUP_old2.text";
// The game that an import replaced, when it was further on than the import.
inline constexpr std::string_view ReplacedFile = "ORVAKBACKUP_replaced.text";
// The save of the oldest generation, and the name it is kept under once it has been taken over or set aside.
inline constexpr std::string_view LegacyFile = "SaveDataFileEntry.text";
inline constexpr std::string_view RetiredLegacyFile = "SaveDataFileEntry_pre_v082.text";
std::string SlotFile(int slot);
std::string SEBackupFile(int seNumber);
// The Singularity Events whose backups are looked for, the newest first, when nothing else loads.
inline constexpr int MostSEBackups = 999;

// Tells the log what a reader brought within range.
void LogRepairs(Platform& platform, const RepairLog& repairs);

// The files that hold saves. It reads them into copies of the running game, and changes that game only by what runs
// before it writes it.
class SaveFiles {
public:
    SaveFiles(Platform& platform, const GameState& game);

    // The hauler mine's lane count, once it is known: the writer leaves out reward boxes of lanes past it.
    std::optional<std::size_t> HaulerLaneCount;

    // Runs before every write of the running game, which it may bring within what a save of it reads back as.
    std::function<void()> BeforeWritingTheGame;

    Result<std::string> CreateSaveString() const {
        Prepare();
        return CreateSaveString(game);
    }
    Result<std::string> CreateSaveString(const GameState& state) const;
    Result<DecodedDocument> DecryptSaveString(std::string_view text) const;
    // The same document without the cipher: what the cloud keeps.
    std::string CreateSimpleSaveString() const;

    // The text as it stands in the file, and what it holds.
    struct Save {
        std::string Text;
        DecodedDocument Document;
    };
    Result<Save> Read(std::string_view name) const;
    // Far larger than any save: such a file is refused by its size, unread, and set aside by a rename alone.
    bool TooLargeToRead(std::string_view name) const;

    // Only a game that has been begun is worth a backup or a slot.
    Result<Save> ReadValid(std::string_view name) const;

    // A failure leaves the old file as it was. What the main file held, if it was a game, moves to the previous file
    // first, so that a main file damaged after its write costs one save.
    Result<> Write(std::string_view name, std::string_view text);
    Result<> WriteGame(std::string_view name) {
        Prepare();
        return WriteGame(name, game);
    }
    Result<> WriteGame(std::string_view name, const GameState& state);

    // Whether a file that didn't load is whole cipher text that another pass phrase made.
    bool MadeWithAnotherPassPhrase(std::string_view name) const;

    // While the player hasn't chosen what becomes of saves that the pass phrase given doesn't open, nothing is written:
    // they may only want to set the pass phrase right.
    bool Held = false;

    // Keeps a file that won't load under a ".damaged" name, once KeepTheDamaged is called or before anything is written
    // over it, whichever comes first: at launch the player may yet mend a setting, which opens it after all. Until its
    // copy is made, nothing is written over it.
    void KeepDamaged(std::string_view name) { notYetKept.emplace(name); }
    // Makes the copies that are waiting. Those too large to copy are moved, and come back with their sizes.
    struct Moved {
        std::string Name;
        std::uintmax_t Size = 0;
    };
    std::vector<Moved> KeepTheDamaged();

    // The game that the main file holds, as it was read at launch or written since.
    void KnowMain(std::string text) { mainText = std::move(text); }

private:
    bool SetAside(std::string_view name);
    std::string Encode(const GameState& state) const;
    void Prepare() const {
        if (BeforeWritingTheGame) BeforeWritingTheGame();
    }

    Platform& platform;
    const GameState& game;
    const std::string passPhrase;
    std::set<std::string, std::less<>> notYetKept;
    std::string mainText;  // empty while the main file holds no game known to load
    mutable DocumentEncoder encoder;
};

}  // namespace orvak
