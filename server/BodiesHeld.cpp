#include "BodiesHeld.h"

namespace orvak::server {

bool BodiesHeld::Hold(Body& body, const std::string& client, std::size_t bytes, bool small, bool shared) {
    std::lock_guard lock(mutex);
    auto [at, made] = bodies.try_emplace(&body);
    Entry& mine = at->second;
    if (made) {
        mine.client = client;
        mine.since = begun++;
    }
    if (mine.cut || mine.refused) return false;
    if (bytes <= mine.bytes && small == mine.small) return true;
    // What the body would hold past what it holds now, in all, of the large bodies' share and of the client's.
    const std::size_t more = bytes > mine.bytes ? bytes - mine.bytes : 0;
    const Client& from = clients[client];
    // A body refused gives back its room at once, under the same lock: another of its client's, growing beside it,
    // finds the room it left rather than being refused too.
    auto refuse = [&] {
        Give(body, mine);
        mine.refused = true;
        return false;
    };
    if (shared && from.bytes + more > perClient) return refuse();
    if (!small && large + bytes - (mine.small ? 0 : mine.bytes) > largeMost) return refuse();
    if (held + more > most && (!small || !MakeRoom(client, from.small - (mine.small ? mine.bytes : 0) + bytes, more)))
        return refuse();
    Give(body, mine);
    Take(body, mine, bytes, small);
    return true;
}

void BodiesHeld::Read(Body& body) {
    std::lock_guard lock(mutex);
    auto found = bodies.find(&body);
    if (found == bodies.end() || !found->second.reading) return;
    Entry& mine = found->second;
    clients[mine.client].cuttable.erase({mine.since, &body});
    mine.reading = false;
}

void BodiesHeld::Release(Body& body) {
    std::lock_guard lock(mutex);
    auto found = bodies.find(&body);
    if (found == bodies.end()) return;
    Give(body, found->second);
    if (found->second.cut) leaving -= found->second.leaving;
    if (Client& from = clients[found->second.client]; from.bytes == 0 && from.cuttable.empty())
        clients.erase(found->second.client);
    bodies.erase(found);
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
        // A body cut holds its memory until its own strand has refused it: the room lent so is bounded too.
        if (leaving + theirs.bytes > most / 4) return false;
        leaving += theirs.leaving = theirs.bytes;
        Give(*cut, theirs);
        theirs.cut = true;
        cut->Cut();
    }
    return true;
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
}

}  // namespace orvak::server
