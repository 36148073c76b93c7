#include "BodiesHeld.h"

namespace orvak::server {

BodiesHeld::Room BodiesHeld::Hold(Body& body, const std::string& client, std::size_t bytes, bool small, bool shared) {
    std::lock_guard lock(mutex);
    auto [at, made] = bodies.try_emplace(&body);
    Entry& mine = at->second;
    if (made) {
        mine.client = client;
        mine.since = begun++;
    }
    if (mine.cut) return Room::Cut;
    if (mine.refused) return Room::Refused;
    if (mine.waiting) return Room::Waits;
    if (bytes <= mine.bytes && small == mine.small) return Room::Held;
    // What the body would hold past what it holds now, in all, of the large bodies' share and of the client's.
    const std::size_t more = bytes > mine.bytes ? bytes - mine.bytes : 0;
    const Client& from = clients[client];
    // A body refused gives back its room at once, under the same lock: another of its client's, growing beside it,
    // finds the room it left rather than being refused too.
    auto refuse = [&] {
        Give(body, mine);
        mine.refused = true;
        Wake();
        return Room::Refused;
    };
    // A small body that holds nothing yet waits for room that can come: its share's and the room's.
    const bool mayWait = small && mine.bytes == 0 && bytes <= most && (!shared || bytes <= perClient);
    auto wait = [&] {
        // What bodies were cut before the room was found short goes to those in turn.
        Wake();
        if (waiting >= waitingMost) {
            mine.refused = true;
            return Room::Late;
        }
        mine.small = true;
        mine.shared = shared;
        mine.wanted = bytes;
        StartWaiting(body, mine);
        return Room::Waits;
    };
    if (shared && from.bytes + more > perClient) return mayWait ? wait() : refuse();
    if (!small && large + bytes - (mine.small ? 0 : mine.bytes) > largeMost) return refuse();
    if (held + more > most && (!small || !MakeRoom(client, from.small - (mine.small ? mine.bytes : 0) + bytes, more)))
        return mayWait ? wait() : refuse();
    Give(body, mine);
    Take(body, mine, bytes, small);
    // A body cut for this one may have left more than it takes.
    Wake();
    return Room::Held;
}

void BodiesHeld::Read(Body& body) {
    std::lock_guard lock(mutex);
    auto found = bodies.find(&body);
    if (found == bodies.end() || !found->second.reading) return;
    Entry& mine = found->second;
    clients[mine.client].cuttable.erase({mine.since, &body});
    mine.reading = false;
}

void BodiesHeld::WaitAfterCut(Body& body) {
    std::lock_guard lock(mutex);
    auto found = bodies.find(&body);
    if (found == bodies.end() || !found->second.cut || found->second.waiting) return;
    Entry& mine = found->second;
    leaving -= mine.leaving;
    mine.leaving = 0;
    StartWaiting(body, mine);
    Wake();
}

void BodiesHeld::Release(Body& body) {
    std::lock_guard lock(mutex);
    auto found = bodies.find(&body);
    if (found == bodies.end()) return;
    Entry& mine = found->second;
    if (mine.waiting) StopWaiting(body, mine);
    Give(body, mine);
    leaving -= mine.leaving;
    if (Client& from = clients[mine.client]; from.bytes == 0 && from.cuttable.empty() && from.waiting.empty())
        clients.erase(mine.client);
    bodies.erase(found);
    Wake();
}

// Fairly: from the client that holds most in small bodies, whose oldest is cut, as long as it holds more than this
// client will once its body has grown. A client that holds as much as the others, or more, finds no room.
bool BodiesHeld::MakeRoom(const std::string& client, std::size_t mine, std::size_t more) {
    while (held + more > most) {
        auto richest = bySmall.rbegin();
        while (richest != bySmall.rend() && (richest->second == client || clients[richest->second].cuttable.empty()))
            ++richest;
        if (richest == bySmall.rend() || richest->first <= mine) return false;
        Body* cut = clients[richest->second].cuttable.begin()->second;
        Entry& theirs = bodies[cut];
        // A body cut holds its memory until its own strand has let go of it: the room lent so is bounded too.
        if (leaving + theirs.bytes > most / 4) return false;
        leaving += theirs.leaving = theirs.wanted = theirs.bytes;
        Give(*cut, theirs);
        theirs.cut = true;
        cut->Cut();
    }
    return true;
}

// The client that holds least first, and of its bodies the oldest. Where the first in turn doesn't fit the room, the
// room is kept for it, not given to those after it; one that doesn't fit its client's share waits for its client's
// own bodies to go. The bodies cut come after all of those, the oldest first: told to come back while others wait for
// room, their clients would be back at once to wait among them.
void BodiesHeld::Wake() {
    for (auto next = waiters.begin(); next != waiters.end();) {
        const auto turn = *next;
        Client& from = clients[turn.second];
        Body* body = from.waiting.begin()->second;
        Entry& it = bodies[body];
        if (it.shared && from.bytes + it.wanted > perClient) {
            next = waiters.upper_bound(turn);
            continue;
        }
        if (held + it.wanted > most) return;
        StopWaiting(*body, it);
        Take(*body, it, it.wanted, true);
        body->RoomCame();
        // The client's turn has moved later, as it took room; no other's has moved.
        next = waiters.lower_bound(turn);
    }
    for (auto next = cutWaiting.begin(); next != cutWaiting.end();) {
        Body* body = next->second;
        Entry& it = bodies[body];
        ++next;
        if (it.shared && clients[it.client].bytes + it.wanted > perClient) continue;
        if (held + it.wanted > most) return;
        // It takes none: its turn is only to be told to come back.
        StopWaiting(*body, it);
        body->RoomCame();
    }
}

void BodiesHeld::Take(Body& body, Entry& mine, std::size_t bytes, bool small) {
    Client& from = clients[mine.client];
    const std::size_t was = from.small;
    mine.bytes = bytes;
    mine.small = small;
    held += bytes;
    from.bytes += bytes;
    if (small) {
        from.small += bytes;
        if (mine.reading) from.cuttable.insert({mine.since, &body});
    } else
        large += bytes;
    Rank(mine.client, was, from.small);
}

void BodiesHeld::Give(Body& body, Entry& mine) {
    Client& from = clients[mine.client];
    const std::size_t was = from.small;
    held -= mine.bytes;
    from.bytes -= mine.bytes;
    if (mine.small)
        from.small -= mine.bytes;
    else
        large -= mine.bytes;
    from.cuttable.erase({mine.since, &body});
    mine.bytes = 0;
    Rank(mine.client, was, from.small);
}

void BodiesHeld::Rank(const std::string& client, std::size_t was, std::size_t is) {
    if (was == is) return;
    if (was > 0) bySmall.erase({was, client});
    if (is > 0) bySmall.insert({is, client});
    if (!clients[client].waiting.empty()) {
        waiters.erase({was, client});
        waiters.insert({is, client});
    }
}

void BodiesHeld::StartWaiting(Body& body, Entry& mine) {
    mine.waiting = true;
    if (mine.cut) return void(cutWaiting.insert({mine.since, &body}));
    ++waiting;
    Client& from = clients[mine.client];
    if (from.waiting.empty()) waiters.insert({from.small, mine.client});
    from.waiting.insert({mine.since, &body});
}

void BodiesHeld::StopWaiting(Body& body, Entry& mine) {
    mine.waiting = false;
    if (mine.cut) return void(cutWaiting.erase({mine.since, &body}));
    --waiting;
    Client& from = clients[mine.client];
    from.waiting.erase({mine.since, &body});
    if (from.waiting.empty()) waiters.erase({from.small, mine.client});
}

}  // namespace orvak::server
