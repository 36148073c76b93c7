#pragma once

// The bytes of request bodies held at once, as they arrive, bounded in all and for each client whatever the number of
// clients. Bodies past a save's size may take three quarters of the room; small ones, a save's among them, may take
// all of it, and share it fairly: at a full room, a small body takes the place of a small body still being read of
// the client that holds most of them, as long as that client would still hold more than this one. An attacker who
// holds small bodies from however many addresses so holds no more than the room, and a player, who holds a save at a
// time, always finds room for it. The bodies cut, until their connections have let go of them, may hold a quarter of
// the room more.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace orvak::server {

class BodiesHeld {
public:
    // A body being read. Cut is called, with the room's lock held, when its place goes to another: it must do no
    // more than hand the cut to the body's own strand, where the body is refused as a full room refuses it.
    class Body {
    public:
        virtual void Cut() = 0;

    protected:
        ~Body() = default;
    };

    BodiesHeld(std::size_t most, std::size_t perClient) : most(most), largeMost(most / 4 * 3), perClient(perClient) {}

    // Holds `bytes` in all for the body, from `client`, who has no share of its own when `shared` is false (a proxy
    // that named nobody): false past a cap, and so for good, having given back all the body held; false too once the
    // body has been cut.
    bool Hold(Body& body, const std::string& client, std::size_t bytes, bool small, bool shared = true);
    // The body has been read whole: it keeps its room until it is released, and is cut no more.
    void Read(Body& body);
    // Gives back all that the body holds.
    void Release(Body& body);

private:
    struct Entry {
        std::string client;
        std::size_t bytes = 0;
        bool small = true;
        bool reading = true;  // and so may be cut for room
        bool cut = false;
        bool refused = false;     // past a cap: it holds nothing, and is held no more
        std::size_t leaving = 0;  // what it held when it was cut
        std::uint64_t since = 0;  // the order in which the bodies began
    };
    struct Client {
        std::size_t bytes = 0, small = 0;
        std::set<std::pair<std::uint64_t, Body*>> cuttable;  // its small bodies being read, the oldest first
    };
    // Makes room for `more` bytes of a small body from `client`, who will hold `mine` in small bodies, by cutting
    // others'.
    bool MakeRoom(const std::string& client, std::size_t mine, std::size_t more);
    void Take(Body& body, Entry& mine, std::size_t bytes, bool small);
    void Give(Body& body, Entry& mine);
    void Rank(const std::string& client, std::size_t was, std::size_t is);

    const std::size_t most, largeMost, perClient;
    std::mutex mutex;  // of what follows
    std::size_t held = 0, large = 0;
    std::size_t leaving = 0;  // of bodies cut, until they are released
    std::uint64_t begun = 0;
    std::map<Body*, Entry> bodies;
    std::map<std::string, Client> clients;
    std::set<std::pair<std::size_t, std::string>> bySmall;  // the clients by the bytes of their small bodies
};

}  // namespace orvak::server
