#include "records/LogRules.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/MM.h"
#include "loop/OfflineIncome.h"
#include "records/Logbook.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum LogGroup;

// One of the scientist's notes, numbered from 1; number 0 is none.
struct Note {
    LogGroup Group = Alpha;
    int Entry = 0;
};

// The stamp a rule's wait counts from: one of the game's own, such as its beginning, or another note's.
struct WaitFrom {
    constexpr WaitFrom(std::int64_t GameState::*stamp) : Stamp(stamp) {}
    constexpr WaitFrom(LogGroup group, int entry) : After{group, entry} {}

    std::int64_t Of(const GameState& state) const {
        return Stamp ? state.*Stamp : state.PersonalLog[After.Group][After.Entry].TimeStamp;
    }

    std::int64_t GameState::*Stamp = nullptr;
    Note After;
};

// Only a save can give a locked note a stamp. Most rules take it to mean the note was written once and leave it
// locked; the ones of the particles after Alpha unlock it all the same, with a new stamp.
enum class IfStamped { StaysLocked, Unlocks };

// A note unlocks when the notes it needs are unlocked, its progress holds, and strictly more than its wait has passed
// since the stamp it waits from. Every rule also wants the note still locked.
struct LogRule {
    Note Is;
    Note Needs[2];
    WaitFrom From;
    Seconds Wait;
    IfStamped Stamped;
    bool (*Holds)(const MM&);
};

// Each of a particle's stats, in its producer's order, has at least these levels.
bool Levels(const MM& mm, Particle particle, std::array<int, MaxStatCount> atLeast) {
    return std::ranges::equal(mm.StatLevel[particle], atLeast, std::greater_equal());
}

using enum IfStamped;
constexpr auto GameBegan = &GameState::GameBeganTimeStamp;

