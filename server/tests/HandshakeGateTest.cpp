// The gate of TLS handshakes, driven by generated sequences of connections from a few addresses, one of them far busier
// than the rest, that come, wait, begin and end their handshakes, or go while they wait: never more in progress than
// the bound, none waiting while there is room, and each turn to the address with a connection waiting that has begun
// fewest lately, of those as few the one that has waited longest.
#include <map>
#include <random>
#include <set>
#include <string>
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
    void OnTurnCut() override { ADD_FAILURE() << "a handshake was cut before its time"; }
    std::string from;
    bool turned = false, ended = false;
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
        // What the gate did on the last call: each one given a turn is checked against the model as it stood.
        auto settle = [&](const std::map<std::string, int>& before) {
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
                ++begun[one->from];
            }
            ASSERT_LE(turned.size(), 1u) << "seed " << seed;
            ASSERT_LE(inProgress.size(), most) << "seed " << seed;
            if (!waiting.empty()) {
                ASSERT_EQ(inProgress.size(), most) << "one waits while there is room; seed " << seed;
            }
        };
        for (int step = 0; step < 300; ++step) {
            const unsigned what = random() % 10;
            const auto before = begun;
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

}  // namespace
}  // namespace orvak::server
