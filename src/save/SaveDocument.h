#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/GameState.h"
#include "engine/Result.h"

namespace orvak {

// The game as one line of JSON, and back. docs/save-format.md describes the document; Cipher.h makes a file's text
// of it.

struct EncodeOptions {
    std::string Version;  // The label on screen.
    // How many lanes the hauler mine has; reward boxes beyond them are left out. Nothing while there is no mine.
    std::optional<std::size_t> HaulerLaneCount;
};

struct EncodedDocument {
    std::string Json;
    std::vector<std::string> Warnings;  // For the log: values that didn't fit, and were saved as the nearest that does.
};

// Cannot fail, and whatever it writes can be read.
EncodedDocument EncodeDocument(const GameState& state, const EncodeOptions& options = {});

// Writes the same documents, for one who writes one after another, as the autosave does: it keeps its copy of the state
// and where each field lies in it from one document to the next.
class DocumentEncoder {
public:
    DocumentEncoder();
    DocumentEncoder(const DocumentEncoder&) = delete;
    DocumentEncoder& operator=(const DocumentEncoder&) = delete;
    ~DocumentEncoder();

    EncodedDocument Encode(const GameState& state, const EncodeOptions& options = {});

private:
    struct Kept;
    std::unique_ptr<Kept> kept;
};

// The values that a reader found outside what a game can hold, and what it read them as. The first few are kept for
// the log, and the rest counted.
struct RepairLog {
    static constexpr std::size_t Kept = 20;

    std::vector<std::string> Lines;
    std::size_t Count = 0;

    void Note(std::string_view where, std::string_view found, std::string_view readAs);
};

struct DecodedDocument {
    GameState State;
    RepairLog Repairs;

    // The player has taken a first step. Only such a save counts as valid for a backup or a slot.
    bool HasFirstSteps = false;

    // It has the records of a save, or the keys of an earlier layout's: more than a version, a name or a sign-in.
    bool HoldsAGame = false;

    // What an earlier layout says on comparing this save with one of the oldest generation: that it has been done, and
    // how many hard resets there were. Both come from the older keys alone.
    bool OlderOldNewSaveCheck = false;
    int OlderHardResets = 0;
};

// Keeps a running game within what a save of it reads back as: every level, count, index and double that the reader
// brings within a bound, this brings within the same one, by the same rules and the same rows. A value that play took
// past its bound stops there, so a save loads as it was written. A value that is no number, or below its range, is left
// to the game's own checks, which count it as a fault. Kept for one state, which it must not outlive.
class BoundsKeeper {
public:
    explicit BoundsKeeper(GameState& state);
    BoundsKeeper(const BoundsKeeper&) = delete;
    BoundsKeeper& operator=(const BoundsKeeper&) = delete;
    ~BoundsKeeper();

    // What it brought within bounds, for the log.
    RepairLog Keep();

private:
    struct Rows;
    GameState& state;
    std::unique_ptr<Rows> rows;
};

// Longer documents are refused unread. A real one has about 15,000 bytes.
inline constexpr std::size_t MaxDocumentBytes = 1 << 20;

// Reads a document of any layout into a copy of `base`, which gives only the fields that are never saved: a key that is
// missing reads as zero. Refuses anything but an object with at least one key of some layout.
Result<DecodedDocument> DecodeDocument(std::string_view json, const GameState& base);

}  // namespace orvak
