// The room of bodies held at once, driven by generated sequences of bodies that grow, are read whole, are released
// and are cut, from clients few and many: whatever the sequence, the room and the shares hold, and a player's save
// from a client that holds nothing finds room while others hold more.
#include <random>

#include <gtest/gtest.h>

#include "BodiesHeld.h"

namespace orvak::server {
namespace {

struct Body : BodiesHeld::Body {
    void Cut() override { cut = true; }
    std::string client;
    std::size_t bytes = 0;
    bool small = true, reading = true, cut = false, refused = false;
};

TEST(BodiesHeld, GeneratedSequencesKeepTheRoomAndTheSharesAndASaveFindsRoom) {
    constexpr std::size_t most = 4 << 20, perClient = 1 << 20, save = 19000;
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    constexpr int runs = 5;
#else
    constexpr int runs = 50;
#endif
    for (int run = 0; run < runs; ++run) {
        BodiesHeld room(most, perClient);
        const int clients = 1 + int(random() % 300);
        std::vector<std::unique_ptr<Body>> bodies;
        auto release = [&](std::size_t at) {
            room.Release(*bodies[at]);
            bodies.erase(bodies.begin() + long(at));
        };
        for (int step = 0; step < 3000; ++step) {
            const unsigned what = random() % 10;
            if (what < 4 || bodies.empty()) {
                auto body = std::make_unique<Body>();
                body->client = "10.0." + std::to_string(random() % clients);
                body->small = random() % 4 != 0;
                bodies.push_back(std::move(body));
            }
            Body& body = *bodies[random() % bodies.size()];
            const bool holding = !body.cut && !body.refused;
            if (what < 8 && body.reading && holding) {
                const std::size_t grown = body.bytes + 1 + random() % (body.small ? 16 << 10 : 256 << 10);
                const std::size_t to = body.small ? std::min<std::size_t>(grown, 80 << 10) : grown;
                // A body refused holds nothing from then on.
                body.refused = !room.Hold(body, body.client, to, body.small);
                body.bytes = body.refused ? 0 : to;
            } else if (what == 8 && body.reading && holding) {
                room.Read(body);
                body.reading = false;
            } else
                for (std::size_t i = 0; i < bodies.size(); ++i)
                    if (bodies[i].get() == &body) release(i);
            // A body cut is refused on its own strand, sooner or later: here, one time in two at each step. Until
            // then, neither it nor one refused finds room again.
            for (std::size_t i = bodies.size(); i-- > 0;) {
                if (!bodies[i]->cut && !bodies[i]->refused) continue;
                ASSERT_FALSE(room.Hold(*bodies[i], bodies[i]->client, 1, true)) << "seed " << seed << ", run " << run;
                if (random() % 2) release(i);
            }

            std::size_t held = 0, large = 0;
            std::map<std::string, std::size_t> from;
            for (const auto& each : bodies)
                if (!each->cut) {
                    held += each->bytes;
                    large += each->small ? 0 : each->bytes;
                    from[each->client] += each->bytes;
                }
            ASSERT_LE(held, most) << "seed " << seed << ", run " << run << ", step " << step;
            ASSERT_LE(large, most / 4 * 3) << "seed " << seed << ", run " << run << ", step " << step;
            for (const auto& [client, bytes] : from)
                ASSERT_LE(bytes, perClient) << client << ", seed " << seed << ", run " << run << ", step " << step;
        }
        // The bodies cut have gone: a save from a client of its own finds room whenever the clients that hold more
        // than it will in small bodies still being read can give it, each down to the save and a body more.
        for (std::size_t i = bodies.size(); i-- > 0;)
            if (bodies[i]->cut || bodies[i]->refused) release(i);
        std::map<std::string, std::size_t> reading;
        std::size_t held = 0;
        for (const auto& each : bodies) {
            held += each->bytes;
            if (each->small && each->reading) reading[each->client] += each->bytes;
        }
        std::size_t given = 0;
        for (const auto& [client, bytes] : reading) given += bytes > save + (80 << 10) ? bytes - save - (80 << 10) : 0;
        Body player;
        const bool found = room.Hold(player, "10.1.0.1", save, true);
        if (held + save <= most || given >= held + save - most) {
            EXPECT_TRUE(found) << "seed " << seed << ", run " << run << ": " << held << " held, " << given
                               << " to give";
        }
        room.Release(player);
        for (const auto& each : bodies) room.Release(*each);
    }
}

// Two bodies of one client grow side by side: the one that passes its share is refused and gives back its room at
// once, so that the other finds it, rather than being refused too while the first's refusal is on its way.
TEST(BodiesHeld, ABodyRefusedGivesBackItsRoomAtOnce) {
    constexpr std::size_t perClient = 1 << 20;
    BodiesHeld room(64 << 20, perClient);
    Body first, second;
    ASSERT_TRUE(room.Hold(first, "10.0.0.1", 600000, false));
    ASSERT_TRUE(room.Hold(second, "10.0.0.1", 400000, false));
    EXPECT_FALSE(room.Hold(first, "10.0.0.1", 700000, false));
    EXPECT_TRUE(room.Hold(second, "10.0.0.1", perClient, false));
    EXPECT_FALSE(room.Hold(first, "10.0.0.1", 1, false));
    room.Release(first);
    room.Release(second);
    Body third;
    EXPECT_TRUE(room.Hold(third, "10.0.0.1", perClient, false));
    room.Release(third);
}

}  // namespace
}  // namespace orvak::server
