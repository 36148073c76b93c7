/*
 * Checks when Ceti's first two log entries unlock. The fixture sets up a game in which every
 * condition for the first one holds after one more spawn rate level, and the tests break or move a
 * single condition, buy that level and read the entries.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "particles/Producer.h"
#include "records/Logbook.h"
#include "ui/BuyLine.h"

namespace orvak {
namespace {

// One purchase short of Ceti's first entry.
struct ParticleLog : testing::Test {
    ParticleLog() {
        // Moving the start one second later leaves 2700 seconds, and then the entry stays locked:
        // more than 2700 must have passed.
        mm.GameBeganTimeStamp = mm.OI->UnixNow() - 2701;
        mm.PersonalLog[LogGroup::Beta][1].Unlocked = true;
        mm.C_SRLevel() = 199;
        mm.C_TLLevel() = 50;
    }

    void BuySpawnRate() {
        mm.Cash_Amt = 1e100;
        mm.Producers[Particle::Ceti]->Line(0).Buy(1);
    }

    TestGame game;
    MM& mm = game.mm;
    Numbered<LogEntry, 1, 3>& entries = mm.PersonalLog[LogGroup::Ceti];
};

TEST_F(ParticleLog, AnEntryWaitsForEveryCondition) {
    const GameState ready = mm.State();
    const std::function<void()> obstacles[] = {
        [&] { --mm.C_SRLevel(); },          [&] { --mm.C_TLLevel(); },
        [&] { ++mm.GameBeganTimeStamp; },   [&] { mm.PersonalLog[LogGroup::Beta][1].Unlocked = false; },
        [&] { mm.Log->OnCooldown = true; }, [&] { mm.OI->CurrentTime = {}; },
    };
    for (const auto& obstacle : obstacles) {
        obstacle();
        BuySpawnRate();
        EXPECT_FALSE(entries[1].Unlocked) << "obstacle " << &obstacle - obstacles;
        // This also takes back the level just bought, so every obstacle meets the same step from
        // 199 to 200.
        mm.State() = ready;
        mm.Log->OnCooldown = false;
        mm.OI->CurrentTime = game.platform.Clock;
    }
    BuySpawnRate();
    EXPECT_EQ(entries[1], (LogEntry{.Unlocked = true, .TimeStamp = mm.OI->UnixNow()}));
}

TEST_F(ParticleLog, TheSecondEntryComesAnHourAfterTheFirst) {
    mm.C_TLLevel() = 100;
    mm.PersonalLog[LogGroup::Beta][2].Unlocked = true;
    entries[1] = {.Unlocked = true, .TimeStamp = mm.OI->UnixNow() - 3600};
    BuySpawnRate();
    EXPECT_FALSE(entries[2].Unlocked);

    // At exactly 3600 seconds the entry still waited; this makes it 3601.
    --entries[1].TimeStamp;
    BuySpawnRate();
    EXPECT_TRUE(entries[2].Unlocked);
}

}  // namespace
}  // namespace orvak
