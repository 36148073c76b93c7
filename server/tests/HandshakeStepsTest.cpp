// The handshakes' steps that run at once, driven by generated sequences of steps that begin, wait and end: whatever
// the sequence, no more than the bound run at once, those waiting run in the order they came, each as room frees, and
// no room is lost once all have ended.
#include <deque>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "HandshakeSteps.h"

namespace orvak::server {
namespace {

TEST(HandshakeSteps, GeneratedSequencesKeepTheBoundAndLoseNoRoom) {
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    for (int run = 0; run < 200; ++run) {
        const std::size_t most = 1 + random() % 4;
        HandshakeSteps steps(most);
        std::vector<int> running;  // the steps with room
        std::deque<int> waiting;   // in the order they came
        std::vector<int> resumed;  // as the room passed to them
        int next = 0;
        for (int i = 0; i < 100; ++i) {
            if (random() % 2 == 0) {
                const int step = next++;
                if (steps.Take()) {
                    running.push_back(step);
                } else if (!steps.Wait([&resumed, step] { resumed.push_back(step); })) {
                    running.push_back(step);
                } else {
                    waiting.push_back(step);
                }
            } else if (!running.empty()) {
                std::size_t at = random() % running.size();
                running.erase(running.begin() + static_cast<long>(at));
                steps.Give();
            }
            for (int step : resumed) {
                ASSERT_FALSE(waiting.empty()) << "seed " << seed;
                ASSERT_EQ(step, waiting.front()) << "seed " << seed;
                waiting.pop_front();
                running.push_back(step);
            }
            resumed.clear();
            ASSERT_LE(running.size(), most) << "seed " << seed;
            // Room is left waiting only while none is free.
            ASSERT_TRUE(waiting.empty() || running.size() == most) << "seed " << seed;
        }
        while (!running.empty()) {
            running.pop_back();
            steps.Give();
            for (int step : resumed) running.push_back(step), waiting.pop_front();
            resumed.clear();
        }
        ASSERT_TRUE(waiting.empty()) << "seed " << seed;
        for (std::size_t i = 0; i < most; ++i) ASSERT_TRUE(steps.Take()) << "seed " << seed;
        ASSERT_FALSE(steps.Take()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace orvak::server
