// The choice of the connection closed to make room at the cap, over generated sequences of connections from a few
// clients that come, wait, are served and go: never one being served; while enough that have had no answer are held
// (those chosen and still closing among them), never one that has had an answer, and of those that have had none, the
// one held longest by the client that holds most; below that share, the one that has waited longest.
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Places.h"

namespace orvak::server {
namespace {

using Clock = std::chrono::steady_clock;

TEST(Places, TheOneClosedHasDoneLeastForItsPlace) {
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    for (int run = 0; run < 400; ++run) {
        // A share of 1 to 128 that have had no answer, some runs above it and some below.
        const std::int64_t cap = 16 << (run % 8);
        Places<int> places;
        struct Model {
            bool waits = true;
            int answered = 0;
            Clock::time_point came, since;
            std::string client;
        };
        std::map<int, Model> open;
        Clock::time_point now = Clock::now();
        int next = 0;
        for (int step = 0; step < 400; ++step) {
            now += std::chrono::milliseconds(1 + random() % 50);
            const unsigned what = random() % 10;
            if (what < 3 || open.empty()) {
                // A few clients, one of them far heavier than the rest.
                const std::string client = "client " + std::to_string(random() % 2 ? 0 : random() % 6);
                open[next] = {.came = now, .since = now, .client = client};
                places.Came(next++, client, now);
                continue;
            }
            auto one = std::next(open.begin(), random() % open.size());
            if (what < 5) {
                places.Busy(one->first);
                one->second.waits = false;
            } else if (what < 7) {
                const bool answered = random() % 2;
                places.Waits(one->first, answered, now);
                one->second.waits = true;
                one->second.answered += answered;
                one->second.since = now;
            } else if (what < 8 && random() % 4 == 0) {
                // An answer is being written: it may wait again after it, or close.
                places.Answered(one->first);
                one->second.waits = false;
                ++one->second.answered;
            } else if (what < 8) {
                places.Gone(one->first);
                open.erase(one);
            } else {
                std::optional<int> chosen = places.Choose(cap);
                std::size_t unanswered = 0, waiting = 0, waitingFresh = 0;
                std::map<std::string, int> freshFrom;
                for (auto& [id, model] : open) {
                    unanswered += model.answered == 0;
                    waiting += model.waits;
                    waitingFresh += model.waits && model.answered == 0;
                    freshFrom[model.client] += model.waits && model.answered == 0;
                }
                const bool outranked = static_cast<std::int64_t>(unanswered) >= cap / 16;
                ASSERT_EQ(chosen.has_value(), outranked ? waitingFresh > 0 : waiting > 0) << "seed " << seed;
                if (!chosen) continue;
                Model& it = open[*chosen];
                ASSERT_TRUE(it.waits) << "one being served or closing was chosen; seed " << seed;
                auto standing = [](const Model& model) { return model.answered == 0 ? model.came : model.since; };
                for (auto& [id, other] : open) {
                    if (!other.waits || id == *chosen) continue;
                    if (outranked) {
                        ASSERT_EQ(it.answered, 0) << "one that had an answer went first; seed " << seed;
                        if (other.answered > 0) continue;
                        ASSERT_GE(freshFrom[it.client], freshFrom[other.client])
                            << "a client that held fewer went first; seed " << seed;
                        if (other.client == it.client) {
                            ASSERT_LT(it.came, other.came) << "a client's later one went first; seed " << seed;
                        }
                    } else {
                        ASSERT_LE(standing(it), standing(other))
                            << "one that had waited less went first; seed " << seed;
                    }
                }
                it.waits = false;
            }
        }
    }
}

}  // namespace
}  // namespace orvak::server
