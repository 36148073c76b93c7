/*
 * Checks how a routine waits on a Reply and what its Answer can still do. The Answer is taken from
 * the Reply before the Reply moves into a routine, and the test calls it later as the outside
 * party would. Calling it resumes nothing by itself; the next frame does. Results land in
 * optionals that stay empty until the routine goes on.
 */
#include <gtest/gtest.h>

#include "engine/Reply.h"
#include "harness/TestScene.h"

namespace orvak {
namespace {

// Waits for its answer, inside another routine, and counts the frames that pass meanwhile.
Routine Ask(Reply<int> reply, std::optional<Result<int>>& got) {
    got = co_await std::move(reply);
}

Routine AskInside(Reply<int> reply, std::optional<Result<int>>& got, int& after) {
    co_await Ask(std::move(reply), got);
    ++after;
    co_await NextFrame();
    ++after;
}

TEST(Reply, ParksItsRoutineUntilTheAnswerAndResumesItOnTheNextFrame) {
    TestScene ui;
    Component owner(ui.scene);
    Reply<int> reply;
    const Reply<int>::Answer answer = reply.Answerer();
    std::optional<Result<int>> got;
    int after = 0;
    owner.Run(AskInside(std::move(reply), got, after));
    ui.Run(60s);
    EXPECT_FALSE(got) << "a parked routine waits however long it takes";

    answer(7);
    EXPECT_FALSE(got) << "the answer only makes it due";
    ui.Frame();
    ASSERT_TRUE(got && *got);
    EXPECT_EQ(**got, 7);
    // The frame that delivers 7 ends Ask and runs straight on into AskInside as far as NextFrame,
    // so after is 1 here and 2 one frame later.
    EXPECT_EQ(after, 1);
    ui.Frame();
    EXPECT_EQ(after, 2) << "and afterwards it waits as ever";

    answer(8);  // a second answer changes nothing
    EXPECT_EQ(**got, 7);
}

TEST(Reply, AnsweredBeforeItIsAwaitedGoesOnAtOnce) {
    TestScene ui;
    Component owner(ui.scene);
    std::optional<Result<int>> got, failed;
    owner.Run(Ask(Reply<int>(5), got));
    owner.Run(Ask(Reply<int>(Error{"no line"}), failed));
    // No frame has been stepped, so both were filled inside Run.
    ASSERT_TRUE(got && failed);
    EXPECT_EQ(**got, 5);
    EXPECT_EQ(failed->Failure().Message, "no line");
}

TEST(Reply, AnAnswerAfterItsRoutineIsGoneGoesNowhere) {
    TestScene ui;
    std::optional<Result<int>> got;
    std::optional<Reply<int>::Answer> answer;
    {
        Component owner(ui.scene);
        Reply<int> reply;
        answer = reply.Answerer();
        // The owner ends at the brace with its routine still parked, while got and answer outlive
        // it, so a late write would show.
        owner.Run(Ask(std::move(reply), got));
        ui.Frame();
    }
    ui.Frame();
    (*answer)(3);
    ui.Run(1s);
    EXPECT_FALSE(got);

    Component other(ui.scene);
    Reply<int> stopped;
    answer = stopped.Answerer();
    // Here the owner lives on and the handle alone ends the routine.
    other.Run(Ask(std::move(stopped), got)).Stop();
    (*answer)(4);
    ui.Run(1s);
    EXPECT_FALSE(got);
}

}  // namespace
}  // namespace orvak
