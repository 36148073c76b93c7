// The gate of TLS handshakes, driven by generated sequences of connections from a few addresses, one of them far busier
// than the rest, that come, wait, begin and end their handshakes, or go while they wait: never more in progress than
// the bound, none waiting while there is room, each turn to the address with a connection waiting that has fewest at
// the gate, of those as few the one that has begun fewest lately, and of those the one that has waited longest; and a
// handshake in progress cut for it only where its own address has most at the gate, or has as many at the gate and has
// begun most, and more than twice as many.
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
    void OnTurn(std::size_t) override {
        turned = true;
        if (order) order->push_back(from);
    }
    std::vector<std::string>* order = nullptr;
    void OnTurnCut() override { cut = true; }
    std::string from;
    bool turned = false, ended = false, cut = false;
    int began = 0;  // the order in which it began
};

TEST(HandshakeGate, EachTurnGoesToTheAddressWithFewestAtTheGateThenFewestBegunLately) {
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    for (int run = 0; run < 200; ++run) {
        const std::size_t most = 1 + random() % 4;
        // No handshake here has its time: a turn comes as one ends, one at a time.
        HandshakeGate gate(most, std::chrono::hours(1));
        std::vector<std::unique_ptr<Connection>> all;
        std::set<Connection*> waiting, inProgress;
        std::map<std::string, int> begun;
        std::set<std::string> gaveWay;  // the addresses of a handshake cut: here, all within the gate's half-life
        int began = 0;
        auto count = [&](const std::map<std::string, int>& counts, const std::string& from) {
            return counts.contains(from) ? counts.at(from) : 0;
        };
        // An address's connections at the gate, waiting and in progress.
        auto atGate = [&] {
            std::map<std::string, int> counts;
            for (Connection* one : waiting) ++counts[one->from];
            for (Connection* one : inProgress) ++counts[one->from];
            return counts;
        };
        // The next in turn's count of each kind: of the addresses waiting, the fewest at the gate, and of those the
        // fewest begun.
        auto next = [&](const std::map<std::string, int>& begunBefore, const std::map<std::string, int>& gateBefore) {
            std::pair<int, int> first = {INT_MAX, INT_MAX};
            for (Connection* one : waiting)
                first = std::min(first, {count(gateBefore, one->from), count(begunBefore, one->from)});
            return first;
        };
        // Of the addresses in progress with at least `least` at the gate.
        auto mostInProgress = [&](const std::map<std::string, int>& counts, int least = 0) {
            const std::map<std::string, int> gate = atGate();
            int most = -1;
            for (Connection* one : inProgress)
                if (count(gate, one->from) >= least) most = std::max(most, count(counts, one->from));
            return most;
        };
        // What the gate did on the last call. A call may let in several, where cuts change the counts as it goes: each
        // one given a turn, and each cut, is checked against the model as it stood where the call let in one alone.
        auto settle = [&](const std::map<std::string, int>& before) {
            const std::map<std::string, int> gate = atGate();
            std::vector<Connection*> turned, cut;
            for (Connection* one : waiting)
                if (one->turned) turned.push_back(one);
            for (Connection* one : inProgress)
                if (one->cut) cut.push_back(one);
            // One let in may be cut in the same call, as the counts change.
            const auto cutOfTurned = std::count_if(turned.begin(), turned.end(), [](auto* one) { return one->cut; });
            const bool alone = turned.size() == 1 && cutOfTurned == 0;
            for (Connection* one : cut) {
                if (alone) {
                    const int nextAtGate = count(gate, turned[0]->from), nextBegun = count(before, turned[0]->from);
                    const bool crowded = !gaveWay.contains(turned[0]->from)
                                         && count(gate, one->from) == mostInProgress(gate)
                                         && count(gate, one->from) > 2 * nextAtGate + 1;
                    const bool busy = count(gate, one->from) >= nextAtGate
                                      && count(before, one->from) == mostInProgress(before, nextAtGate)
                                      && count(before, one->from) > 2 * nextBegun;
                    ASSERT_TRUE(crowded || busy) << "cut for one that had half as many at the gate, or had begun half "
                                                    "as many, as the address with most; seed "
                                                 << seed;
                }
                for (Connection* other : inProgress) {
                    if (other->from == one->from && !other->cut) {
                        ASSERT_LE(one->began, other->began) << "not its address's oldest; seed " << seed;
                    }
                }
            }
            for (Connection* other : waiting) {
                if (!alone || other->turned || other->from == turned[0]->from) continue;
                const std::pair mine = {count(gate, turned[0]->from), count(before, turned[0]->from)};
                const std::pair theirs = {count(gate, other->from), count(before, other->from)};
                ASSERT_LE(mine, theirs) << "an address that had more at the gate, or as many and had begun more, went "
                                           "first; seed "
                                        << seed;
            }
            for (Connection* one : cut) inProgress.erase(one), gaveWay.insert(one->from);
            for (Connection* one : turned) {
                waiting.erase(one);
                ++begun[one->from];
                if (one->cut) {
                    gaveWay.insert(one->from);
                    continue;
                }
                inProgress.insert(one);
                one->began = began++;
            }
            // Each let in took the room that a handshake left, or one cut for it.
            ASSERT_LE(turned.size(), cut.size() + cutOfTurned + 1) << "seed " << seed;
            ASSERT_LE(inProgress.size(), most) << "seed " << seed;
            if (!waiting.empty()) {
                ASSERT_EQ(inProgress.size(), most) << "one waits while there is room; seed " << seed;
                const std::map<std::string, int> now = atGate();
                const auto [firstAtGate, firstBegun] = next(begun, now);
                // Where the next in turn can't be told from one whose handshake gave way, the count at the gate may
                // cut for neither.
                bool gave = false;
                for (Connection* one : waiting)
                    gave |= gaveWay.contains(one->from) && count(now, one->from) == firstAtGate
                            && count(begun, one->from) == firstBegun;
                ASSERT_TRUE(gave || mostInProgress(now) <= 2 * firstAtGate + 1)
                    << "one waits behind a handshake of an address with more than twice as many at the gate; seed "
                    << seed;
                // Counts fade a little as the run goes on: exactly twice as many and one more may go either way.
                ASSERT_LE(mostInProgress(begun, firstAtGate), 2 * firstBegun + 1)
                    << "one waits behind a handshake of an address with as many at the gate that has begun more than "
                       "twice as many; seed "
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
                // Another may be next in turn now, for whom a handshake gives way.
                gate.Leave(*gone);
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
