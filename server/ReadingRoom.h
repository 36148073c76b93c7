#pragma once

// The memory that request bodies take while they are read and served, and answers while they are made and written,
// bounded in all.

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

namespace orvak::server {

// The most memory that reading a body of this many bytes against a shape takes, beyond the body itself: simdjson's
// buffers, made for the body's length whatever it holds (4 bytes an index of every byte, and 5/3 of its strings'
// room), the values read (no more than the body's bytes, since a shape stops at its arrays' most), and the objects
// made of them (as many again).
constexpr std::size_t ReadingCost(std::size_t bodyBytes) {
    return 8 * bodyBytes + (4 << 10);
}

// The room that bodies being read and served take at once, as ReadingCost counts them, so that however many arrive
// together the memory they take is bounded. Bodies past a save's size may take three quarters of it, so that saves
// always find room: at the default limits a quarter holds some 100 saves of 19 KB at once, more than the threads
// that read them.
class ReadingRoom {
public:
    static constexpr std::size_t LargeBody = 64 << 10;

    explicit ReadingRoom(std::size_t bytes) : ReadingRoom(bytes, bytes / 4 * 3) {}
    // A room of which places past LargeBody may take `largeMost` in all.
    ReadingRoom(std::size_t bytes, std::size_t largeMost) : most(bytes), largeMost(largeMost) {}

    // A place in the room, held while a body is read and served.
    class Place {
    public:
        Place(ReadingRoom& room, std::size_t cost, bool large) : room(&room), cost(cost), large(large) {}
        Place(Place&& other) noexcept
            : room(std::exchange(other.room, nullptr)), cost(other.cost), large(other.large) {}
        Place& operator=(Place&&) = delete;
        ~Place() {
            if (room) room->Leave(cost, large);
        }
        // Takes more, up to `to` bytes in all, or nothing (and false) while the room is full.
        bool Grow(std::size_t to) {
            if (to <= cost || !room->Enter(to - cost, large)) return to <= cost;
            cost = to;
            return true;
        }
        // Gives back what the place holds past `to` bytes, once what it was taken for is known to need no more.
        void Shrink(std::size_t to) {
            if (to >= cost) return;
            room->Leave(cost - to, large);
            cost = to;
        }

    private:
        ReadingRoom* room;
        std::size_t cost;
        bool large;
    };
    // A place for reading a body of this many bytes, or nothing while the room is full.
    std::optional<Place> Take(std::size_t bodyBytes);
    // A place of this many bytes, or nothing while the room is full.
    std::optional<Place> TakeBytes(std::size_t cost, bool large);

private:
    bool Enter(std::size_t cost, bool large);
    void Leave(std::size_t cost, bool large);

    const std::size_t most, largeMost;
    std::mutex mutex;                         // of what follows
    std::size_t taken = 0, takenByLarge = 0;  // in all, and by large bodies
};

inline std::optional<ReadingRoom::Place> ReadingRoom::Take(std::size_t bodyBytes) {
    return TakeBytes(ReadingCost(bodyBytes), bodyBytes > LargeBody);
}

inline std::optional<ReadingRoom::Place> ReadingRoom::TakeBytes(std::size_t cost, bool large) {
    if (!Enter(cost, large)) return std::nullopt;
    return Place(*this, cost, large);
}

inline bool ReadingRoom::Enter(std::size_t cost, bool large) {
    std::lock_guard lock(mutex);
    if (taken + cost > most || (large && takenByLarge + cost > largeMost)) return false;
    taken += cost;
    if (large) takenByLarge += cost;
    return true;
}

inline void ReadingRoom::Leave(std::size_t cost, bool large) {
    std::lock_guard lock(mutex);
    taken -= cost;
    if (large) takenByLarge -= cost;
}

}  // namespace orvak::server
