#include "tuning/Tasks.h"

namespace orvak::tuning {

// A task is worth two towards the goals, and at most ten come an hour: the first goal falls in the first hour of tasks,
// the last near a thousand tasks, in the late game.
TaskTuning Tasks() {
    return {.RewardGoal = {{10,  20,  30,   40,   50,   60,   80,   100,  120,  140,  160, 190,
                            220, 250, 280,  320,  360,  400,  450,  500,  560,  620,  680, 750,
                            820, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1650, 1800, 2000}}};
}

}  // namespace orvak::tuning
