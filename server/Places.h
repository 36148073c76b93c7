#pragma once

// Which connection gives its place to a new one at the cap of connections.
//
// The one closed to make room is the one that has done least for what it holds. What a connection holds is its place,
// for as long as it has held it; what it has done for it is the requests it has had answered. So a connection that has
// had a request answered outranks every one that has had none, however long either has waited: a player's kept
// connection, waiting between saves, stays while the attackers' that never finished a request (silent, or dripping a
// header or a body) are closed. Among those that have had none, the client that holds most of them gives the one it
// has held longest: a client's new connection is closed only once every other client holds as few as it does, so a
// player's, which is one or two, gets in however many of an attacker's come after it from hundreds of addresses, and
// is read before they reach it. Among those that have had an answer, the one whose last answer (or the header of whose
// next request) is oldest goes first.
//
// The outranking holds while those that have had no answer are at least a sixteenth of the cap. They are counted until
// they have gone, those already chosen and still closing among them, so that a flood of new connections faster than
// the closes can't drain the share and reach the kept ones. One whose answer is being written, or was as it closed,
// has had an answer; one refused has not. A cap held nearly whole by kept connections (an attacker's can ask for an
// answer now and then as well as a player's) would leave a new one behind only a few others; below that share the one
// closed is the one that has waited longest of all, whether it has had an answer or not, so that a new connection is
// behind every one that waited before it. At the share or above, with none of those that have
// had no answer waiting (all of them being served or closing), none is closed and the new one is refused. A connection
// whose request is being served, or whose answer is being written, waits for nothing and is never chosen.
//
// Not locked: its owner's lock keeps it.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace orvak::server {

template <typename Connection, typename Client = std::string>
class Places {
public:
    using Clock = std::chrono::steady_clock;

    // A new connection from `client` (Who.h), which waits for its first request.
    void Came(Connection connection, const Client& client, Clock::time_point now) {
        Held& one = held[connection] = {.came = now, .client = client};
        ++unanswered;
        Wait(one, connection, now);
    }
    // It waits again: for its next request once an answer has been written (`answered`), or for the body of a
    // request whose header has come.
    void Waits(Connection connection, bool answered, Clock::time_point now) {
        auto found = held.find(connection);
        if (found == held.end()) return;
        Held& one = found->second;
        if (answered && one.answered == 0) --unanswered;
        one.answered += answered;
        Wait(one, connection, now);
    }
    // An answer (not a refusal) is being written to it: it has had an answer, and is never chosen until it waits
    // again, if it does.
    void Answered(Connection connection) {
        auto found = held.find(connection);
        if (found == held.end()) return;
        if (found->second.answered++ == 0) --unanswered;
        Leave(found->second);
    }
    // Being served, or answered: never chosen until it waits again.
    void Busy(Connection connection) {
        if (auto found = held.find(connection); found != held.end()) Leave(found->second);
    }
    void Gone(Connection connection) {
        auto found = held.find(connection);
        if (found == held.end()) return;
        Leave(found->second);
        if (found->second.answered == 0) --unanswered;
        held.erase(found);
    }
    // The connection to close for a new one at a cap of `cap`, no longer waiting; nothing when none may be.
    std::optional<Connection> Choose(std::int64_t cap) {
        const std::size_t share = static_cast<std::size_t>(std::max<std::int64_t>(1, cap / 16));
        std::optional<Place> chosen;
        if (unanswered >= share) {
            if (!heaviest.empty()) chosen = *freshFrom.at(heaviest.rbegin()->second).begin();
        } else if (!kept.empty() || !fresh.empty()) {
            chosen =
                fresh.empty() || (!kept.empty() && *kept.begin() < *fresh.begin()) ? *kept.begin() : *fresh.begin();
        }
        if (!chosen) return std::nullopt;
        Busy(chosen->second);
        return chosen->second;
    }

private:
    using Place = std::pair<Clock::time_point, Connection>;
    struct Held {
        int answered = 0;
        Clock::time_point came;
        Client client;
        std::optional<Place> place;  // while it waits
    };

    void Wait(Held& one, Connection connection, Clock::time_point now) {
        Leave(one);
        one.place = Place{one.answered == 0 ? one.came : now, connection};
        if (one.answered > 0) return void(kept.insert(*one.place));
        fresh.insert(*one.place);
        std::set<Place>& from = freshFrom[one.client];
        if (!from.empty()) heaviest.erase({from.size(), one.client});
        from.insert(*one.place);
        heaviest.insert({from.size(), one.client});
    }
    void Leave(Held& one) {
        if (!one.place) return;
        if (fresh.erase(*one.place) > 0) {
            auto from = freshFrom.find(one.client);
            heaviest.erase({from->second.size(), one.client});
            from->second.erase(*one.place);
            if (from->second.empty())
                freshFrom.erase(from);
            else
                heaviest.insert({from->second.size(), one.client});
        }
        kept.erase(*one.place);
        one.place.reset();
    }

    std::map<Connection, Held> held;
    std::size_t unanswered = 0;  // of those held, waiting or not: those that have had no answer
    // Those waiting that have had no answer, by when they came, in all and by client, and the clients by how many of
    // them each has; the others, by when they last had one or began their next request. The first to go first.
    std::set<Place> fresh, kept;
    std::map<Client, std::set<Place>> freshFrom;
    std::set<std::pair<std::size_t, Client>> heaviest;
};

}  // namespace orvak::server
