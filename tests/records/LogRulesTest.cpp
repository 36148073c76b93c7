/*
 * Checks when LogUpdate unlocks a personal note: its needed notes, its progress, its wait, the
 * cooldown and any stamp already on it all have a say. The fixture tests walk single rules through
 * their edges by hand. The table test puts each rule into a state that is just good enough, spoils
 * one condition at a time and expects no change, then lets the note through. Stamps are set
 * relative to the game's own UnixNow(), so a wait can be tested to the second without running the
 * clock.
 */
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "records/LogRules.h"
#include "records/Logbook.h"
#include "records/LogbookEntries.h"

namespace orvak {
namespace {

using enum LogGroup;

struct LogRules : testing::Test {
    // Replaces the whole entry with one unlocked ago seconds before now, for rules that need the
    // note or count their wait from it.
    void Unlocked(LogGroup group, int entry, std::int64_t ago) {
        mm.PersonalLog[group][entry] = {.Unlocked = true, .Read = true, .TimeStamp = now - ago};
    }
    // Lifts the cooldown first, since a note unlocked in an earlier step would otherwise hold this
    // one back. The answer is the entry's state after the update, so it is also true for a note
    // that was unlocked before the call.
    bool Unlocks(LogGroup group, int entry) {
        mm.Log->OnCooldown = false;
        LogUpdate(mm, group);
        return mm.PersonalLog[group][entry].Unlocked;
    }

