#pragma once

#include <string_view>

#include "core/Family.h"
#include "core/state/TaskState.h"

namespace orvak {

enum class TaskRewardKind {
    Bonus,      // a lasting percent that another feature reads
    Items,      // time skips, counted in their all-time counter too
    Crystals,   // crystals, with their statistic
    TokenRoll,  // 0 to Value tokens more with every later task
    Timer,      // tasks come sooner
};

// One of the 35 milestones of tasks done. The goals are tuning.
struct TaskReward {
    TaskRewardKind Kind;
    int Value;  // the percent, the items or crystals given, or the most tokens a roll adds
    int TaskState::*Item = nullptr;
    int TaskState::*ItemGained = nullptr;
    std::string_view Reads = {};  // what a bonus is for
};

const Numbered<TaskReward, 1, 35>& TaskRewards();

// "+5% Alpha output", "3 × 3-minute time skips", "500 crystals".
std::string RewardText(const TaskReward& reward);

}  // namespace orvak
