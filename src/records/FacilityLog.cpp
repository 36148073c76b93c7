/*
 * Checks the notes of one group against a table of rules and has the logbook unlock those that are
 * earned. Each rule joins the notes it needs, a condition on the game's progress and a wait
 * counted from a stamp. FacilityLogUpdate walks the table and IsEarned judges a single rule.
 */
#include "records/FacilityLog.h"

#include "core/MM.h"
#include "loop/OfflineIncome.h"
#include "records/Logbook.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum LogGroup;

// Entry numbers start at 1; 0 marks an empty place in Needs or WaitsAfter.
struct Note {
    LogGroup Group;
    int Entry = 0;
};

struct FacilityRule {
    Note Is;
    Note Needs[2];
    bool (*Holds)(const MM&);
    Note WaitsAfter;  // an entry's stamp, or with none the stamp below
    std::int64_t GameState::*Since = nullptr;
    Seconds Wait;
};

// Every rule also wants the note's own stamp unset.
const FacilityRule Rules[] = {
    {{Research, 1},
     {{Alpha, 1}},
     [](const MM& mm) { return mm.PlayerLevel >= 20; },
     {},
     &GameState::GameBeganTimeStamp,
     20min},
    {{Research, 2}, {{Research, 1}}, [](const MM& mm) { return mm.AUP[21]; }, {Research, 1}, nullptr, 1h},
    {{Research, 3}, {{Research, 2}}, [](const MM& mm) { return mm.AUP[91]; }, {Research, 1}, nullptr, 2h},
    {{Lab, 1},
     {{Beta, 1}, {Research, 1}},
     [](const MM& mm) { return mm.SciL >= 50; },
     {},
     &GameState::LabOpenedTimeStamp,
     20min},
    {{Lab, 2}, {{Lab, 1}, {Beta, 2}}, [](const MM& mm) { return mm.EquipL >= 50; }, {Lab, 1}, nullptr, 1h},
    {{Lab, 3}, {{Lab, 2}, {Beta, 3}}, [](const MM& mm) { return mm.MoraleL >= 100; }, {Lab, 2}, nullptr, 2h},
    {{Ege, 1},
     {{Lab, 1}},
     [](const MM& mm) { return mm.ArtL[Particle::Alpha] >= 50; },
     {},
     &GameState::EgeIsOpenedTimeStamp,
     20min},
    {{Ege, 2}, {{Ege, 1}, {Lab, 2}}, [](const MM& mm) { return mm.ArtL[Particle::Beta] >= 50; }, {Ege, 1}, nullptr, 1h},
    {{Ege, 3},
     {{Ege, 2}, {Lab, 3}},
     [](const MM& mm) { return mm.ArtL[Particle::Ceti] >= 200; },
     {Ege, 2},
     nullptr,
     2h},
    {{Arch, 1},
     {{Ege, 1}, {Ceti, 1}},
     [](const MM& mm) { return mm.ArchbotsL >= 500; },
     {},
     &GameState::ArchiveOpenedTimeStamp,
     20min},
    {{Arch, 2}, {{Arch, 1}, {Ceti, 2}}, [](const MM& mm) { return mm.TrinketsL >= 600; }, {Arch, 1}, nullptr, 1h},
    {{Sing, 1}, {}, [](const MM& mm) { return mm.PS->SENumber() >= 1; }, {}, &GameState::GameBeganTimeStamp, 1h},
    {{Sing, 2}, {{Sing, 1}}, [](const MM& mm) { return mm.PS->SENumber() >= 4; }, {Sing, 1}, nullptr, 1h},
};

// Expects a note that is still locked, which the caller has tested. A stamp on a locked note also
// rules it out.
bool IsEarned(const MM& mm, const FacilityRule& rule, std::int64_t now) {
    if (mm.PersonalLog[rule.Is.Group][rule.Is.Entry].TimeStamp > 0) return false;
    for (const Note& needed : rule.Needs) {
        if (needed.Entry > 0 && !mm.PersonalLog[needed.Group][needed.Entry].Unlocked) return false;
    }
    // Since wins when it is set. Without it, WaitsAfter has to name a note, as the third Research
    // note names the first.
    const std::int64_t since =
        rule.Since ? mm.*rule.Since : mm.PersonalLog[rule.WaitsAfter.Group][rule.WaitsAfter.Entry].TimeStamp;
    // The wait must be exceeded, not just reached: with a stamp of 10000 and a wait of 1h, 13600
    // is too early and 13601 will do.
    return Seconds(since) < Seconds(now) - rule.Wait && rule.Holds(mm);
}

}  // namespace

void FacilityLogUpdate(MM& mm, LogGroup group) {
    // Without a known time no wait can be measured, so nothing unlocks until a later call.
    if (mm.OI->CurrentTimeUnknown()) return;
    const std::int64_t now = mm.OI->UnixNow();
    for (const FacilityRule& rule : Rules) {
        // The cooldown is read again for each rule, because an unlock earlier in this loop can
        // have started it. The rules after it then wait for another call, which makes the table's
        // order the order of unlocking.
        if (rule.Is.Group != group || mm.PersonalLog[group][rule.Is.Entry].Unlocked || mm.Log->OnCooldown) continue;
        if (IsEarned(mm, rule, now)) mm.Log->UnlockPersonalEntry(group, rule.Is.Entry);
    }
}

}  // namespace orvak
