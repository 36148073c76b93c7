// The choice of the connection closed to make room at the cap, over generated sequences of connections that come,
// wait, are served and go: never one being served, never one that has had an answer while enough that have had none
// wait, and a new one only after every one that came before it.
#include <random>

#include <gtest/gtest.h>

#include "Places.h"

namespace orvak::server {
namespace {

using Clock = std::chrono::steady_clock;

TEST(Places, TheOneClosedHasDoneLeastForItsPlace) {
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    constexpr std::int64_t cap = 64;  // a share of 4 that have had no answer
    for (int run = 0; run < 200; ++run) {
        Places<int> places;
        struct Model {
            bool waits = true;
            int answered = 0;
            Clock::time_point came, since;
        };
        std::map<int, Model> open;
        Clock::time_point now = Clock::now();
        int next = 0;
        for (int step = 0; step < 400; ++step) {
            now += std::chrono::milliseconds(1 + random() % 50);
            const unsigned what = random() % 10;
            if (what < 3 || open.empty()) {
                open[next] = {.came = now, .since = now};
                places.Came(next++, now);
                continue;
            }
            auto one = std::next(open.begin(), random() % open.size());
            if (what < 5) {
                places.Busy(one->first);
                one->second.waits = false;
            } else if (what < 7) {
                const bool answered = random() % 2;
                places.Waits(one->first, answered, now);
                one->second = {true, one->second.answered + answered, one->second.came, now};
            } else if (what < 8) {
                places.Gone(one->first);
                open.erase(one);
            } else {
                std::optional<int> chosen = places.Choose(cap);
                std::size_t fresh = 0, waiting = 0;
                for (auto& [id, model] : open) {
                    waiting += model.waits;
                    fresh += model.waits && model.answered == 0;
                }
                ASSERT_EQ(chosen.has_value(), waiting > 0) << "seed " << seed;
                if (!chosen) continue;
                Model& it = open[*chosen];
                ASSERT_TRUE(it.waits) << "one being served was chosen; seed " << seed;
                auto standing = [](const Model& model) { return model.answered == 0 ? model.came : model.since; };
                for (auto& [id, other] : open) {
                    if (!other.waits || id == *chosen) continue;
                    if (fresh >= cap / 16)
                        ASSERT_TRUE(it.answered == 0 && (other.answered > 0 || other.came > it.came))
                            << "one that had done more, or came later, went first; seed " << seed;
                    else
                        ASSERT_LE(standing(it), standing(other))
                            << "one that had waited less went first; seed " << seed;
                }
                it.waits = false;
            }
        }
    }
}

}  // namespace
}  // namespace orvak::server
