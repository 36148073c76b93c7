/*
 * Lists the 35 milestones for tasks done and puts each into words. The small helpers build rows of
 * the common kinds; TaskRewards hands out the one table, which AwardTR pays from and RewardText
 * describes. A milestone is known elsewhere by its place alone, so the order of the rows is part
 * of the data.
 */
#include "tasks/TaskRewardTable.h"

#include <fmt/format.h>

namespace orvak {
namespace {

using S = TaskState;

// Holds a number and a label but applies nothing: the percent counts once TRBonus finds the
// milestone claimed.
constexpr TaskReward Percent(int percent, std::string_view reads) {
    return {.Kind = TaskRewardKind::Bonus, .Value = percent, .Reads = reads};
}
// The two member pointers let AwardTR add to the stock and to the all-time counter without knowing
// which skip it is.
constexpr TaskReward Skip3(int count) {
    return {.Kind = TaskRewardKind::Items,
            .Value = count,
            .Item = &S::TimeSkip03,
            .ItemGained = &S::Total03TimeSkipsGained};
}
constexpr TaskReward Skip5(int count) {
    return {.Kind = TaskRewardKind::Items,
            .Value = count,
            .Item = &S::TimeSkip05,
            .ItemGained = &S::Total05TimeSkipsGained};
}
constexpr TaskReward Skip12(int count) {
    return {.Kind = TaskRewardKind::Items,
            .Value = count,
            .Item = &S::TimeSkip12,
            .ItemGained = &S::Total12TimeSkipsGained};
}
constexpr TaskReward Tokens(int most) {
    return {.Kind = TaskRewardKind::TokenRoll, .Value = most};
}

}  // namespace

const Numbered<TaskReward, 1, 35>& TaskRewards() {
    // Built at the first call and kept, so the reference stays good. A row's place is the index of
    // its claimed flag in mm.TR: a row put in the middle would hand old claims to other rewards.
    // Rows 31 to 34 and row 35 are also named by number in other code.
    static const Numbered<TaskReward, 1, 35> rewards{{
        Percent(5, "Alpha output"),
        Percent(10, "energy price"),
        Skip3(3),
        Percent(25, "energy price"),
        Percent(25, "Beta output"),
        Percent(25, "Data Cube gain"),
        Skip5(7),
        Percent(100, "Ceti output"),
        Percent(25, "energy price"),
        Skip12(6),
        Percent(100, "Delta output"),
        Percent(150, "archeologists a level"),
        Skip3(13),
        Percent(100, "Epsilon output"),
        Percent(100, "scientists a level"),
        Percent(50, "artifact market bonus"),
        Percent(100, "Beta output"),
        Skip5(18),
        Percent(5, "Singularity Cubes"),
        Percent(100, "Fenix output"),
        Skip12(21),
        Percent(25, "energy price"),
        Percent(100, "outposts a level"),
        Skip3(48),
        {.Kind = TaskRewardKind::Crystals, .Value = 500},
        Percent(100, "Beta output"),
        Skip5(50),
        Percent(100, "G-Point base"),
        Percent(50, "Singularity Cubes"),
        Skip12(60),
        Tokens(2),
        Tokens(2),
        Tokens(2),
        Tokens(3),
        {.Kind = TaskRewardKind::Timer, .Value = 10},
    }};
    return rewards;
}

std::string RewardText(const TaskReward& reward) {
    switch (reward.Kind) {
        case TaskRewardKind::Bonus: return fmt::format("+{}% {}", reward.Value, reward.Reads);
        case TaskRewardKind::Items: {
            // The pointer tells the length, and whatever is neither the 3- nor the 5-minute skip
            // reads as 12, so another length would need its own case. Row 7 comes out as "7 ×
            // 5-minute time skips".
            const int minutes = reward.Item == &S::TimeSkip03 ? 3 : reward.Item == &S::TimeSkip05 ? 5 : 12;
            return fmt::format("{} × {}-minute time skips", reward.Value, minutes);
        }
        case TaskRewardKind::Crystals: return fmt::format("{} crystals", reward.Value);
        case TaskRewardKind::TokenRoll: return fmt::format("0 to {} tokens a task", reward.Value);
        case TaskRewardKind::Timer: return fmt::format("Tasks come {}% sooner", reward.Value);
    }
    // Reached only by a kind that has no case above.
    return {};
}

}  // namespace orvak
