#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "records/LogRules.h"
#include "records/Logbook.h"

namespace orvak {
namespace {

using enum LogGroup;

struct LogRules : testing::Test {
    void Unlocked(LogGroup group, int entry, std::int64_t ago) {
        mm.PersonalLog[group][entry] = {.Unlocked = true, .Read = true, .TimeStamp = now - ago};
    }
    bool Unlocks(LogGroup group, int entry) {
        mm.Log->OnCooldown = false;
        LogUpdate(mm, group);
        return mm.PersonalLog[group][entry].Unlocked;
    }

    TestGame game;
    MM& mm = game.mm;
    const std::int64_t now = mm.OI->UnixNow();
};

TEST_F(LogRules, TheFirstResearchNoteWaitsTwentyMinutesAfterTheStartAndForAlphasFirst) {
    mm.PlayerLevel = 20;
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
    mm.PersonalLog[Lab][1].TimeStamp = 5;
    EXPECT_FALSE(Unlocks(Lab, 1));
    mm.PersonalLog[Lab][1].TimeStamp = 0;
    EXPECT_TRUE(Unlocks(Lab, 1));

    mm.SENumber = 1;
    mm.GameBeganTimeStamp = now - 3601;
    EXPECT_TRUE(Unlocks(Sing, 1));
    EXPECT_FALSE(Unlocks(Sing, 2));
}

}  // namespace
}  // namespace orvak
