/*
 * Checks how a value against its goal, or a level, becomes a bar's fill from 0 to 1, in doubles
 * and in BD.
 */
#include <gtest/gtest.h>

#include "core/ProgressFill.h"

namespace orvak {
namespace {

TEST(ProgressFill, HidesSliversAndStopsAtFull) {
    const struct {
        double value, goal;
        float fill;
    } cases[] = {{0.0009, 1, 0}, {-3, 1, 0}, {1, 4, 0.25f}, {30, 1, 1}, {0, 0, 0}};
    for (const auto& [value, goal, fill] : cases) {
        EXPECT_EQ(FillProgressBar(value, goal), fill);
        EXPECT_EQ(FillProgressBar(BD(value), BD(goal)), fill);
        EXPECT_EQ(BDFill(value, goal), fill);
    }
    // 1e500 of 1e503 is a ratio of 0.001, and there the two part: FillProgressBar still hides it,
    // BDFill shows it.
    EXPECT_EQ(FillProgressBar(BD(1, 500), BD(1, 503)), 0);
    EXPECT_EQ(BDFill({1, 500}, {1, 503}), 0.001f);
    EXPECT_EQ(BDFill({1, 500}, 1), 1);
}

TEST(ProgressFill, ALevelBarIsFullAtEveryHundred) {
    const std::pair<int, float> cases[] = {{0, 0}, {100, 1}, {101, 0.01f}, {150, 0.5f}, {200, 1}};
    for (const auto& [level, fill] : cases) EXPECT_EQ(FillLevelBar(level), fill) << level;
}

}  // namespace
}  // namespace orvak
