#pragma once

#include "core/Family.h"

namespace orvak {

struct TaskTuning {
    double TaskTimer = 360;  // seconds between tasks
    // The draw's weights of memory cards, tile order, data input and the quiz.
    int TaskOdds_MC = 100, TaskOdds_EP = 100, TaskOdds_ID = 100, TaskOdds_QS = 100;
    // The reward roll's points, out of 0 to 100, for the 3-, 5- and 12-minute items.
    int Skip3odds = 50, Skip5odds = 35, Skip12odds = 15;
    int SmallTaskTickets = 3, BigTaskTickets = 35, HugeTaskTickets = 100;
    Numbered<int, 1, 35> RewardGoal{};  // tasks completed, each milestone's
};

}  // namespace orvak
