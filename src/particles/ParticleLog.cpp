/*
 * Decides when a particle's levels have earned its logbook entries. LogUpdate goes through the
 * rules of one particle, passes over entries already written, and has the logbook unlock those for
 * which IsEarned finds the earlier entries, the wait, the player level and the stat levels all
 * met.
 */
#include "particles/ParticleLog.h"

#include "loop/OfflineIncome.h"
#include "records/Logbook.h"

namespace orvak {
namespace {

using enum Particle;

struct LogRule {
    Particle About;
    int Entry;
    // The least level of each stat, in stat order. Those left out are 0 and so ask for nothing:
    // {0, 0, 20} looks at the third stat alone.
    std::array<int, MaxStatCount> Levels;
    Seconds Wait;  // since the particle's entry before it or, for its first, since the game began

    // An entry about something else that must come first.
    struct {
        // Entry 0 means that no other entry is required.
        LogGroup Group;
        int Entry = 0;
    } After{};
    int PlayerLevel = 0;
};

// A particle's entries stand in rising order, so an earlier one is tried before the one that
// builds on it.
constexpr LogRule Rules[] = {
    {Alpha, 1, {0, 0, 20}, 15min, {}, 15},
    {Alpha, 2, {0, 0, 100}, 1h, {LogGroup::Research, 1}, 40},
    {Beta, 1, {100, 0, 0, 10}, 30min, {LogGroup::Alpha, 1}},
    {Beta, 2, {0, 0, 0, 50}, 1h},
    {Ceti, 1, {200, 0, 0, 50}, 45min, {LogGroup::Beta, 1}},
    {Ceti, 2, {0, 0, 0, 100}, 1h, {LogGroup::Beta, 2}},
    {Delta, 1, {400, 200}, 1h, {LogGroup::Ceti, 1}},
    {Delta, 2, {0, 300}, 1h, {LogGroup::Ceti, 2}},
    {Epsilon, 1, {400, 50}, 2h, {LogGroup::Delta, 1}},
    {Epsilon, 2, {0, 100}, 2h, {LogGroup::Delta, 2}},
    {Fenix, 1, {400, 0, 100}, 4h, {LogGroup::Epsilon, 1}},
    {Fenix, 2, {0, 0, 200}, 4h, {LogGroup::Epsilon, 2}},
    {Fenix, 3, {0, 0, 300}, 4h, {LogGroup::Epsilon, 3}},  // which only an old save can hold
    {Gamma, 1, {400, 100}, 4h, {LogGroup::Fenix, 1}},
    {Gamma, 2, {0, 200}, 4h, {LogGroup::Fenix, 2}},
    {Helion, 1, {400, 100}, 4h, {LogGroup::Gamma, 1}},
    {Helion, 2, {0, 200}, 4h, {LogGroup::Gamma, 2}},
};

bool IsEarned(const MM& mm, const LogRule& rule, std::int64_t now) {
    const auto& own = mm.PersonalLog[LogGroupOf(rule.About)];
    const bool first = rule.Entry == 1;
    // Entries open strictly one after another, which also makes sure that the time stamp read
    // below was set by an unlock.
    if (!first && !own[rule.Entry - 1].Unlocked) return false;
    if (rule.After.Entry > 0 && !mm.PersonalLog[rule.After.Group][rule.After.Entry].Unlocked) return false;

    const Seconds since(first ? mm.GameBeganTimeStamp : own[rule.Entry - 1].TimeStamp);
    // The wait must be exceeded, not just reached: with one hour, 3600 seconds are too few and
    // 3601 enough. The levels are compared pair by pair, and one stat short of its mark fails the
    // rule.
    return since < Seconds(now) - rule.Wait && mm.PlayerLevel >= rule.PlayerLevel
           && std::ranges::equal(mm.StatLevel[rule.About], rule.Levels, std::greater_equal());
}

}  // namespace

void LogUpdate(MM& mm, Particle particle) {
    // Without a known time no wait can be measured, so nothing is unlocked until a later call.
    if (mm.OI->CurrentTimeUnknown()) return;
    const std::int64_t now = mm.OI->UnixNow();
    for (const LogRule& rule : Rules) {
        if (rule.About != particle) continue;
        const LogEntry& entry = mm.PersonalLog[LogGroupOf(particle)][rule.Entry];
        // For Alpha a time stamp alone counts as written, even where the entry isn't marked as
        // unlocked.
        const bool written = entry.Unlocked || (particle == Alpha && entry.TimeStamp > 0);
        // The cooldown is asked for each rule anew, so that one started by an unlock in this loop
        // holds back the next entry.
        if (written || mm.Log->OnCooldown || !IsEarned(mm, rule, now)) continue;
        mm.Log->UnlockPersonalEntry(LogGroupOf(particle), rule.Entry);
    }
}

}  // namespace orvak
