#pragma once

#include <memory>

#include "core/Manager.h"
#include "tasks/MiniGameWidgets.h"
#include "tasks/TaskRewardTable.h"
#include "tasks/TaskTuning.h"
#include "tasks/TaskWidgets.h"

namespace orvak {

class MiniGame;
class EnterPasswordTask;
class InputDataTask;
class MemoryCardTask;
class QuizShowTask;
class SimbotSaysTask;
class RPGTask;

// The task center: a task every few minutes, played as a mini-game or skipped with a ticket, the reward it pays, and
// the 35 milestones of tasks done.
class TaskSelectorAndRewards : public Manager {
public:
    TaskSelectorAndRewards(MM& mm, const TaskCenterWidgets& widgets, const MiniGameWidgets& games,
                           const TaskTuning& tuning);
    ~TaskSelectorAndRewards() override;

    // The countdown, once a second from level 4.
    void TaskTimerTick();
    int TotalTaskTimer() const;
    void TaskButtonSetter();
    void CheckEverything();
    void CheckScreenSaverOptions() { TaskButtonSetter(); }
    void ShowTaskCooldown(bool shown);
    void CheckToolbeltButton();

    // The center and the draw of its mini-game; simon-says is the one the player picks.
    void OpenTaskCenterButton();
    void OpenTask(bool simon);
    void DeclineTaskAndCloseTaskCenter();
    void CloseInFailure();
    void LoadingGameCloseSubMenus();
    bool TaskCenterIsOpen() const { return taskCenterIsOpen; }

    // The contract of every mini-game.
    void MiniGameStarted(bool flawlessCounts);
    void SuccessStage();
    void FailedStage();
    void GreatSuccessTask();
    void FailedTask();
    void CoverSkip();  // a lost game can't be skipped into a win
    bool GotOneWrong = true;

    // One task, one reward.
    void GetReward(bool hardMode);
    void InitializeTaskRewardPanel();
    int ItemFor(int roll) const;  // 1 to 4: 3, 5, 12 or 60 minutes
    void AddTokens(double amount);
    void AddCrystals(int amount);

    // The milestones.
    BD TotalTasksMulti() const;
    BD TotalCurrentTasks() const { return BD(mm.BaseTasksDone) * TotalTasksMulti(); }
    int Goal(int reward) const { return tuning.RewardGoal[reward]; }
    bool Reached(int reward) const { return TotalCurrentTasks() >= BD(Goal(reward)); }
    void AwardTR(int reward);
    void CheckIfRewardIsAvailable();
    int TRBonus(int reward) const;  // percent, while claimed
    double TR35Bonus() const { return mm.TR[35] ? 0.9 : 1; }
    bool TokenRewardsUnlocked() const;

    // Tickets.
    void OpenTaskTicketShop();
    void CloseTaskTicketShop();
    void OpenConfirmationPanel(int pack);
    void PurchaseTaskTickets(int pack);
    void PurchaseSmallTaskTickets() { PurchaseTaskTickets(1); }
    void PurchaseBigTaskTickets() { PurchaseTaskTickets(2); }
    void PurchaseHugeTaskTickets() { PurchaseTaskTickets(3); }
    void UpdateTaskTicketTexts();
    void SetSkipTaskButtonColor();
    void SkipTaskFunction();
    void OpenTaskInScreenSaverMode();
    bool TicketShopIsOpen = false;

    // The reward center.
    void OpenTaskRewardCenter();
    void CloseTaskRewardCenter();
    void CloseTaskRewardCenterAllTheWay();
    void CheckRewardCenterOverlays();
    void TaskRewardsHideClaimed_Checker();
    void TaskRewardsHideClaimed_Enabled() { SetHideClaimed(true); }
    void TaskRewardsHideClaimed_Disabled() { SetHideClaimed(false); }
    void SetTasksCompletedTexts();
    bool TaskRewardCenterIsOpen = false;

    EnterPasswordTask& TileOrder() { return *tileOrder; }
    InputDataTask& DataInput() { return *dataInput; }
    MemoryCardTask& MemoryCards() { return *memoryCards; }
    QuizShowTask& Quiz() { return *quiz; }
    SimbotSaysTask& SimonSays() { return *simonSays; }
    RPGTask& AutoBattle() { return *rpg; }

private:
    void Start() override;
    void SetTaskCenterCanvasConditions();
    void RestoreNormalCanvasState();
    void CloseEffectMessages();
    void CloseAllTaskPanels();
    void ShowEffect(TaskEffect effect);
    void SetRewardRequirementTexts();
    void InitializeTaskCenter();
    void BoughtTaskTickets(int cost, int amount);
    void ShowHideTaskRewardBoxes();
    void SetHideClaimed(bool on);
    int ItemRoll();
    int TokenRoll();

    const TaskCenterWidgets widgets;
    const MiniGameWidgets games;
    const TaskTuning tuning;
    std::unique_ptr<EnterPasswordTask> tileOrder;
    std::unique_ptr<InputDataTask> dataInput;
    std::unique_ptr<MemoryCardTask> memoryCards;
    std::unique_ptr<QuizShowTask> quiz;
    std::unique_ptr<SimbotSaysTask> simonSays;
    std::unique_ptr<RPGTask> rpg;
    bool taskCenterIsOpen = false;
    bool closingQuietly = false;  // the center closes by a reward or a failure, not by its close button
    bool skipCovered = false;     // a lost quiz keeps the skip away until the next task is drawn
};

}  // namespace orvak
