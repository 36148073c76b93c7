#pragma once

// Which connection gives its place to a new one at the cap of connections.
//
// The one closed to make room is the one that has done least for what it holds. What a connection holds is its place,
// for as long as it has held it; what it has done for it is the requests it has had answered. So a connection that has
// had a request answered outranks every one that has had none, however long either has waited: a player's kept
// connection, waiting between saves, stays while the attackers' that never finished a request (silent, or dripping a
// header or a body) are closed. Among those that have had none, the one that came first goes first: a new connection
// is behind all of them, so it gets in, and is read before the next thousands of an attacker's reach it. Among those
// that have had an answer, the one whose last answer (or the header of whose next request) is oldest goes first.
//
// The outranking holds while those that have had no answer are at least a sixteenth of the cap. A cap held nearly
// whole by kept connections (an attacker's can ask for an answer now and then as well as a player's) would leave a new
// one behind only a few others; below that share the one closed is the one that has waited longest of all, whether it
// has had an answer or not, so that a new connection is behind every one that waited before it. A connection whose
// request is being served, or whose answer is being written, waits for nothing and is never chosen.
//
// Not locked: its owner's lock keeps it.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace orvak::server {

template <typename Connection>
class Places {
public:
    using Clock = std::chrono::steady_clock;

    // A new connection, which waits for its first request.
    void Came(Connection connection, Clock::time_point now) {
        Held& one = held[connection];
        one = {.came = now};
        Wait(one, connection, now);
    }
    // It waits again: for its next request once an answer has been written (`answered`), or for the body of a
    // request whose header has come.
    void Waits(Connection connection, bool answered, Clock::time_point now) {
        auto found = held.find(connection);
        if (found == held.end()) return;
        found->second.answered += answered;
        Wait(found->second, connection, now);
    }
    // Being served, or answered: never chosen until it waits again.
    void Busy(Connection connection) {
        if (auto found = held.find(connection); found != held.end()) Leave(found->second);
    }
    void Gone(Connection connection) {
        auto found = held.find(connection);
        if (found == held.end()) return;
        Leave(found->second);
        held.erase(found);
    }
    // The connection to close for a new one at a cap of `cap`, no longer waiting; nothing when none waits.
    std::optional<Connection> Choose(std::int64_t cap) {
        const std::size_t share = static_cast<std::size_t>(std::max<std::int64_t>(1, cap / 16));
        std::set<Place>* from = &fresh;
        if (fresh.empty() || (fresh.size() < share && !kept.empty() && *kept.begin() < *fresh.begin())) from = &kept;
        if (from->empty()) return std::nullopt;
        Connection chosen = from->begin()->second;
        Busy(chosen);
        return chosen;
    }

private:
    using Place = std::pair<Clock::time_point, Connection>;
    struct Held {
        int answered = 0;
        Clock::time_point came;
        std::optional<Place> place;  // while it waits
    };

    void Wait(Held& one, Connection connection, Clock::time_point now) {
        Leave(one);
        one.place = Place{one.answered == 0 ? one.came : now, connection};
        (one.answered == 0 ? fresh : kept).insert(*one.place);
    }
    void Leave(Held& one) {
        if (!one.place) return;
        fresh.erase(*one.place);
        kept.erase(*one.place);
        one.place.reset();
    }

    std::map<Connection, Held> held;
    std::set<Place> fresh, kept;  // those waiting that have had no answer, by when they came; the others, by when
                                  // they last had one or began their next request; the first to go first
};

}  // namespace orvak::server
