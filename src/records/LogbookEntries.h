#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/GameState.h"
#include "engine/Time.h"

namespace orvak {

// The logbook's three kinds of entry: a tutorial seen, a note of the station's scientist, a conversation.
enum class LogKind { Tutorial, Personal, Event };

// Where an entry's state lives. Tutorial entries have no read flag.
struct LogFields {
    bool* Unlocked = nullptr;
    bool* Read = nullptr;
    std::int64_t* Stamp = nullptr;
};

struct LogbookEntry {
    std::string Name;  // of its widgets: "logbook/alpha-1"
    std::string Title;
    LogKind Kind;
    int Offset;  // orders entries of the same second: tutorials, then notes, then conversations

    // Tutorial entries point at their sequence's flag and stamp, the others at a LogEntry.
    bool GameState::*Flag = nullptr;
    std::int64_t GameState::*Stamp = nullptr;
    LogEntry& (*Entry)(GameState&) = nullptr;

    bool Readable = false;  // a personal or event entry that can be marked read
    std::optional<LogGroup> Group;
    int Number = 0;

    LogFields Of(GameState& state) const;
    bool IsUnlocked(const GameState& state) const { return *Of(const_cast<GameState&>(state)).Unlocked; }
    std::int64_t StampOf(const GameState& state) const { return *Of(const_cast<GameState&>(state)).Stamp; }

    std::string Body(const GameState& state) const;
};

// Every entry: the 28 tutorials in the order of their sequences, the 69 notes group by group, the 9 conversations.
std::span<const LogbookEntry> LogbookEntries();
const LogbookEntry& PersonalEntry(LogGroup group, int number);

// Reflows hard-wrapped message texts into one paragraph for each part. An absent part adds nothing, an empty one an
// empty line.
std::string CleanUpText(std::span<const std::optional<std::string_view>> parts);

// The date the logbook shows for a stamp: the year 5000 ahead, "7023..11..14..2213". A stamp that can't be shown dates
// as `now` instead.
std::string ConvertSecondsToDate(std::int64_t seconds, DateTime now);

// A note of the scientist's: its text, which may be empty.
std::string_view DiaryNote(LogGroup group, int number);

// What a conversation in the logbook says, one line for each part.
std::vector<std::optional<std::string_view>> ConversationParts(std::string_view entry, const GameState& state);

}  // namespace orvak
