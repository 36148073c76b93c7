#pragma once

// The steps of TLS handshakes that run at once, bounded. A step is one call into the TLS library for a connection's
// handshake, where it signs and agrees a key, a millisecond or more of a thread; every connection's reads and writes
// share the connections' threads. At most `most` steps run at once, about half the threads, so that however many
// handshakes are in progress the other threads are free for kept connections' requests, and the threads' queue holds
// no more than `most` steps ahead of them. A step that finds no room waits here, costing nothing of the threads; as a
// step ends, its room passes to the one of lowest rank, and of those as low to the one that has waited longest, which
// is posted to its own connection's strand. A handshake's rank is its address's connections at the gate of handshakes
// as its turn came (HandshakeGate.h): a player's new connection, one at a time, waits behind no step of an attacker's
// many, as it waited behind none of them at the gate.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>

namespace orvak::server {

class HandshakeSteps {
public:
    explicit HandshakeSteps(std::size_t most) : most(most < 1 ? 1 : most) {}

    // Takes room for a step, if there is any.
    bool Take();
    // Where Take found none: false when there is room now, taken; otherwise `resume` is kept, and called once room
    // has passed to it, outside the lock. It must do no more than post the step to its connection's strand.
    bool Wait(std::function<void()> resume, std::size_t rank = 0);
    // The step has ended: its room passes to the next waiting, or is free.
    void Give();

private:
    const std::size_t most;
    std::mutex mutex;  // of what follows
    std::size_t running = 0;
    std::multimap<std::size_t, std::function<void()>> waiting;  // by rank, and of a rank in the order they came
};

}  // namespace orvak::server
