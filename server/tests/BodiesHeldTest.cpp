// The room of bodies held at once, driven by generated sequences of bodies that grow, are read whole, are released
// and are cut, from clients few and many: whatever the sequence, the room and the shares hold, and a player's save
// from a client that holds nothing finds room while others hold more.
#include <algorithm>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "BodiesHeld.h"

namespace orvak::server {
namespace {

using Room = BodiesHeld::Room;

int roomsCome = 0;  // told to any body, since the start

// A body as its connection has it: told of a cut, and of room that came, as its strand would be told.
struct Body : BodiesHeld::Body {
    void Cut() override {
        cut = true;
        came = false;
    }
    // It holds what it waited for from here on; cut, it is to be told to come back.
    void RoomCame() override {
        ++roomsCome;
        waiting = false;
        came = true;
        if (!cut) bytes = wanted;
    }
    std::string client;
    std::size_t bytes = 0, wanted = 0;
    std::optional<std::uint64_t> order;  // in which it was first held
    bool small = true, reading = true, cut = false, refused = false, waiting = false, letGo = false, came = false;
};

TEST(BodiesHeld, GeneratedSequencesKeepTheRoomAndTheSharesAndASaveFindsRoom) {
    // As many may wait as the room holds bodies of `small`: 4, which the sequences reach now and then.
    constexpr std::size_t most = 4 << 20, perClient = 1 << 20, save = 19000, small = most / 4;
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    constexpr int runs = 5;
#else
    constexpr int runs = 50;
#endif
    int waited = 0;
    std::uint64_t holds = 0;  // bodies held so far, in order
    auto hold = [&](BodiesHeld& room, Body& body, std::size_t bytes, bool small) {
        if (!body.order) body.order = holds++;
        return room.Hold(body, body.client, bytes, small);
    };
    for (int run = 0; run < runs; ++run) {
        BodiesHeld room(most, perClient, small);
        const int clients = 1 + int(random() % 300);
        std::vector<std::unique_ptr<Body>> bodies;
        auto release = [&](std::size_t at) {
            room.Release(*bodies[at]);
            bodies.erase(bodies.begin() + long(at));
        };
        auto where = [&](int step) {
            return "seed " + std::to_string(seed) + ", run " + std::to_string(run) + ", step " + std::to_string(step);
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
            const bool holding = !body.cut && !body.refused && !body.waiting;
            if (what < 8 && body.reading && holding) {
                const std::size_t grown = body.bytes + 1 + random() % (body.small ? 16 << 10 : 256 << 10);
                const std::size_t to = body.small ? std::min<std::size_t>(grown, 80 << 10) : grown;
                const bool first = body.bytes == 0;
                const Room got = hold(room, body, to, body.small);
                // Only a small body that holds nothing yet waits; one that holds some is refused past a cap.
                if (got == Room::Waits) {
                    ASSERT_TRUE(body.small && first) << where(step);
                    ++waited;
                    body.waiting = true;
                    body.wanted = to;
                } else if (got == Room::Late) {
                    // Refused only with as many waiting as the room holds small bodies.
                    const auto waiting = std::count_if(bodies.begin(), bodies.end(),
                                                       [](const auto& each) { return each->waiting && !each->cut; });
                    ASSERT_TRUE(body.small && first) << where(step);
                    ASSERT_EQ(std::size_t(waiting), most / small) << where(step);
                    body.refused = true;
                } else if (got == Room::Held)
                    body.bytes = to;
                else if (got == Room::Refused)
                    body.refused = true, body.bytes = 0;
                else
                    ASSERT_TRUE(body.cut) << where(step);
            } else if (what == 8 && body.reading && holding) {
                room.Read(body);
                body.reading = false;
            } else
                for (std::size_t i = 0; i < bodies.size(); ++i)
                    if (bodies[i].get() == &body) release(i);
            // A body cut lets go of its memory on its own strand, sooner or later, and then waits for its turn; told
            // that it has come, it is refused; as one that came to the room it waited for reads on. Here each happens
            // one time in two at each step, and until then neither a cut nor a refused body finds room again, nor
            // does a waiting one take more.
            for (std::size_t i = bodies.size(); i-- > 0;) {
                Body& it = *bodies[i];
                if (it.came && !it.cut) {
                    if (random() % 2) it.came = false;
                    continue;
                }
                if (!it.cut && !it.refused && !it.waiting) continue;
                const Room again = hold(room, it, it.bytes + 1, true);
                ASSERT_EQ(again, it.cut ? Room::Cut : it.refused ? Room::Refused : Room::Waits) << where(step);
                if (it.cut && !it.letGo && random() % 2) {
                    it.letGo = it.waiting = true;
                    it.wanted = it.bytes;
                    room.WaitAfterCut(it);
                } else if ((it.came || it.refused) && random() % 2)
                    release(i);
            }
            // A body waits only while the room can't have the first in turn: of the clients whose share has room
            // for their oldest, the one that holds least in small bodies (those held, not cut); and with none of
            // those, the oldest body cut whose client's share has room for it.
            std::size_t held = 0, large = 0;
            std::map<std::string, std::size_t> from, small;
            for (const auto& each : bodies)
                if (!each->cut) {
                    held += each->bytes;
                    large += each->small ? 0 : each->bytes;
                    from[each->client] += each->bytes;
                    if (each->small) small[each->client] += each->bytes;
                }
            ASSERT_LE(held, most) << where(step);
            ASSERT_LE(large, most / 4 * 3) << where(step);
            for (const auto& [client, bytes] : from) ASSERT_LE(bytes, perClient) << client << ", " << where(step);
            std::map<std::string, const Body*> oldest;
            const Body* oldestCut = nullptr;
            for (const auto& each : bodies) {
                if (!each->waiting) continue;
                if (!each->cut && (!oldest.contains(each->client) || *each->order < *oldest[each->client]->order))
                    oldest[each->client] = each.get();
                if (each->cut && from[each->client] + each->wanted <= perClient
                    && (!oldestCut || *each->order < *oldestCut->order))
                    oldestCut = each.get();
            }
            std::optional<std::pair<std::size_t, std::string>> first;
            for (const auto& [client, body] : oldest)
                if (from[client] + body->wanted <= perClient)
                    first = std::min(first.value_or(std::pair{SIZE_MAX, ""}), std::pair{small[client], client});
            if (first) {
                ASSERT_GT(held + oldest[first->second]->wanted, most) << first->second << " waits; " << where(step);
            } else if (oldestCut) {
                ASSERT_GT(held + oldestCut->wanted, most)
                    << "a body cut of " << oldestCut->client << " waits; " << where(step);
            }
        }
        // The bodies cut, refused and waiting have gone: a save from a client of its own finds room whenever the
        // clients that hold more than it will in small bodies still being read can give it, each down to the save
        // and a body more.
        for (std::size_t i = bodies.size(); i-- > 0;)
            if (bodies[i]->cut || bodies[i]->refused || bodies[i]->waiting) release(i);
        std::map<std::string, std::size_t> reading;
        std::size_t held = 0;
        for (const auto& each : bodies) {
            held += each->bytes;
            if (each->small && each->reading) reading[each->client] += each->bytes;
        }
        std::size_t given = 0;
        for (const auto& [client, bytes] : reading) given += bytes > save + (80 << 10) ? bytes - save - (80 << 10) : 0;
        Body player;
        const Room found = room.Hold(player, "10.1.0.1", save, true);
        if (held + save <= most || given >= held + save - most) {
            EXPECT_EQ(found, Room::Held) << "seed " << seed << ", run " << run << ": " << held << " held, " << given
                                         << " to give";
        }
        room.Release(player);
        for (const auto& each : bodies) room.Release(*each);
    }
    // The sequences reach what they are for.
    EXPECT_GT(waited, runs) << "seed " << seed;
    EXPECT_GT(roomsCome, runs) << "seed " << seed;
}

// Bodies past the room wait, holding none; as room comes it goes to the client that holds least first, and of its
// bodies to the oldest. One cut for a player's save waits too, once it has let go of what it held, and is told that
// its turn has come, holding nothing, only when room would have come for it with no other body waiting.
TEST(BodiesHeld, RoomThatComesGoesToTheClientThatHoldsLeastAndACutWaitsItsTurn) {
    constexpr std::size_t body = 80 << 10;
    const std::string a = "10.0.0.1", b = "10.0.0.2";
    BodiesHeld room(4 * body, 4 * body, body);
    Body a1, a2, b1, b2;
    for (auto [each, client] : {std::pair{&a1, a}, {&a2, a}, {&b1, b}, {&b2, b}})
        ASSERT_EQ(room.Hold(*each, client, body, true), Room::Held);
    // Full, each client holding as much as the other will: their next bodies wait.
    Body waitB1, waitA, waitB2;
    ASSERT_EQ(room.Hold(waitB1, b, body, true), Room::Waits);
    ASSERT_EQ(room.Hold(waitA, a, body, true), Room::Waits);
    ASSERT_EQ(room.Hold(waitB2, b, body, true), Room::Waits);
    // One of a's goes: a, holding less now, has the room, though b's first has waited longer.
    room.Release(a1);
    EXPECT_TRUE(waitA.came);
    EXPECT_FALSE(waitB1.came || waitB2.came);
    // One of b's goes: b's oldest has it.
    room.Release(b1);
    EXPECT_TRUE(waitB1.came);
    EXPECT_FALSE(waitB2.came);
    room.Release(a2);
    EXPECT_TRUE(waitB2.came);

    // a holds one body now, b three. A player's save takes the place of b's oldest, which waits its turn.
    Body save;
    ASSERT_EQ(room.Hold(save, "10.0.0.3", 19000, true), Room::Held);
    ASSERT_TRUE(b2.cut);
    EXPECT_EQ(room.Hold(b2, b, body, true), Room::Cut);
    room.WaitAfterCut(b2);
    EXPECT_FALSE(b2.came) << "no room would have come for it yet";
    // b's next body waits; once the save has been answered, it has the room, before the cut one's turn.
    Body nextB;
    ASSERT_EQ(room.Hold(nextB, b, body, true), Room::Waits);
    room.Release(save);
    EXPECT_TRUE(nextB.came);
    EXPECT_FALSE(b2.came);
    // With none waiting, its turn comes; and it took none: a new body finds the room that it would have had.
    room.Release(waitA);
    EXPECT_TRUE(b2.came) << "its turn came";
    Body nextA;
    EXPECT_EQ(room.Hold(nextA, a, body, true), Room::Held);
    for (Body* each : {&b2, &waitB1, &waitB2, &nextA, &nextB}) room.Release(*each);
}

// As many bodies wait as the room holds bodies of the most a small one may be: past them, one is refused late, and
// once one waiting has its room, another may wait in its place.
TEST(BodiesHeld, PastAsManyWaitingAsTheRoomHoldsABodyIsRefusedLate) {
    constexpr std::size_t body = 64 << 10;
    BodiesHeld room(2 * body, 2 * body, body);
    Body held[2], waiting[2], late, next;
    for (Body& each : held) ASSERT_EQ(room.Hold(each, "10.0.0.1", body, true), Room::Held);
    for (Body& each : waiting) ASSERT_EQ(room.Hold(each, "10.0.0.2", body, true), Room::Waits);
    EXPECT_EQ(room.Hold(late, "10.0.0.3", body, true), Room::Late);
    EXPECT_EQ(room.Hold(late, "10.0.0.3", body, true), Room::Refused) << "and for good";
    room.Release(held[0]);
    EXPECT_TRUE(waiting[0].came);
    EXPECT_EQ(room.Hold(next, "10.0.0.3", body, true), Room::Waits);
    for (Body* each : {&held[1], &waiting[0], &waiting[1], &late, &next}) room.Release(*each);
}

// The sizes a small body's blocks take, worked out from the allocator's classes: 16-byte steps up to 128, then four to
// each doubling. A body of 65,535 bytes asks for 64 KiB and 65 bytes with its padding and null, and takes 80 KiB.
TEST(BodiesHeld, ABodysBlocksCountAsTheAllocatorTakesThem) {
    struct Case {
        std::size_t asked, taken;
    };
    for (Case c : {Case{1, 8}, Case{9, 16}, Case{17, 32}, Case{100, 112}, Case{129, 160}, Case{512, 512},
                   Case{513, 640}, Case{1500, 1536}, Case{16384, 16384}, Case{16385, 20480}, Case{19065, 20480},
                   Case{40000, 40960}, Case{65536, 65536}, Case{65535 + 64 + 1, 81920}, Case{81921, 98304}})
        EXPECT_EQ(Allocated(c.asked), c.taken) << c.asked << " bytes asked for";
}

// Two bodies of one client grow side by side: the one that passes its share is refused and gives back its room at
// once, so that the other finds it, rather than being refused too while the first's refusal is on its way.
TEST(BodiesHeld, ABodyRefusedGivesBackItsRoomAtOnce) {
    constexpr std::size_t perClient = 1 << 20;
    BodiesHeld room(64 << 20, perClient, 64 << 10);
    Body first, second;
    ASSERT_EQ(room.Hold(first, "10.0.0.1", 600000, false), Room::Held);
    ASSERT_EQ(room.Hold(second, "10.0.0.1", 400000, false), Room::Held);
    EXPECT_EQ(room.Hold(first, "10.0.0.1", 700000, false), Room::Refused);
    EXPECT_EQ(room.Hold(second, "10.0.0.1", perClient, false), Room::Held);
    EXPECT_EQ(room.Hold(first, "10.0.0.1", 1, false), Room::Refused);
    room.Release(first);
    room.Release(second);
    Body third;
    EXPECT_EQ(room.Hold(third, "10.0.0.1", perClient, false), Room::Held);
    room.Release(third);
}

}  // namespace
}  // namespace orvak::server
