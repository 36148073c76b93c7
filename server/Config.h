#pragma once

// What an instance is told: where to listen, with which certificate, who administers, which boards exist and the
// limits. Instances behind one load balancer share all of it, and the keys.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvak::server {

// A body this small always finds room among the bodies held at once (a save's pair is about 19 KB).
constexpr std::size_t smallBodyBytes = 64 << 10;

struct Limits {
    std::size_t bodyBytes = 4 << 20;
    // The bytes of request bodies held at once, as they arrive, in all and from one client (the address behind a
    // proxy named in `proxies`): a body that would pass either is refused with 503 and a time to try again. A small
    // body, up to `smallBodyBytes`, meets only the client's.
    std::size_t bodiesBytes = 128 << 20;
    std::size_t bodiesBytesPerAddress = 16 << 20;
    // The slowest a body may come, once its grace from the header's end is over: slower, it is cut with 408.
    std::size_t bodyBytesASecond = 4096;
    int bodyGraceSeconds = 5;
    std::size_t valueBytes = 2 << 20;  // twice the game's largest document
    // What one account's objects may take in all, as ObjectRowBytes counts them: many times the game's own (its main
    // save, six slots and four backups, under 2 MiB in all).
    std::size_t accountBytes = 64 << 20;
    std::size_t metadataBytes = 4096;
    std::size_t readIds = 16;
    std::size_t writeObjects = 4;
    int workers = 64;                   // threads that run the operations; more requests wait for one
    int hashing = 0;                    // password hashes at once, as many again waiting (0: half the cores)
    int headerSeconds = 10;             // from a connection's start, or a request's first byte, to its whole header
    int bodySeconds = 30;               // to read a request's body, and to write an answer
    int idleSeconds = 30;               // a kept connection's wait for its next request
    int connections = 10000;            // open at once, in all (fewer where the system gives fewer files); at it,
                                        // the one that has done least for its place is closed for a new one
    int connectionsPerAddress = 256;    // open at once from one address, but a proxy named in `proxies`
    int handshakes = 256;               // TLS handshakes in progress at once; the rest wait their turn
    int failuresPerAccount = 10;        // wrong passwords for one e-mail from one address in 15 minutes
    int failuresPerAddress = 50;        // wrong passwords from one address in 15 minutes
    int failuresPerAccountAnHour = 30;  // wrong passwords for one e-mail from all addresses in an hour
    int creationsPerAddress = 20;       // accounts made in an hour
    // Accounts made from everywhere in a minute (a kilobyte each): as many at once at most, then one each minute
    // divided by this; an address that has made some in the hour, or asked again and again lately, has less of it:
    // half after one, a third after two...
    int creationsAMinute = 60;
    // What every count by client counts an IPv6 client by: its network of these first bits (Who.h).
    int ipv6PrefixBits = 64;
};

struct Config {
    std::string address = "127.0.0.1";
    int port = 7350;
    std::string certificate, privateKey;  // PEM files; empty: the instance makes its own for 127.0.0.1
    bool plainHttp = false;               // only behind a proxy that ends TLS
    std::vector<std::string> administrators;
    std::vector<std::string> boards = {"cash"};
    std::vector<std::string> proxies;  // peers whose X-Forwarded-For names the client
    Limits limits;

    // Set at start from the data folder or the command line, never from the configuration file.
    std::string serverKey, signingKey;
};

// Reads a configuration file (JSON): what it doesn't name keeps its default. Throws with a message on a bad file.
Config ReadConfig(const std::string& path);

}  // namespace orvak::server
