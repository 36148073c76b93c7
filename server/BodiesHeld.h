#pragma once

// The bytes of request bodies held at once, as they arrive, bounded in all and for each client whatever the number of
// clients. Bodies past a save's size may take three quarters of the room; small ones, a save's among them, may take
// all of it, and share it fairly: at a full room, a small body takes the place of a small body still being read of
// the client that holds most of them, as long as that client would still hold more than this one. An attacker who
// holds small bodies from however many addresses so holds no more than the room, and a player, who holds a save at a
// time, always finds room for it. The bodies cut, until their connections have let go of them, may hold a quarter of
// the room more.
//
// A small body that finds no room, of all or of its client's share, waits for it, holding none: room that comes goes
// to the bodies waiting, those of the client that holds least in small bodies first, and of a client the oldest first.
// Refused at once, a body's client would be back at once with another, and the room's refusals would become a flood of
// new connections; waiting, it costs its connection alone, and its client has nothing to come back for. A connection
// waiting holds what of its body came with its header, and over TLS what the library has read past it, some 30 KiB in
// all: so as many bodies wait as the room holds bodies of 64 KiB, and past them a body is refused late, letting go of
// all it holds and answered only at its deadline, its client kept waiting too. A body cut waits as well, once it has
// let go of what it held, and is told to come back (its bytes are gone) only once room would have come for it with no
// other body waiting, or at its deadline: told at once, its client would be back at once to wait among the others,
// and every save that takes a place would bring another connection.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace orvak::server {

// What the allocator takes for a block of `bytes`: the program's (jemalloc) rounds a block up to its next size, of
// four to each doubling, in steps of 16 bytes up to 128. A small body's room counts what its blocks take, not what they
// ask for: a body of 65,535 bytes, with its reader's padding, asks for 64 KiB and 65 bytes and takes 80 KiB, and the
// room of 128 MiB, counted by what they asked for, held blocks of 153 MiB for such bodies and their buffers (the pages
// of a block's tail are the system's until they are written, but a block freed and taken again has them written).
constexpr std::size_t Allocated(std::size_t bytes) {
    if (bytes <= 16) return bytes <= 8 ? 8 : 16;
    const int log = std::bit_width(bytes - 1) - 1;
    const std::size_t step = log < 6 ? 16 : std::size_t(1) << (log - 2);
    return (bytes + step - 1) / step * step;
}

class BodiesHeld {
public:
    // A body being read. Cut and RoomCame are called with the room's lock held: each must do no more than hand what
    // happened to the body's own strand.
    class Body {
    public:
        // Its place goes to another: it is to let go of what it holds, and then wait (WaitAfterCut).
        virtual void Cut() = 0;
        // It waited, and holds now what it asked for; or, cut, its turn has come, and it is to be told to come back.
        virtual void RoomCame() = 0;

    protected:
        ~Body() = default;
    };

    // `small`: the most a small body may be, of which as many as the room holds may wait.
    BodiesHeld(std::size_t most, std::size_t perClient, std::size_t small)
        : most(most),
          largeMost(most / 4 * 3),
          perClient(perClient),
          waitingMost(std::max<std::size_t>(1, most / small)) {}

    enum class Room {
        Held,
        Waits,    // a small body that holds nothing, told RoomCame once it holds what it asked for
        Late,     // a small body that holds nothing and has no room to wait in: refused, but answered at its deadline
        Cut,      // its place went to another: it lets go of its memory and calls WaitAfterCut
        Refused,  // past a cap, and so for good, having given back all that it held
    };
    // Holds `bytes` in all for the body, from `client`, who has no share of its own when `shared` is false (a proxy
    // that named nobody).
    Room Hold(Body& body, const std::string& client, std::size_t bytes, bool small, bool shared = true);
    // The body has been read whole: it keeps its room until it is released, and is cut no more.
    void Read(Body& body);
    // A body cut has let go of the memory it held: it waits for its turn, as one that finds no room.
    void WaitAfterCut(Body& body);
    // Gives back all that the body holds, and takes it off those waiting.
    void Release(Body& body);

private:
    struct Entry {
        std::string client;
        std::size_t bytes = 0;
        bool small = true;
        bool shared = true;
        bool reading = true;  // and so may be cut for room
        bool cut = false;
        bool refused = false;     // past a cap: it holds nothing, and is held no more
        bool waiting = false;     // for `wanted` bytes of room
        std::size_t wanted = 0;   // waiting, or what it held when it was cut
        std::size_t leaving = 0;  // what it held when it was cut, until it has let go of it
        std::uint64_t since = 0;  // the order in which the bodies began
    };
    struct Client {
        std::size_t bytes = 0, small = 0;
        std::set<std::pair<std::uint64_t, Body*>> cuttable;  // its small bodies being read, the oldest first
        std::set<std::pair<std::uint64_t, Body*>> waiting;   // its bodies waiting for room, but those cut
    };
    // Makes room for `more` bytes of a small body from `client`, who will hold `mine` in small bodies, by cutting
    // others'.
    bool MakeRoom(const std::string& client, std::size_t mine, std::size_t more);
    void Take(Body& body, Entry& mine, std::size_t bytes, bool small);
    void Give(Body& body, Entry& mine);
    void Rank(const std::string& client, std::size_t was, std::size_t is);
    void StartWaiting(Body& body, Entry& mine);
    void StopWaiting(Body& body, Entry& mine);
    // Gives the room there is to the bodies waiting, in their turns.
    void Wake();

    const std::size_t most, largeMost, perClient, waitingMost;
    std::mutex mutex;  // of what follows
    std::size_t held = 0, large = 0;
    std::size_t leaving = 0;  // of bodies cut, until they have let go of it
    std::size_t waiting = 0;  // bodies waiting for room, but those cut
    std::uint64_t begun = 0;
    std::map<Body*, Entry> bodies;
    std::map<std::string, Client> clients;
    std::set<std::pair<std::size_t, std::string>> bySmall;  // the clients by the bytes of their small bodies
    std::set<std::pair<std::size_t, std::string>> waiters;  // the same, of the clients with bodies waiting
    std::set<std::pair<std::uint64_t, Body*>> cutWaiting;   // the bodies cut that wait for their turn, the oldest first
};

}  // namespace orvak::server
