// The first fix-up steps an older save goes through: perks, level points and options, the crystal price of the G-Point
// booster and the trophy count; and the repair of the tasks-done achievement, which a later step starts.

#include <algorithm>

#include "automation/Automation.h"
#include "core/state/PlayerState.h"
#include "effects/BatterySettings.h"
#include "engine/Scene.h"
#include "loop/EventHandler.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "progression/AchievementTable.h"
#include "progression/Achievements.h"
#include "progression/TalentTrees.h"
#include "reset/ResetSteps.h"
#include "save/SaveSystem.h"
#include "shops/CrystalShop.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

// Talents were reworked from this level's trees on: below it there is nothing to give back but the points.
constexpr int TalentRefundLevel = 50;

// What the booster of each level was overcharged, in crystals.
constexpr int BoosterRefund[] = {0, 250, 500, 750, 1000, 1000, 750, 250};

// The booster refund waits for the game to have started, this long at a time and this often at most.
constexpr Seconds StartUpPoll = 0.5s;
constexpr int StartUpPolls = 5000;
constexpr Seconds SettleTime = 5s;

// The tasks-done achievement had a level of its own for a counter gone wrong.
constexpr int OverflowedTasksLevel = 1000;
constexpr int HighestSoundTasksLevel = 199;
constexpr int MostTaskLevels = 999;

}  // namespace

void EventHandler::V082() {
    if (!mm.v08200) {
        mm.Logbook_Events_On = mm.Logbook_Tuts_On = mm.Logbook_Pers_On = true;
        if (mm.FrameRate15) mm.BS->Select(&MM::FrameRate30);
        // Four level rewards were changed, and can be claimed again.
        for (const int level : {40, 30, 20, 10}) mm.LVLRewardClaimed[RewardSlot{level}] = false;
        mm.PU->CheckPremiumSpentStat();
        if (RefundTealAndWhitePerks()) Raise(FixUpPanel::Perks);
        if (mm.PlayerLevel >= 1) V082RefundLPLevels();
    }
    // The refunds are made once: what is pending at a later start is only the notice.
    for (const FixUpPanel notice : {FixUpPanel::Perks, FixUpPanel::TealPerks, FixUpPanel::Tokens,
                                    FixUpPanel::WhitePerks, FixUpPanel::YellowPerks, FixUpPanel::LevelPoints}) {
        if (Pending(notice)) Open(notice);
    }
    ShowBoxes();
    mm.v08200 = true;
}

void EventHandler::V082RefundLPLevels() {
    ResetAllAutomationsCompletely(mm);
    mm.Auto->CheckEverything();
    mm.Auto->SetAutomationIntervalTimes();
    mm.LevelPointsSpent = 0;
    if (mm.PlayerLevel < TalentRefundLevel) {
        mm.v082HasntSeenLPPanel = false;
        return;
    }
    mm.TT->TalentsReset();
    Raise(FixUpPanel::LevelPoints);
}

// Settled only by the refund itself, so that a player below level 22 gets it on reaching that level.
void EventHandler::V08209a() {
    if (mm.v08209) return;
    if (mm.PlayerLevel > 21) Begin(V08209GPBoosterRefunder());
    mm.v08209a = true;
}

Routine EventHandler::V08209GPBoosterRefunder() {
    for (int polls = 0; polls < StartUpPolls; ++polls) {
        const bool starting = mm.OI->CurrentTimeUnknown() || !mm.SS->pastLoadingScreen
                              || scene.Now() - mm.TH->GameStartTime <= SettleTime || !mm.SGS->FullyInitialized;
        if (!starting) break;
        co_await Wait(StartUpPoll);
    }
    const int level = mm.GpBoosterLevel;
    if (level > 0 && level < static_cast<int>(std::size(BoosterRefund))) {
        const int refund = BoosterRefund[level];
        widgets.BoosterRefundAmount->SetText("Refunded:\n" + mm.Numbers.NumberToString(refund) + " Crystals!");
        Open(FixUpPanel::Booster);
        PayCrystalRefund(refund);
        mm.TH->SetSessionValues1();
    }
    mm.v08209 = true;
}

// Settled when the count is made, so that a game closed within the wait counts at its next start.
void EventHandler::V08211() {
    if (!mm.v08211) Begin(CheckAchievementPoints());
}

Routine EventHandler::CheckAchievementPoints() {
    co_await Wait(2s);
    mm.AchievementTrophies =
        5 * mm.ACH->TotalLevelsClaimed(1) + 10 * mm.ACH->TotalLevelsClaimed(2) + 15 * mm.ACH->TotalLevelsClaimed(3);
    mm.v08211 = true;
}

// The level is counted again from the tasks done: the requirements below the total.
Routine EventHandler::V082TaskAchievementGoalFixer() {
    if (mm.AchTasksDoneLvl <= HighestSoundTasksLevel) co_return;
    if (mm.AchTasksDoneLvl == OverflowedTasksLevel) {
        mm.AchTasksDoneLvl = 0;
        co_return;
    }
    co_await Wait(1s);
    const BD total = mm.TSR->TotalCurrentTasks();
    int level = 0;
    BD goal = 0;
    while (total > goal && level < MostTaskLevels) {
        goal = AchTasksCompletedReq(level);
        ++level;
        co_await Wait(0.02s);
    }
    mm.AchTasksDoneLvl = std::max(level - 1, 0);
}

}  // namespace orvak
