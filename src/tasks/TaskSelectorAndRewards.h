#pragma once

#include "core/Manager.h"

namespace orvak {

// The task center: timed tasks, their mini-games and what they earn.
class TaskSelectorAndRewards : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckScreenSaverOptions() {}
    void ShowTaskCooldown(bool /*shown*/) {}
    void CheckEverything() {}
    void TaskTimerTick() {}
    void InitializeHaulerMine() {}
    void GiveStartingDirt() {}
    void HaulerMineOfflineCalc(Seconds /*away*/, int /*maxOfflineHrs*/) {}
    void OpenTaskCenterButton();
    void CheckToolbeltButton() {}
    BD TotalTasksMulti() const { return 2; }  // each task done counts twice
    BD TotalCurrentTasks() const { return BD(mm.BaseTasksDone) * TotalTasksMulti(); }
    bool TaskCenterIsOpen() const;
    void UpdateTaskTicketTexts() {}
    int TRBonus(int /*reward*/) const { return 0; }
};

}  // namespace orvak
