#pragma once

#include <cstdint>

#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

struct LogEntry {
    bool Unlocked = false;
    bool Read = false;
    std::int64_t TimeStamp = 0;  // When it was unlocked: Unix seconds, saved to the minute.

    bool operator==(const LogEntry&) const = default;
};

// What the personal entries are about. Each subject has three.
enum class LogGroup {
    Alpha,
    Beta,
    Ceti,
    Delta,
    Epsilon,
    Fenix,
    Gamma,
    Helion,
    Ixion,
    Juno,
    Research,
    Lab,
    Ege,
    Arch,
    Sing,
    CoT,
    Inst,
    GCorp,
    Corvus,
    Tiberius,
    ExCen,
    Colossus,
    Ouroboros
};

constexpr LogGroup LogGroupOf(Particle particle) {
    return static_cast<LogGroup>(IndexOf(particle));
}

// The logbook and the characters in it.
struct LogbookState {
    Numbered<Numbered<LogEntry, 1, 3>, LogGroup::Alpha, LogGroup::Ouroboros> PersonalLog;

    LogEntry LogEvent_Archeus1, LogEvent_Gebblob1, LogEvent_ZenGukz1, LogEvent_MoKuthz1, LogEvent_Ubcx1;
    Numbered<LogEntry, 1, 3> LogEvent_Emperor;
    Numbered<LogEntry, 1, 2> LogEvent_Chad;

    // Entries without a text, which saves carry along.
    Numbered<LogEntry, 1, 3> LogEvent_LoZekk;
    Numbered<LogEntry, 3, 11> LogEvent_New;
    Numbered<LogEntry, 1, 6> LogNew;

    // The categories that are listed: tutorials, personal entries, events.
    bool Logbook_Tuts_On = true;
    bool Logbook_Pers_On = true;
    bool Logbook_Events_On = true;

    // Moods, quests and secrets.
    bool NPC_ArcheusMad = false;
    bool NPC_ChadSad = false;
    bool NPC_ChadMad = false;
    bool NPC_pesterLoZekk = false;
    bool ElderArcheusTrinketBonus = false;
    bool CpuCore_Quest = false;
    bool FoundCpuCore = false;
    bool CheerUpChad_Quest = false;
    bool CheeredUpChad = false;
    Numbered<bool, 1, 4> Event_Secret;

    bool operator==(const LogbookState&) const = default;
};

}  // namespace orvak
