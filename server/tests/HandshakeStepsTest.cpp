// The handshakes' steps that run at once, driven by generated sequences of steps of three ranks that begin, wait and
// end: whatever the sequence, no more than the bound run at once, those waiting run lowest rank first and of a rank
// in the order they came, each as room frees, and no room is lost once all have ended.
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "HandshakeSteps.h"

namespace orvak::server {
namespace {

TEST(HandshakeSteps, GeneratedSequencesKeepTheBoundAndTheOrderAndLoseNoRoom) {
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    for (int run = 0; run < 200; ++run) {
        const std::size_t most = 1 + random() % 4;
        HandshakeSteps steps(most);
        std::vector<int> running;                       // the steps with room
        std::set<std::pair<std::size_t, int>> waiting;  // by rank, and then in the order they came
        std::vector<int> resumed;                       // as the room passed to them
        int next = 0;
        for (int i = 0; i < 100; ++i) {
            if (random() % 2 == 0) {
                const int step = next++;
                const std::size_t rank = random() % 3;
                if (steps.Take()) {
                    running.push_back(step);
                } else if (!steps.Wait([&resumed, step] { resumed.push_back(step); }, rank)) {
                    running.push_back(step);
                } else {
                    waiting.insert({rank, step});
                }
            } else if (!running.empty()) {
                std::size_t at = random() % running.size();
                running.erase(running.begin() + static_cast<long>(at));
                steps.Give();
            }
            for (int step : resumed) {
                ASSERT_FALSE(waiting.empty()) << "seed " << seed;
                ASSERT_EQ(step, waiting.begin()->second) << "seed " << seed;
                waiting.erase(waiting.begin());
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
            for (int step : resumed) running.push_back(step), waiting.erase(waiting.begin());
            resumed.clear();
        }
        ASSERT_TRUE(waiting.empty()) << "seed " << seed;
        for (std::size_t i = 0; i < most; ++i) ASSERT_TRUE(steps.Take()) << "seed " << seed;
        ASSERT_FALSE(steps.Take()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace orvak::server