// Each group's notes in their order, since a pass stops at the first it unlocks.
// clang-format off
constexpr LogRule Rules[] = {
    // Note         Needs                          Wait from                              Wait   If stamped
    {{Alpha, 1},    {},                            GameBegan,                             15min, StaysLocked,
     [](const MM& mm) { return mm.PlayerLevel >= 15 && Levels(mm, Particle::Alpha, {0, 0, 20}); }},
    {{Alpha, 2},    {{Alpha, 1}, {Research, 1}},   {Alpha, 1},                            1h,    StaysLocked,
     [](const MM& mm) { return mm.PlayerLevel >= 40 && Levels(mm, Particle::Alpha, {0, 0, 100}); }},
    {{Beta, 1},     {{Alpha, 1}},                  GameBegan,                             30min, Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Beta, {100, 0, 0, 10}); }},
    {{Beta, 2},     {{Beta, 1}},                   {Beta, 1},                             1h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Beta, {0, 0, 0, 50}); }},
    {{Ceti, 1},     {{Beta, 1}},                   GameBegan,                             45min, Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Ceti, {200, 0, 0, 50}); }},
    {{Ceti, 2},     {{Ceti, 1}, {Beta, 2}},        {Ceti, 1},                             1h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Ceti, {0, 0, 0, 100}); }},
    {{Delta, 1},    {{Ceti, 1}},                   GameBegan,                             1h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Delta, {400, 200}); }},
    {{Delta, 2},    {{Delta, 1}, {Ceti, 2}},       {Delta, 1},                            1h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Delta, {0, 300}); }},
    {{Epsilon, 1},  {{Delta, 1}},                  GameBegan,                             2h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Epsilon, {400, 50}); }},
    {{Epsilon, 2},  {{Epsilon, 1}, {Delta, 2}},    {Epsilon, 1},                          2h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Epsilon, {0, 100}); }},
    {{Fenix, 1},    {{Epsilon, 1}},                GameBegan,                             4h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Fenix, {400, 0, 100}); }},
    {{Fenix, 2},    {{Fenix, 1}, {Epsilon, 2}},    {Fenix, 1},                            4h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Fenix, {0, 0, 200}); }},
    // Only an old save can hold Epsilon's third note.
    {{Fenix, 3},    {{Fenix, 2}, {Epsilon, 3}},    {Fenix, 2},                            4h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Fenix, {0, 0, 300}); }},
    {{Gamma, 1},    {{Fenix, 1}},                  GameBegan,                             4h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Gamma, {400, 100}); }},
    {{Gamma, 2},    {{Gamma, 1}, {Fenix, 2}},      {Gamma, 1},                            4h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Gamma, {0, 200}); }},
    {{Helion, 1},   {{Gamma, 1}},                  GameBegan,                             4h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Helion, {400, 100}); }},
    {{Helion, 2},   {{Helion, 1}, {Gamma, 2}},     {Helion, 1},                           4h,    Unlocks,
     [](const MM& mm) { return Levels(mm, Particle::Helion, {0, 200}); }},

    {{Research, 1}, {{Alpha, 1}},                  GameBegan,                             20min, StaysLocked,
     [](const MM& mm) { return mm.PlayerLevel >= 20; }},
    {{Research, 2}, {{Research, 1}},               {Research, 1},                         1h,    StaysLocked,
     [](const MM& mm) { return mm.AUP[21]; }},
    // Counting from the first note, not the second.
    {{Research, 3}, {{Research, 2}},               {Research, 1},                         2h,    StaysLocked,
     [](const MM& mm) { return mm.AUP[91]; }},

    {{Lab, 1},      {{Beta, 1}, {Research, 1}},    &GameState::LabOpenedTimeStamp,        20min, StaysLocked,
     [](const MM& mm) { return mm.SciL >= 50; }},
    {{Lab, 2},      {{Lab, 1}, {Beta, 2}},         {Lab, 1},                              1h,    StaysLocked,
     [](const MM& mm) { return mm.EquipL >= 50; }},
    {{Lab, 3},      {{Lab, 2}, {Beta, 3}},         {Lab, 2},                              2h,    StaysLocked,
     [](const MM& mm) { return mm.MoraleL >= 100; }},

    {{Ege, 1},      {{Lab, 1}},                    &GameState::EgeIsOpenedTimeStamp,      20min, StaysLocked,
     [](const MM& mm) { return mm.ArtL[Particle::Alpha] >= 50; }},
    {{Ege, 2},      {{Ege, 1}, {Lab, 2}},          {Ege, 1},                              1h,    StaysLocked,
     [](const MM& mm) { return mm.ArtL[Particle::Beta] >= 50; }},
    {{Ege, 3},      {{Ege, 2}, {Lab, 3}},          {Ege, 2},                              2h,    StaysLocked,
     [](const MM& mm) { return mm.ArtL[Particle::Ceti] >= 200; }},

    {{Arch, 1},     {{Ege, 1}, {Ceti, 1}},         &GameState::ArchiveOpenedTimeStamp,    20min, StaysLocked,
     [](const MM& mm) { return mm.ArchbotsL >= 500; }},
    {{Arch, 2},     {{Arch, 1}, {Ceti, 2}},        {Arch, 1},                             1h,    StaysLocked,
     [](const MM& mm) { return mm.TrinketsL >= 600; }},

    {{Sing, 1},     {},                            GameBegan,                             1h,    StaysLocked,
     [](const MM& mm) { return mm.PS->SENumber() >= 1; }},
    {{Sing, 2},     {{Sing, 1}},                   {Sing, 1},                             1h,    StaysLocked,
     [](const MM& mm) { return mm.PS->SENumber() >= 4; }},
};
// clang-format on

bool IsEarned(const MM& mm, const LogRule& rule, std::int64_t now) {
    const LogEntry& own = mm.PersonalLog[rule.Is.Group][rule.Is.Entry];
    if (own.Unlocked || (rule.Stamped == StaysLocked && own.TimeStamp > 0)) return false;
    for (const Note& needed : rule.Needs) {
        if (needed.Entry > 0 && !mm.PersonalLog[needed.Group][needed.Entry].Unlocked) return false;
    }
    return Seconds(rule.From.Of(mm)) < Seconds(now) - rule.Wait && rule.Holds(mm);
}

}  // namespace

void LogUpdate(MM& mm, LogGroup group) {
    if (mm.OI->CurrentTimeUnknown()) return;
    const std::int64_t now = mm.OI->UnixNow();
    // An unlock starts the cooldown, under which the logbook unlocks no other: one note a pass.
    for (const LogRule& rule : Rules) {
        if (rule.Is.Group == group && IsEarned(mm, rule, now)) mm.Log->UnlockPersonalEntry(group, rule.Is.Entry);
    }
}

}  // namespace orvak
