// The gate of TLS handshakes, driven by generated sequences of connections from a few addresses, one of them far busier
// than the rest, that come, wait, begin and end their handshakes, or go while they wait: never more in progress than
// the bound, none waiting while there is room, each turn to the address with a connection waiting that has begun
// fewest lately, of those as few the one that has waited longest, and a handshake in progress cut for it only where
// its own address has begun most and more than twice as many.
#include <climits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "HandshakeGate.h"

namespace orvak::server {
namespace {

struct Connection : HandshakeGate::Waiter {
    void OnTurn() override {
        turned = true;
        if (order) order->push_back(from);
    }
    std::vector<std::string>* order = nullptr;
    void OnTurnCut() override { cut = true; }
    std::string from;
    bool turned = false, ended = false, cut = false;
    int began = 0;  // the order in which it began
};

TEST(HandshakeGate, EachTurnGoesToTheAddressThatHasBegunFewestLately) {
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    for (int run = 0; run < 200; ++run) {
        const std::size_t most = 1 + random() % 4;
        // No handshake here has its time: a turn comes as one ends, one at a time.
        HandshakeGate gate(most, std::chrono::hours(1));
        std::vector<std::unique_ptr<Connection>> all;
        std::set<Connection*> waiting, inProgress;
        std::map<std::string, int> begun;
        int began = 0;
        auto count = [&](const std::map<std::string, int>& counts, const std::string& from) {
            return counts.contains(from) ? counts.at(from) : 0;
        };
        // The fewest begun of the addresses waiting, and the most of those in progress.
        auto fewestWaiting = [&](const std::map<std::string, int>& counts) {
            int fewest = INT_MAX;
            for (Connection* one : waiting) fewest = std::min(fewest, count(counts, one->from));
            return fewest;
        };
        auto mostInProgress = [&](const std::map<std::string, int>& counts) {
            int most = -1;
            for (Connection* one : inProgress) most = std::max(most, count(counts, one->from));
            return most;
        };
        // What the gate did on the last call: each one given a turn, or cut, is checked against the model as it stood.
        auto settle = [&](const std::map<std::string, int>& before) {
            for (Connection* one : std::set<Connection*>(inProgress)) {
                if (!one->cut) continue;
                const int theirs = count(before, one->from);
                ASSERT_EQ(theirs, mostInProgress(before)) << "not the address that had begun most; seed " << seed;
                ASSERT_GT(theirs, 2 * fewestWaiting(before))
                    << "cut for one that had begun half as many; seed " << seed;
                for (Connection* other : inProgress) {
                    if (other->from == one->from) {
                        ASSERT_LE(one->began, other->began) << "not its address's oldest; seed " << seed;
                    }
                }
                inProgress.erase(one);
            }
            std::vector<Connection*> turned;
            for (Connection* one : std::set<Connection*>(waiting))
                if (one->turned) turned.push_back(one);
            for (Connection* one : turned) {
                for (Connection* other : waiting) {
                    if (other->turned || other->from == one->from) continue;
                    const int mine = before.contains(one->from) ? before.at(one->from) : 0;
                    const int theirs = before.contains(other->from) ? before.at(other->from) : 0;
                    ASSERT_LE(mine, theirs) << "an address that had begun more went first; seed " << seed;
                }
            }
            for (Connection* one : turned) {
                waiting.erase(one);
                inProgress.insert(one);
                one->began = began++;
                ++begun[one->from];
            }
            ASSERT_LE(turned.size(), 1u) << "seed " << seed;
            ASSERT_LE(inProgress.size(), most) << "seed " << seed;
            if (!waiting.empty()) {
                ASSERT_EQ(inProgress.size(), most) << "one waits while there is room; seed " << seed;
                // Counts fade a little as the run goes on: exactly twice as many and one more may go either way.
                ASSERT_LE(mostInProgress(begun), 2 * fewestWaiting(begun) + 1)
                    << "one waits behind a handshake of an address that has begun more than twice as many; seed "
                    << seed;
            }
        };
        for (int step = 0; step < 300; ++step) {
            const unsigned what = random() % 10;
            const auto before = begun;
            // A handshake in progress begins or ends a wait on its client: here, none has waited its time, and the
            // turns and the cuts by count are as they were.
            if (what == 9 && !inProgress.empty() && random() % 2) {
                Connection* one = *std::next(inProgress.begin(), random() % inProgress.size());
                gate.WaitsOnClient(*one, random() % 2);
                settle(before);
                continue;
            }
            if (what < 5) {
                auto one = std::make_unique<Connection>();
                one->from = "10.0.0." + std::to_string(random() % 2 ? 1 : 2 + random() % 5);
                waiting.insert(one.get());
                gate.Enter(*one, one->from);
                all.push_back(std::move(one));
            } else if (what < 8 && !inProgress.empty()) {
                Connection* done = *std::next(inProgress.begin(), random() % inProgress.size());
                inProgress.erase(done);
                gate.Leave(*done);
            } else if (!waiting.empty()) {
                Connection* gone = *std::next(waiting.begin(), random() % waiting.size());
                waiting.erase(gone);
                gate.Leave(*gone);
                continue;
            }
            settle(before);
        }
        for (auto& one : all) gate.Leave(*one);
    }
}

// One at a time: the busy address's second waits behind the addresses that have begun none, which go in the order they
// came, and comes before its third.
TEST(HandshakeGate, OfAddressesThatHaveBegunAsFewTheOneThatWaitedLongestGoesFirst) {
    HandshakeGate gate(1, std::chrono::hours(1));
    std::vector<std::string> order;
    std::vector<std::unique_ptr<Connection>> all;
    for (const char* from : {"busy", "busy", "first", "busy", "second"}) {
        all.push_back(std::make_unique<Connection>());
        all.back()->from = from;
        all.back()->order = &order;
        gate.Enter(*all.back(), from);
    }
    // Each handshake ends in turn, and the next begins.
    for (std::size_t ended = 0; ended < all.size(); ++ended)
        for (auto& one : all)
            if (one->turned && !one->ended) {
                one->ended = true;
                gate.Leave(*one);
                break;
            }
    EXPECT_EQ(order, (std::vector<std::string>{"busy", "first", "second", "busy", "busy"}));
}

// Room for one: a handshake that the server's own threads keep for longer than the gate's time, as a flood's load
// would, isn't cut for the next in turn; one whose client keeps it waiting that long in all, over two waits, is, as it
// waits.
TEST(HandshakeGate, AHandshakeGivesWayForTheTimeItsClientKeepsItWaitingAlone) {
    using Clock = HandshakeGate::Clock;
    constexpr auto fair = std::chrono::milliseconds(100), half = fair / 2 + std::chrono::milliseconds(5);
    HandshakeGate gate(1, fair);
    std::vector<std::unique_ptr<Connection>> all;
    auto enter = [&](const std::string& from) {
        all.push_back(std::make_unique<Connection>());
        all.back()->from = from;
        gate.Enter(*all.back(), from);
        return all.back().get();
    };
    Connection* first = enter("10.0.0.1");
    ASSERT_TRUE(first->turned);
    std::this_thread::sleep_for(2 * fair);
    Connection* next = enter("10.0.0.2");
    EXPECT_FALSE(first->cut) << "cut for the server's own time";
    EXPECT_FALSE(next->turned);
    // The first wait is timed from outside the gate's calls, so at least as long as the gate measures it; then the
    // server's time again, and a call that looks at the handshakes.
    const auto began = Clock::now();
    gate.WaitsOnClient(*first, true);
    std::this_thread::sleep_for(half);
    gate.WaitsOnClient(*first, false);
    const auto waited = Clock::now() - began;
    std::this_thread::sleep_for(2 * fair);
    enter("10.0.0.3");
    if (waited < fair) {
        EXPECT_FALSE(first->cut) << "cut after its client had kept it waiting half the time";
    }
    EXPECT_FALSE(next->turned);
    gate.WaitsOnClient(*first, true);
    std::this_thread::sleep_for(half);
    enter("10.0.0.4");
    EXPECT_TRUE(first->cut) << "not cut once its client had kept it waiting its time in all";
    EXPECT_TRUE(next->turned) << "the cut's room not given to the one that had waited longest";
    gate.WaitsOnClient(*first, false);
    for (auto& one : all) gate.Leave(*one);
}

}  // namespace
}  // namespace orvak::server