    TestGame game;
    MM& mm = game.mm;
    // Members are initialised in the order they are declared, so game and mm must stay above this
    // line.
    const std::int64_t now = mm.OI->UnixNow();
};

TEST_F(LogRules, TheFirstResearchNoteWaitsTwentyMinutesAfterTheStartAndForAlphasFirst) {
    mm.PlayerLevel = 20;
    // Exactly 1200 s is refused. At 1201 s the level of 19 is what refuses it, and only both
    // together let the note through.
    mm.GameBeganTimeStamp = now - 1200;
    Unlocked(Alpha, 1, 0);
    EXPECT_FALSE(Unlocks(Research, 1)) << "the wait is strict";
    mm.GameBeganTimeStamp = now - 1201;
    mm.PlayerLevel = 19;
    EXPECT_FALSE(Unlocks(Research, 1));
    mm.PlayerLevel = 20;
    EXPECT_TRUE(Unlocks(Research, 1));
    EXPECT_EQ(mm.PersonalLog[Research][1].TimeStamp, now);
}

TEST_F(LogRules, TheThirdResearchNoteCountsFromTheFirstAndOneNoteComesAtATime) {
    // One second more than the 7200 that the third note waits, counted from note 1 although it is
    // note 2 that must be unlocked.
    Unlocked(Research, 1, 7201);
    mm.AUP[21] = mm.AUP[91] = true;
    LogUpdate(mm, Research);
    EXPECT_TRUE(mm.PersonalLog[Research][2].Unlocked);
    EXPECT_FALSE(mm.PersonalLog[Research][3].Unlocked) << "the second started the cooldown";
    EXPECT_TRUE(Unlocks(Research, 3));
}

TEST_F(LogRules, ANoteWithAStampOrWithoutItsNoteFromAnotherGroupStaysLocked) {
    mm.SciL = 50;
    mm.LabOpenedTimeStamp = now - 1201;
    Unlocked(Beta, 1, 0);
    EXPECT_FALSE(Unlocks(Lab, 1)) << "no research note yet";
    Unlocked(Research, 1, 0);
    // The needed notes, the progress and the wait are all in place now, so the stamp of 5 alone
    // keeps the note locked.
    mm.PersonalLog[Lab][1].TimeStamp = 5;
    EXPECT_FALSE(Unlocks(Lab, 1));
    mm.PersonalLog[Lab][1].TimeStamp = 0;
    EXPECT_TRUE(Unlocks(Lab, 1));

    mm.ChargedPrisms = 1;
    mm.GameBeganTimeStamp = now - 3601;
    EXPECT_TRUE(Unlocks(Sing, 1));
    // The second note counts from the stamp that the first has only just received, and one prism
    // is short of the four its rule asks for.
    EXPECT_FALSE(Unlocks(Sing, 2));
}

// The stamps a wait can count from.
using StampOf = std::int64_t& (*)(GameState&);
std::int64_t& GameBegan(GameState& state) {
    return state.GameBeganTimeStamp;
}
std::int64_t& LabOpened(GameState& state) {
    return state.LabOpenedTimeStamp;
}
std::int64_t& ArchiveOpened(GameState& state) {
    return state.ArchiveOpenedTimeStamp;
}
// Group and entry are template arguments, so each instance is a plain function that fits the
// StampOf pointer.
template <LogGroup group, int entry>
std::int64_t& NoteStamp(GameState& state) {
    return state.PersonalLog[group][entry].TimeStamp;
}

// One rule and the least that satisfies it. From may read a note that isn't in Needs: Research 3
// needs note 2 but counts from note 1.
struct RuleCase {
    LogGroup Group;
    int Entry;
    std::vector<std::pair<LogGroup, int>> Needs;
    StampOf From;
    std::int64_t Wait;
    bool UnlocksWhenStamped;  // a locked note with a stamp from a save
    void (*Earn)(MM&);        // just enough progress
};

// Rules of each shape: first notes after the game began or a menu opened, later ones after the note before or an
// older one, needing nothing, one note or two, and both answers to a stamp on a locked note.
// clang-format off
const RuleCase Cases[] = {
    {Alpha,    1, {},                            GameBegan,              900,   false,
     [](MM& mm) { mm.PlayerLevel = 15; mm.A_VELevel() = 20; }},
    {Alpha,    2, {{Alpha, 1}, {Research, 1}},   NoteStamp<Alpha, 1>,    3600,  false,
     [](MM& mm) { mm.PlayerLevel = 40; mm.A_VELevel() = 100; }},
    {Beta,     1, {{Alpha, 1}},                  GameBegan,              1800,  true,
     [](MM& mm) { mm.B_SRLevel() = 100; mm.B_SZLevel() = 10; }},
    {Ceti,     2, {{Ceti, 1}, {Beta, 2}},        NoteStamp<Ceti, 1>,     3600,  true,
     [](MM& mm) { mm.C_TLLevel() = 100; }},
    {Delta,    1, {{Ceti, 1}},                   GameBegan,              3600,  true,
     [](MM& mm) { mm.D_SRLevel() = 400; mm.D_LTLevel() = 200; }},
    {Fenix,    3, {{Fenix, 2}, {Epsilon, 3}},    NoteStamp<Fenix, 2>,    14400, true,
     [](MM& mm) { mm.F_HOLevel() = 300; }},
    {Helion,   2, {{Helion, 1}, {Gamma, 2}},     NoteStamp<Helion, 1>,   14400, true,
     [](MM& mm) { mm.H_LTLevel() = 200; }},
    {Research, 3, {{Research, 2}},               NoteStamp<Research, 1>, 7200,  false,
     [](MM& mm) { mm.AUP[91] = true; }},
    {Lab,      1, {{Beta, 1}, {Research, 1}},    LabOpened,              1200,  false,
     [](MM& mm) { mm.SciL = 50; }},
    {Ege,      3, {{Ege, 2}, {Lab, 3}},          NoteStamp<Ege, 2>,      7200,  false,
     [](MM& mm) { mm.ArtL[Particle::Ceti] = 200; }},
    {Arch,     1, {{Ege, 1}, {Ceti, 1}},         ArchiveOpened,          1200,  false,
     [](MM& mm) { mm.ArchbotsL = 500; }},
    {Sing,     2, {{Sing, 1}},                   NoteStamp<Sing, 1>,     3600,  false,
     [](MM& mm) { mm.ChargedPrisms = 4; }},
};
// clang-format on

TEST(LogRuleTable, ANoteWaitsForItsNotesItsProgressAndItsTimeAndHeedsAStampAsItsRuleSays) {
    for (const RuleCase& rule : Cases) {
        SCOPED_TRACE(PersonalEntry(rule.Group, rule.Entry).Name);
        TestGame game;
        MM& mm = game.mm;
        const std::int64_t now = mm.OI->UnixNow();
        for (const auto& [group, entry] : rule.Needs)
            mm.PersonalLog[group][entry] = {.Unlocked = true, .TimeStamp = now};
        // Must follow the loop above, which stamps the needed notes with now, because From may
        // point at one of them. A wait of 900 gives now - 901, the youngest stamp that passes.
        rule.From(mm) = now - rule.Wait - 1;
        const GameState unearned = mm.State();
        rule.Earn(mm);
        const GameState ready = mm.State();
        const LogEntry& note = mm.PersonalLog[rule.Group][rule.Entry];

        // Each obstacle spoils one condition: the progress is taken back, the stamp moves to
        // exactly Wait seconds ago, which is too young by one, the cooldown runs, or the clock is
        // reset to its default value.
        std::vector<std::function<void()>> obstacles = {
            [&] { mm.State() = unearned; },
            [&] { ++rule.From(mm); },
            [&] { mm.Log->OnCooldown = true; },
            [&] { mm.OI->CurrentTime = {}; },
        };
        // The lambda copies group and entry because it runs after this loop has ended; the needed
        // notes are locked one at a time.
        for (const auto& [group, entry] : rule.Needs)
            obstacles.emplace_back([&mm, group, entry] { mm.PersonalLog[group][entry].Unlocked = false; });
        for (const auto& obstacle : obstacles) {
            obstacle();
            // Copied after the obstacle is in place, so the comparison catches only what LogUpdate
            // itself changes.
            const GameState blocked = mm.State();
            LogUpdate(mm, rule.Group);
            EXPECT_TRUE(mm.State() == blocked) << "obstacle " << &obstacle - obstacles.data();
            mm.State() = ready;
            mm.Log->OnCooldown = false;
            mm.OI->CurrentTime = game.platform.Clock;
        }

        LogUpdate(mm, rule.Group);
        EXPECT_EQ(note, (LogEntry{.Unlocked = true, .TimeStamp = now}));

        // The same ready state, but with the note still locked and stamped 5. Beta 1 unlocks and
        // its stamp becomes now; Alpha 1 stays locked and keeps the 5.
        mm.State() = ready;
        mm.Log->OnCooldown = false;
        mm.PersonalLog[rule.Group][rule.Entry].TimeStamp = 5;
        LogUpdate(mm, rule.Group);
        EXPECT_EQ(note.Unlocked, rule.UnlocksWhenStamped);
        EXPECT_EQ(note.TimeStamp, rule.UnlocksWhenStamped ? now : 5);
    }
}

}  // namespace
}  // namespace orvak
