#pragma once

// A crowd of attackers' connections, thousands of them on one thread: each is made from an address of its own set,
// speaks TLS as far as its plan says, sends what it says, then holds or drips, and is made again once the server
// closes it.

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace orvak::server {

struct CrowdPlan {
    int connections = 0;
    std::vector<std::string> from;                         // the addresses, taken in turn
    enum class Tls { Whole, HelloOnly } tls = Tls::Whole;  // a whole handshake, or a ClientHello and then nothing
    std::string first;                                     // sent once the handshake is done
    std::chrono::milliseconds dripEvery{0};                // then a byte of `drip` this often; 0: nothing more
    char drip = 'a';
};

struct CrowdCounts {
    long opened = 0, handshakes = 0, closed = 0, answered = 0, mostOpen = 0, sentKiB = 0;
};

// Runs the plan until `running` is false, and counts what happened: connections opened, handshakes done, closed by the
// server, answered before the close.
CrowdCounts RunCrowd(const CrowdPlan& plan, int port, const std::atomic<bool>& running);

}  // namespace orvak::server
