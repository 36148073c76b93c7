/*
 * Pins down when StepMemo hands back a figure it already has and when it works it out afresh. That
 * depends on the step it is read in, which RecomputeStep's Begin and End, or a StillSpan, set. The
 * figure counts its own workings-out, so a repeated number means it was kept.
 */
#include <gtest/gtest.h>

#include "core/StepMemo.h"

namespace orvak {
namespace {

TEST(StepMemo, WorksItsFigureOutOnceAStepAndAtEveryReadingOutsideOne) {
    RecomputeStep step;
    StepMemo<int> memo;
    int worked = 0;  // the figure is the number of times it was worked out
    const auto read = [&] { return memo.Get(step, [&] { return ++worked; }); };

    EXPECT_EQ(read(), 1);
    EXPECT_EQ(read(), 2) << "outside the recomputation, what it is made of may have changed";
    step.Begin();
    EXPECT_EQ(read(), 3);
    EXPECT_EQ(read(), 3);
    // Begin without an End in between still moves on to a new step, so the 3 is dropped.
    step.Begin();
    EXPECT_EQ(read(), 4) << "the next step may read what the last one wrote";
    EXPECT_EQ(read(), 4);
    step.End();
    EXPECT_EQ(read(), 5);
    step.Begin();
    EXPECT_EQ(read(), 6) << "a step after the end is a new one, not the last one again";
}

TEST(StepMemo, AStillSpanIsAStepOfItsOwnOrTheOneItRunsIn) {
    RecomputeStep step;
    StepMemo<int> memo;
    int worked = 0;
    const auto read = [&] { return memo.Get(step, [&] { return ++worked; }); };

    {
        const StillSpan reading(step);
        EXPECT_EQ(read(), 1);
        EXPECT_EQ(read(), 1);
        {
            const StillSpan within(step);
            EXPECT_EQ(read(), 1) << "a span within a span reads the same game";
        }
        EXPECT_EQ(read(), 1) << "the inner span ended the outer one";
    }
    EXPECT_EQ(read(), 2) << "after the span, what it kept is worked out again";
    {
        const StillSpan reading(step);
        EXPECT_EQ(read(), 3) << "a new span keeps nothing of the last one";
    }

    step.Begin();
    EXPECT_EQ(read(), 4);
    {
        // The span finds a step under way, so it neither starts one, which would make the reading
        // 5, nor ends it on leaving the scope.
        const StillSpan reading(step);
        EXPECT_EQ(read(), 4) << "within a step, a span goes on with it";
    }
    EXPECT_NE(step.Current(), 0u) << "the span ended the step it ran in";
    EXPECT_EQ(read(), 4);
}

}  // namespace
}  // namespace orvak
