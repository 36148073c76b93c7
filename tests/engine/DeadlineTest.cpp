/*
 * Checks when a Deadline falls due, how it repeats and how a single wait is restarted or
 * postponed. The tests pass the times in themselves, so no clock is involved. Each table case runs
 * its calls in order on a fresh Deadline, then compares every answer and the next due time.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Deadline.h"

namespace orvak {
namespace {

// KeepingTheBeat is tested through Passes, which fires on the exact moment and counts on from the
// old deadline. Afresh is tested through Exceeded, which fires only past the moment and counts
// from now.
enum class Repeat { KeepingTheBeat, Afresh };

struct Call {
    Seconds Now, Period;
};

struct Case {
    const char* Story;
    Repeat Way;
    Seconds First;
    std::vector<Call> Calls;
    std::vector<bool> Fired;
    Seconds NextDue;
};

TEST(Deadline, FallsDueAndRepeatsAsEachWayPromises) {
    // With a deadline of 1s and calls at 3.5s, Passes fires and moves to 2s, fires again and moves
    // to 3s, fires at 3.6s and moves to 4s. Exceeded moves straight from 1s to 4.5s.
    const std::vector<Case> cases{
        {"not before its moment", Repeat::KeepingTheBeat, 1s, {{0.99s, 1s}}, {false}, 1s},
        {"on its very moment", Repeat::KeepingTheBeat, 1s, {{1s, 1s}}, {true}, 2s},
        {"the lateness of a frame is carried", Repeat::KeepingTheBeat, 1s, {{1.5s, 1s}, {2s, 1s}}, {true, true}, 3s},
        {"a late frame runs once and the next frames make up the rest",
         Repeat::KeepingTheBeat,
         1s,
         {{3.5s, 1s}, {3.5s, 1s}, {3.6s, 1s}, {3.7s, 1s}},
         {true, true, true, false},
         4s},
        {"a new period counts from the next deadline on",
         Repeat::KeepingTheBeat,
         1s,
         {{1s, 0.5s}, {1.5s, 0.25s}, {1.6s, 0.25s}, {1.75s, 0.25s}},
         {true, true, false, true},
         2s},
        {"not on its very moment", Repeat::Afresh, 1s, {{1s, 1s}}, {false}, 1s},
        {"just past its moment", Repeat::Afresh, 1s, {{1.25s, 1s}}, {true}, 2.25s},
        {"a late frame runs once and what it missed is forgotten",
         Repeat::Afresh,
         1s,
         {{3.5s, 1s}, {3.5s, 1s}, {4.5s, 1s}, {4.75s, 1s}},
         {true, false, false, true},
         5.75s},
    };
    for (const Case& c : cases) {
        Deadline deadline{c.First};
        std::vector<bool> fired;
        for (const Call& call : c.Calls) {
            fired.push_back(c.Way == Repeat::KeepingTheBeat ? deadline.Passes(call.Now, call.Period)
                                                            : deadline.Exceeded(call.Now, call.Period));
        }
        EXPECT_EQ(fired, c.Fired) << c.Story;
        EXPECT_EQ(deadline.At(), c.NextDue) << c.Story;
    }
}

TEST(Deadline, AWaitCanBeStartedAgainOrHeldUp) {
    Deadline wait;
    EXPECT_TRUE(wait.HasPassed(0s)) << "one never started is over";

    wait.Restart(10s, 5s);
    EXPECT_FALSE(wait.HasPassed(14.5s));
    EXPECT_TRUE(wait.HasPassed(15s));

    // Having passed doesn't use the wait up: the delay is added to the old end, 15s + 2s = 17s.
    wait.Postpone(2s);
    EXPECT_FALSE(wait.HasPassed(16.5s));
    EXPECT_TRUE(wait.HasPassed(17s));
}

}  // namespace
}  // namespace orvak
