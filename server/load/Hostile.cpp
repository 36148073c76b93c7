// The hostile mode of orvak-load: players save and sign in, and a newcomer signs up, beside one attack at a time, each
// against a fresh server at its default limits, for a fixed time, all on loopback from addresses of 127.0.0.0/8. What
// it prints is what the players met, and the server's memory: at the attack's start, its peak, and once the attack has
// ended.
#include "Hostile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Crowd.h"
#include "Database.h"
#include "Instance.h"
#include "Secrets.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "wire/Wire.h"

namespace orvak::server {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int players = 20, signIns = 20, signUps = 16;
// The aims: saves 95 % answered 200 with a p99 under 250 ms, sign-ins 19 of 20, sign-ups 15 of 16, the peak under the
// bound that docs/server.md works out for the default limits (MiB), and memory within 32 MiB of the start once the
// attack ends.
constexpr long peakAim = 512;

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in at{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &at.sin_addr);
    return at;
}

// A TCP connection to the server from a loopback address of the attacker's; -1 when it couldn't be made.
int Connect(const std::string& from, int port, bool blocking = true) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0) return -1;
    sockaddr_in mine = Loopback(from, 0), server = Loopback("127.0.0.1", port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&mine), sizeof mine) != 0
        || (connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
        close(fd);
        return -1;
    }
    return fd;
}

// A client as the game is, over TLS from an address of its own.
std::unique_ptr<httplib::SSLClient> GameClient(int port, const std::string& ca, const std::string& from) {
    auto http = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    http->set_ca_cert_path(ca.c_str());
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    http->set_connection_timeout(5);
    http->set_read_timeout(10);
    http->set_write_timeout(10);
    http->set_socket_options([from](socket_t socket) {
        sockaddr_in at = Loopback(from, 0);
        bind(socket, reinterpret_cast<sockaddr*>(&at), sizeof at);
    });
    return http;
}

// A TLS connection written to by hand, a byte at a time if need be.
class Tls {
public:
    Tls(SSL_CTX* context, const std::string& from, int port) {
        fd = Connect(from, port);
        if (fd < 0) return;
        timeval wait{.tv_sec = 5, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        if (SSL_connect(ssl) != 1) Close();
    }
    ~Tls() { Close(); }
    bool Open() const { return ssl != nullptr; }
    bool Send(std::string_view bytes) {
        if (!ssl) return false;
        if (SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size())) > 0) return true;
        Close();
        return false;
    }
    // The status of the next answer, read whole, or 0 when none came within the connection's 5 s (and it is closed).
    int Answer() {
        for (;;) {
            const std::size_t end = pending.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::size_t length = pending.find("Content-Length: ");
                const std::size_t body = length < end ? std::stoul(pending.substr(length + 16)) : 0;
                if (pending.size() >= end + 4 + body) {
                    const int status = std::atoi(pending.c_str() + 9);
                    pending.erase(0, end + 4 + body);
                    return status;
                }
            }
            char buffer[16384];
            const int got = ssl ? SSL_read(ssl, buffer, sizeof buffer) : 0;
            if (got <= 0) {
                Close();
                return 0;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    void Close() {
        if (ssl) SSL_free(ssl);
        if (fd >= 0) close(fd);
        ssl = nullptr;
        fd = -1;
    }
    int fd = -1;
    SSL* ssl = nullptr;
    std::string pending;  // what was read past the last answer
};

std::string VeteranSave() {
    std::string text = orvak::OpenGameSave(orvak::DateTime{});
    auto plain = orvak::Decipher(text, orvak::DefaultPassPhrase);
    return plain ? *plain : text;
}

std::string Player(int index) {
    return "127.0.0." + std::to_string(10 + index);
}
std::string Email(int index) {
    return "player" + std::to_string(index) + "@example.org";
}
const std::string password = "a long password here";

struct Figures {
    int saves = 0, saved = 0, signIns = 0, signedIn = 0, signUps = 0, signedUp = 0;
    double p99 = 0, p99OnNew = 0;  // ms, of the saves, and of those on a new connection
    long startKiB = 0, peakKiB = 0, afterKiB = 0;
    std::string attackers;  // what the attack did, as it counts it
    std::string missed;     // the players' requests that weren't answered 200, by what came instead
};

// What an attack runs while the players play, in a process of its own (or several, each its `part`, where one process
// hasn't the files for all its connections): its threads stop when `attacking` is false, and it answers what it did.
// What it needs made before it begins, the accounts it signs into above all, its `prepare` makes, from the load itself,
// on a server started for that at limits that let it.
using Attack =
    std::function<std::string(std::atomic<bool>& attacking, int port, const std::string& key, const std::string& ca)>;
struct NamedAttack {
    std::string name;
    int parts = 1;
    std::function<std::string(int part, std::atomic<bool>& attacking, int port, const std::string& key,
                              const std::string& ca)>
        run;
    std::function<void(int port, const std::string& key, const std::string& ca)> prepare = nullptr;
};

// 41 connections from 12 addresses, each announcing a body of 4 MiB less 64 bytes, so that 32 of them with the room
// the server gives a body fill the bodies' cap of 128 MiB exactly, and sending it a byte every 2.5 s, each opened again
// when cut.
std::string SlowBodies(std::atomic<bool>& attacking, int port, const std::string& key, const std::string&) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    std::atomic<long> sent = 0, opened = 0;
    const std::string header = "POST " + std::string(wire::WriteObjects)
                               + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                               + std::string(wire::KeyHeader) + ": " + key + "\r\nContent-Length: 4194240\r\n\r\n";
    std::vector<std::thread> threads;
    for (int i = 0; i < 41; ++i)
        threads.emplace_back([&, i] {
            const std::string from = "127.6.0." + std::to_string(1 + i % 12);
            while (attacking) {
                Tls connection(context, from, port);
                ++opened;
                if (!connection.Send(header)) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    continue;
                }
                sent += static_cast<long>(header.size());
                // Until a byte can't be sent: the server has cut the body.
                while (attacking) {
                    for (int tick = 0; attacking && tick < 25; ++tick)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    if (!connection.Send("{")) break;
                    ++sent;
                }
            }
        });
    for (std::thread& thread : threads) thread.join();
    SSL_CTX_free(context);
    return std::to_string(opened.load()) + " connections opened, " + std::to_string(sent.load() / 1024) + " KiB sent";
}

// Idle TCP connections to the cap, 250 from each of 42 addresses, each opened again when the server closes it.
std::string IdleConnections(std::atomic<bool>& attacking, int port, const std::string&, const std::string&) {
    constexpr int addresses = 42, each = 250, threadsOf = 6;
    std::atomic<long> opened = 0, open = 0, mostOpen = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadsOf; ++t)
        threads.emplace_back([&, t] {
            std::vector<std::pair<int, std::string>> mine;  // fd, from
            for (int a = t; a < addresses; a += threadsOf)
                for (int i = 0; i < each; ++i) mine.push_back({-1, "127.7.0." + std::to_string(1 + a)});
            std::vector<pollfd> waits(mine.size());
            while (attacking) {
                for (auto& [fd, from] : mine)
                    if (fd < 0 && (fd = Connect(from, port, false)) >= 0) {
                        ++opened;
                        mostOpen = std::max(mostOpen.load(), ++open);
                    }
                for (std::size_t i = 0; i < mine.size(); ++i) waits[i] = {.fd = mine[i].first, .events = POLLIN};
                if (poll(waits.data(), waits.size(), 200) <= 0) continue;
                // Those closed are opened again, but not faster than a client that waits a moment between tries.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                for (std::size_t i = 0; i < mine.size(); ++i)
                    if (waits[i].fd >= 0 && (waits[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                        close(mine[i].first);
                        mine[i].first = -1;
                        --open;
                    }
            }
            for (auto& [fd, from] : mine)
                if (fd >= 0) close(fd);
        });
    for (std::thread& thread : threads) thread.join();
    return std::to_string(opened.load()) + " connections opened, at most " + std::to_string(mostOpen.load())
           + " open at once";
}

// 30 bodies of nearly 4 MiB of `{},{},...` at once from 10 addresses, each sent again once answered: to a kind that
// anyone may call, and whose body is read before it is refused.
std::string LargeBodies(std::atomic<bool>& attacking, int port, const std::string& key, const std::string& ca) {
    std::string body = "[";
    while (body.size() < (4u << 20) - 1024) body += "{},";
    body += "{}]";
    std::mutex mutex;
    std::map<int, long> statuses;
    std::map<int, std::string> said;  // the first answer of each status
    std::vector<std::thread> threads;
    for (int i = 0; i < 30; ++i)
        threads.emplace_back([&, i] {
            auto http = GameClient(port, ca, "127.8.0." + std::to_string(1 + i % 10));
            while (attacking) {
                auto result = http->Post(std::string(wire::Refresh).c_str(), {{std::string(wire::KeyHeader), key}},
                                         body, "application/json");
                std::lock_guard lock(mutex);
                ++statuses[result ? result->status : 0];
                if (result && !said.contains(result->status)) said[result->status] = result->body;
            }
        });
    for (std::thread& thread : threads) thread.join();
    std::string counts;
    for (auto [status, count] : statuses)
        counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " answered " + std::to_string(status)
                  + (said.contains(status) ? " (" + said[status] + ")" : "");
    return "bodies of " + std::to_string(body.size()) + " bytes: " + counts;
}

// Wrong passwords from 64 threads, each attempt from a new address: a quarter for the first player's e-mail, the
// rest for e-mails of nobody's.
std::string WrongPasswords(std::atomic<bool>& attacking, int port, const std::string& key, const std::string& ca) {
    std::mutex mutex;
    std::map<int, long> statuses;
    std::vector<std::thread> threads;
    for (int t = 0; t < 64; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; attacking; ++k) {
                auto http = GameClient(port, ca, "127.9." + std::to_string(t) + "." + std::to_string(1 + k % 250));
                std::string email = k % 4 == 0 ? Email(0) : "nobody" + std::to_string(t * 100000 + k) + "@example.org";
                auto result =
                    http->Post(std::string(wire::SignInEmail).c_str(), {{std::string(wire::KeyHeader), key}},
                               json{{"email", email}, {"password", "a wrong guess"}}.dump(), "application/json");
                std::lock_guard lock(mutex);
                ++statuses[result ? result->status : 0];
            }
        });
    for (std::thread& thread : threads) thread.join();
    std::string counts;
    for (auto [status, count] : statuses)
        counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " answered " + std::to_string(status);
    return "attempts: " + counts;
}

// The 200 addresses of an attack, 127.N.0.1 to 127.N.0.200, which no other attack and no player shares.
std::vector<std::string> Addresses(int n) {
    std::vector<std::string> addresses;
    for (int i = 1; i <= 200; ++i) addresses.push_back("127." + std::to_string(n) + ".0." + std::to_string(i));
    return addresses;
}

std::string Said(const CrowdCounts& counts) {
    return std::to_string(counts.opened) + " connections opened (at most " + std::to_string(counts.mostOpen)
           + " at once), " + std::to_string(counts.handshakes) + " handshakes, " + std::to_string(counts.closed)
           + " closed, " + std::to_string(counts.answered) + " answered, " + std::to_string(counts.sentKiB)
           + " KiB sent";
}

// Each part is a crowd of this many connections: what one process's files and one thread's handshakes keep up with.
constexpr int crowdPart = 4500;

// `connections` in each part from the 200 addresses of `block`, each sending a body of 65,535 bytes all but its last
// 535, and holding it there until the server answers or cuts it; made again then. 9,000 of them are some 700 MiB of
// bodies, 3,000 some 230, against the bodies' room of 128.
template <int connections, int block>
std::string SmallBodies(int, std::atomic<bool>& attacking, int port, const std::string& key, const std::string&) {
    CrowdPlan plan{.connections = connections, .from = Addresses(block)};
    plan.first = "POST " + std::string(wire::Refresh)
                 + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + std::string(wire::KeyHeader)
                 + ": " + key + "\r\nContent-Length: 65535\r\n\r\n";
    plan.first += "{\"refreshToken\":\"" + std::string(65000 - 17, 'a');
    return Said(RunCrowd(plan, port, attacking));
}

// 10,000 connections from 200 addresses, each sending 8 KB of a header and then a byte of it a second.
std::string SlowHeaders(int, std::atomic<bool>& attacking, int port, const std::string&, const std::string&) {
    CrowdPlan plan{.connections = 5000, .from = Addresses(11), .dripEvery = std::chrono::seconds(1)};
    plan.first = "POST " + std::string(wire::WriteObjects) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int line = 0; plan.first.size() < 8192 - 64; ++line)
        plan.first += "X-Line-" + std::to_string(line) + ": " + std::string(90, 'a') + "\r\n";
    plan.first += "X-Last: ";
    return Said(RunCrowd(plan, port, attacking));
}

// 10,000 connections from 200 addresses, each sending a ClientHello and then nothing, made again when closed.
std::string HalfDoneTls(int, std::atomic<bool>& attacking, int port, const std::string&, const std::string&) {
    CrowdPlan plan{.connections = 5000, .from = Addresses(12), .tls = CrowdPlan::Tls::HelloOnly};
    return Said(RunCrowd(plan, port, attacking));
}

// 20,000 TLS connections from 200 addresses, twice the cap, each idle once its handshake is done and made again as
// soon as the cap closes it: a handshake for every one the server lets go.
std::string ChurnedTls(int, std::atomic<bool>& attacking, int port, const std::string&, const std::string&) {
    CrowdPlan plan{.connections = 5000, .from = Addresses(13)};
    return Said(RunCrowd(plan, port, attacking));
}

// The status of a request on a new connection from `from`, or 0 when none came.
int PostFrom(int port, const std::string& ca, const std::string& from, const std::string& key, std::string_view path,
             const json& body) {
    auto http = GameClient(port, ca, from);
    auto result =
        http->Post(std::string(path).c_str(), {{std::string(wire::KeyHeader), key}}, body.dump(), "application/json");
    return result ? result->status : 0;
}

std::string Counted(const std::map<int, long>& counts) {
    std::string said;
    for (auto [status, count] : counts)
        said += (said.empty() ? "" : ", ") + std::to_string(count) + " answered " + std::to_string(status);
    return said;
}

// The attackers' own accounts, 200 of them, each made from an address of its own, which is then the account's: signed
// into with the right password from those addresses by 64 threads, each attempt on a new connection.
std::string AttackerEmail(std::size_t a) {
    return "attacker" + std::to_string(a) + "@example.org";
}

// Makes each of the accounts from its address, 16 at a time, each tried again while the server is busy (hashing,
// or a build that bounds the accounts made whatever its settings), for two minutes in all at most.
void MakeAccounts(int port, const std::string& key, const std::string& ca,
                  const std::vector<std::pair<std::string, std::string>>& accounts) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> made = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([&] {
            for (std::size_t a; (a = next++) < accounts.size();)
                while (std::chrono::steady_clock::now() < until) {
                    const auto& [from, email] = accounts[a];
                    int status = PostFrom(port, ca, from, key, wire::CreateAccount,
                                          {{"email", email}, {"password", password}, {"displayName", "Attacker"}});
                    if (status == 200 || status == 409) {
                        ++made;
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
        });
    for (std::thread& thread : threads) thread.join();
    if (made != accounts.size()) throw std::runtime_error("the attackers' accounts weren't all made");
}

void MakeAttackersAccounts(int port, const std::string& key, const std::string& ca) {
    const std::vector<std::string> from = Addresses(14);
    std::vector<std::pair<std::string, std::string>> accounts;
    for (std::size_t a = 0; a < from.size(); ++a) accounts.emplace_back(from[a], AttackerEmail(a));
    MakeAccounts(port, key, ca, accounts);
}

std::string OwnAccountSignIns(int, std::atomic<bool>& attacking, int port, const std::string& key,
                              const std::string& ca) {
    const std::vector<std::string> from = Addresses(14);
    std::mutex mutex;
    std::map<int, long> statuses;
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 64; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t k = t; attacking; k += 64) {
                std::size_t a = k % from.size();
                int status = PostFrom(port, ca, from[a], key, wire::SignInEmail,
                                      {{"email", AttackerEmail(a)}, {"password", password}});
                std::lock_guard lock(mutex);
                ++statuses[status];
            }
        });
    for (std::thread& thread : threads) thread.join();
    return "sign-ins into 200 accounts, each from its own address: " + Counted(statuses);
}

// Accounts asked for from 2,000 addresses, 127.15.0.1 to 127.15.7.250, by 64 threads, each try on a new connection
// from the next address, as fast as the server answers: no try waits for its Retry-After.
std::string CreationFlood(int, std::atomic<bool>& attacking, int port, const std::string& key, const std::string& ca) {
    constexpr int addresses = 2000;
    std::mutex mutex;
    std::map<int, long> statuses;
    std::vector<std::thread> threads;
    for (int t = 0; t < 64; ++t)
        threads.emplace_back([&, t] {
            for (int k = t; attacking; k += 64) {
                const int a = k % addresses;
                const std::string from = "127.15." + std::to_string(a / 250) + "." + std::to_string(1 + a % 250);
                int status = PostFrom(port, ca, from, key, wire::CreateAccount,
                                      {{"email", "flood" + std::to_string(k) + "@example.org"},
                                       {"password", password},
                                       {"displayName", "Flood"}});
                std::lock_guard lock(mutex);
                ++statuses[status];
            }
        });
    for (std::thread& thread : threads) thread.join();
    return "accounts asked for from 2,000 addresses: " + Counted(statuses);
}

// Counts by status, as "12 answered 200, 3 answered 503".
std::string List(const std::map<int, long>& counts) {
    std::string said;
    for (auto [status, count] : counts)
        said += (said.empty() ? "" : ", ") + std::to_string(count) + " answered " + std::to_string(status);
    return said;
}

// The floods' accounts, made before the attack (as MakeAttackersAccounts does), each from the address it floods from.
std::vector<std::pair<std::string, std::string>> FloodAccounts(int block, int count, const std::string& stem) {
    const std::vector<std::string> from = Addresses(block);
    std::vector<std::pair<std::string, std::string>> accounts;
    for (int a = 0; a < count; ++a) accounts.emplace_back(from[a], stem + std::to_string(a) + "@example.org");
    return accounts;
}

// A flood's account signed into from its own address, tried again while the server refuses (sign-ins are bounded
// too); its session token, or "" when the attack ended first.
std::string AttackersAccount(int port, const std::string& key, const std::string& ca, const std::string& from,
                             const std::string& email, std::atomic<bool>& attacking) {
    while (attacking) {
        auto http = GameClient(port, ca, from);
        auto result = http->Post(std::string(wire::SignInEmail).c_str(), {{std::string(wire::KeyHeader), key}},
                                 json{{"email", email}, {"password", password}}.dump(), "application/json");
        if (result && result->status == 200) return json::parse(result->body)["token"];
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return "";
}

// 40 accounts, each with 4 connections pipelining writes of the same 4 keys (16,000-byte values), 4 requests ahead of
// their answers: each account's writes of one row side by side, and the rows of all of them in every batch.
std::string SameRowFlood(std::atomic<bool>& attacking, int port, const std::string& key, const std::string& ca) {
    constexpr int accounts = 40, connectionsEach = 4, ahead = 4;
    const std::vector<std::string> from = Addresses(20);
    json objects = json::array();
    for (int k = 0; k < 4; ++k)
        objects.push_back({{"collection", "saves"},
                           {"key", "k" + std::to_string(k)},
                           {"value", std::string(16000, static_cast<char>('a' + k))}});
    const std::string body = json{{"objects", objects}}.dump();
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    std::mutex mutex;
    std::map<int, long> statuses;
    std::atomic<int> made = 0;
    std::vector<std::thread> threads;
    for (int a = 0; a < accounts; ++a)
        threads.emplace_back([&, a] {
            const std::string token =
                AttackersAccount(port, key, ca, from[a], "rows" + std::to_string(a) + "@example.org", attacking);
            if (token.empty()) return;
            ++made;
            std::string requests;
            for (int i = 0; i < ahead; ++i)
                requests += "POST " + std::string(wire::WriteObjects) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            + std::string(wire::KeyHeader) + ": " + key + "\r\nAuthorization: Bearer " + token
                            + "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size())
                            + "\r\n\r\n" + body;
            std::vector<std::thread> connections;
            for (int c = 0; c < connectionsEach; ++c)
                connections.emplace_back([&, a] {
                    std::map<int, long> mine;
                    while (attacking) {
                        Tls connection(context, from[a], port);
                        while (attacking && connection.Send(requests)) {
                            for (int i = 0; i < ahead; ++i) ++mine[connection.Answer()];
                            if (!connection.Open()) break;
                        }
                        if (attacking && !connection.Open())
                            std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                    std::lock_guard lock(mutex);
                    for (auto [status, count] : mine) statuses[status] += count;
                });
            for (std::thread& connection : connections) connection.join();
        });
    for (std::thread& thread : threads) thread.join();
    SSL_CTX_free(context);
    return std::to_string(made.load()) + " accounts signed into; their writes: " + List(statuses);
}

// 10 accounts, each with 4 connections writing 4 new objects of 1,000,000 bytes a request, as fast as they are
// answered: what they store, by the acknowledgements.
std::string DiskFill(std::atomic<bool>& attacking, int port, const std::string& key, const std::string& ca) {
    constexpr int accounts = 10, connectionsEach = 4, objectsEach = 4;
    constexpr std::size_t valueBytes = 1000000;
    const std::vector<std::string> from = Addresses(21);
    const std::string value(valueBytes, 'f');
    std::mutex mutex;
    std::map<int, long> statuses;
    std::atomic<int> made = 0;
    std::vector<std::thread> threads;
    for (int a = 0; a < accounts; ++a)
        threads.emplace_back([&, a] {
            const std::string token =
                AttackersAccount(port, key, ca, from[a], "fill" + std::to_string(a) + "@example.org", attacking);
            if (token.empty()) return;
            ++made;
            std::vector<std::thread> connections;
            for (int c = 0; c < connectionsEach; ++c)
                connections.emplace_back([&, a, c] {
                    const httplib::Headers headers = {{std::string(wire::KeyHeader), key},
                                                      {"Authorization", "Bearer " + token}};
                    auto http = GameClient(port, ca, from[a]);
                    std::map<int, long> mine;
                    for (long n = 0; attacking; ++n) {
                        json objects = json::array();
                        for (int i = 0; i < objectsEach; ++i)
                            objects.push_back(
                                {{"collection", "fill"},
                                 {"key", std::to_string(c) + "-" + std::to_string(n) + "-" + std::to_string(i)},
                                 {"value", value}});
                        auto result = http->Post(std::string(wire::WriteObjects).c_str(), headers,
                                                 json{{"objects", objects}}.dump(), "application/json");
                        ++mine[result ? result->status : 0];
                    }
                    std::lock_guard lock(mutex);
                    for (auto [status, count] : mine) statuses[status] += count;
                });
            for (std::thread& connection : connections) connection.join();
        });
    for (std::thread& thread : threads) thread.join();
    const long stored = statuses.contains(200) ? statuses[200] * objectsEach * static_cast<long>(valueBytes) : 0;
    return std::to_string(made.load()) + " accounts signed into; " + std::to_string(stored >> 20)
           + " MiB of values acknowledged; their writes: " + List(statuses);
}

const std::vector<NamedAttack>& Attacks() {
    auto whole = [](Attack attack) {
        return [attack](int, std::atomic<bool>& attacking, int port, const std::string& key, const std::string& ca) {
            return attack(attacking, port, key, ca);
        };
    };
    static const std::vector<NamedAttack> attacks = {
        {"slow bodies", 1, whole(SlowBodies)},
        {"idle connections", 1, whole(IdleConnections)},
        {"large bodies", 1, whole(LargeBodies)},
        {"wrong passwords", 1, whole(WrongPasswords)},
        {"small bodies", 9000 / crowdPart, SmallBodies<crowdPart, 10>},
        {"3,000 small bodies", 1, SmallBodies<3000, 20>},
        {"slow headers", 2, SlowHeaders},
        {"half-done TLS", 2, HalfDoneTls},
        {"churned TLS", 4, ChurnedTls},
        {"own-account sign-ins", 1, OwnAccountSignIns, MakeAttackersAccounts},
        {"creation flood", 1, CreationFlood},
        {"same-row flood", 1, whole(SameRowFlood),
         [](int port, const std::string& key, const std::string& ca) {
             MakeAccounts(port, key, ca, FloodAccounts(20, 40, "rows"));
         }},
        {"disk fill", 1, whole(DiskFill),
         [](int port, const std::string& key, const std::string& ca) {
             MakeAccounts(port, key, ca, FloodAccounts(21, 10, "fill"));
         }},
    };
    return attacks;
}

// The attackers' processes of one run, each a part of an attack, stopped by SIGTERM, when it prints what it did.
class Attackers {
public:
    Attackers(const std::vector<const NamedAttack*>& attacks, int port, const std::string& key, const std::string& ca,
              const fs::path& log) {
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        for (const NamedAttack* attack : attacks)
            for (int part = 0; part < attack->parts; ++part) {
                int out[2];
                if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for an attacker");
                pid_t pid = StartTiedChild({self, "--attacker", attack->name, "--part", std::to_string(part), "--port",
                                            std::to_string(port), "--key", key, "--ca", ca},
                                           EnvironmentWith(), out[1], log.string());
                close(out[1]);
                if (pid < 0) {
                    close(out[0]);
                    throw std::runtime_error("an attacker didn't start");
                }
                children.push_back({pid, out[0], attack->name});
            }
    }
    ~Attackers() { Stop(); }
    Attackers(const Attackers&) = delete;

    // Stops them all and answers what each said, a line each.
    std::string Stop() {
        for (const Child& child : children) ::kill(child.pid, SIGTERM);
        std::string said;
        for (const Child& child : children) {
            std::string out;
            char buffer[4096];
            for (ssize_t got; (got = read(child.out, buffer, sizeof buffer)) > 0;)
                out.append(buffer, static_cast<std::size_t>(got));
            close(child.out);
            int status = 0;
            waitpid(child.pid, &status, 0);
            while (!out.empty() && out.back() == '\n') out.pop_back();
            said += (said.empty() ? "" : "\n    ") + child.name + ": "
                    + (out.empty() ? "ended without a word, status " + std::to_string(status) : out);
        }
        children.clear();
        return said;
    }

private:
    struct Child {
        pid_t pid;
        int out;
        std::string name;
    };
    std::vector<Child> children;
};

Figures Run(const HostileOptions& options, const std::string& program, const std::vector<const NamedAttack*>& attacks,
            std::function<std::string()> freshDatabase) {
    Figures figures;
    fs::path folder = fs::temp_directory_path() / ("orvak-hostile-" + Hex(RandomBytes(4)));
    fs::create_directories(folder);
    std::vector<std::string> arguments = {"--config", (folder / "config.json").string(), "--data",
                                          (folder / "data").string()};
    const std::string database = options.database.empty() ? "" : freshDatabase();
    if (!database.empty()) {
        arguments.push_back("--database");
        arguments.push_back(database);
    }
    // The accounts that the run needs, the players' and those an attack signs into, are made first, at limits that
    // let them all be made at once (a build that has no such limits makes them as it is); then the server is started
    // again, at its default limits, on the same database.
    {
        std::ofstream(folder / "config.json")
            << json{{"port", 0}, {"limits", {{"creationsAMinute", 1000000}, {"creationsPerAddress", 1000000}}}}.dump();
        auto making = std::make_unique<Instance>(arguments, folder / "log", std::vector<std::string>{}, program);
        if (making->Port() == 0) {
            making.reset();
            std::ofstream(folder / "config.json") << json{{"port", 0}}.dump();
            making = std::make_unique<Instance>(arguments, folder / "log", std::vector<std::string>{}, program);
        }
        if (making->Port() == 0) throw std::runtime_error("orvak-server didn't start:\n" + ReadFile(folder / "log"));
        const std::string key = ServerKey(folder / "data"), ca = making->Setting("ca-file");
        // Each player makes its account from its own address, which is then the account's.
        for (int i = 0; i < players; ++i) {
            int status =
                PostFrom(making->Port(), ca, Player(i), key, wire::CreateAccount,
                         {{"email", Email(i)}, {"password", password}, {"displayName", "Player " + std::to_string(i)}});
            if (status != 200) throw std::runtime_error("a player's account wasn't made");
        }
        for (const NamedAttack* attack : attacks)
            if (attack->prepare) attack->prepare(making->Port(), key, ca);
    }
    // Nor do those accounts count against the limits of accounts made, or of sign-ins, that the attack meets.
    (database.empty() ? OpenSqlite((folder / "data" / "orvak.db").string()) : OpenPostgres(database))
        ->Transaction([](Connection& connection) { connection.Exec("DELETE FROM attempts"); });
    std::ofstream(folder / "config.json") << json{{"port", 0}}.dump();
    Instance server(arguments, folder / "log", {}, program);
    if (server.Port() == 0) throw std::runtime_error("orvak-server didn't start:\n" + ReadFile(folder / "log"));
    const int port = server.Port();
    const std::string key = ServerKey(folder / "data"), ca = server.Setting("ca-file"), save = VeteranSave();

    // The players sign in, each from its own address.
    std::vector<std::unique_ptr<httplib::SSLClient>> clients;
    std::vector<std::string> tokens;
    for (int i = 0; i < players; ++i) {
        clients.push_back(GameClient(port, ca, Player(i)));
        auto result =
            clients.back()->Post(std::string(wire::SignInEmail).c_str(), {{std::string(wire::KeyHeader), key}},
                                 json{{"email", Email(i)}, {"password", password}}.dump(), "application/json");
        if (!result || result->status != 200) throw std::runtime_error("a player didn't sign in");
        tokens.push_back(json::parse(result->body)["token"]);
    }
    // The players play 3 s alone, so that the memory their own play takes (the database's caches, the threads and
    // connections in use) is in the start; the attack then takes hold for 3 s before the players are counted.
    const auto attackFrom = Clock::now() + std::chrono::seconds(3);
    const auto countFrom = attackFrom + std::chrono::seconds(3);
    const auto end = countFrom + std::chrono::seconds(options.seconds);
    std::atomic<bool> playing = true;
    std::atomic<long> peak = 0;
    std::mutex mutex;
    std::vector<double> latencies, onNew;  // of all saves, and of those on a new connection
    std::atomic<int> saves = 0, saved = 0, signedIn = 0;
    std::map<std::string, int> misses;
    // A request that wasn't answered 200, by what it was and what came instead; a 429 says which, the server busy or a
    // limit reached.
    auto miss = [&](const std::string& what, const httplib::Result& result) {
        std::string came = result ? std::to_string(result->status) : httplib::to_string(result.error());
        if (result && result->status == 429)
            came += result->body.find("busy") != std::string::npos ? " (busy)" : " (a limit)";
        std::lock_guard lock(mutex);
        ++misses[what + " " + came];
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < players; ++i)
        threads.emplace_back([&, i] {
            const std::string pair =
                json{{"objects",
                      {{{"collection", "saves"}, {"key", "save_now"}, {"value", save}},
                       {{"collection", "saves"}, {"key", "save_info"}, {"value", R"({"PlayerLevel":"250"})"}}}}}
                    .dump();
            httplib::Headers headers = {{std::string(wire::KeyHeader), key}, {"Authorization", "Bearer " + tokens[i]}};
            std::vector<double> mine, mineOnNew;
            for (int n = 1; Clock::now() < end; ++n) {
                // A player's connection lasts about a second, as the game's does between the calls of a scene.
                const bool fresh = n % 10 == 0;
                if (fresh) clients[i] = GameClient(port, ca, Player(i));
                auto began = Clock::now();
                auto result =
                    clients[i]->Post(std::string(wire::WriteObjects).c_str(), headers, pair, "application/json");
                if (began >= countFrom) {
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
                    if (fresh) mineOnNew.push_back(mine.back());
                    ++saves;
                    saved += result && result->status == 200;
                    if (!result || result->status != 200) miss(fresh ? "save, new connection:" : "save:", result);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
            onNew.insert(onNew.end(), mineOnNew.begin(), mineOnNew.end());
        });
    // The first player signs in again and again, from its own address, spread over the attack: once each, as a
    // player would try, not again and again.
    threads.emplace_back([&] {
        for (int i = 0; i < signIns; ++i) {
            std::this_thread::sleep_until(countFrom + std::chrono::seconds(options.seconds) * i / signIns);
            auto http = GameClient(port, ca, Player(0));
            auto result = http->Post(std::string(wire::SignInEmail).c_str(), {{std::string(wire::KeyHeader), key}},
                                     json{{"email", Email(0)}, {"password", password}}.dump(), "application/json");
            signedIn += result && result->status == 200;
            if (!result || result->status != 200) miss("sign-in:", result);
        }
    });
    // A newcomer makes an account, again and again spread over the attack, each time from an address the server
    // hasn't seen, as new players come.
    std::atomic<int> signedUp = 0;
    threads.emplace_back([&] {
        for (int i = 0; i < signUps; ++i) {
            std::this_thread::sleep_until(countFrom + std::chrono::seconds(options.seconds) * i / signUps);
            auto http = GameClient(port, ca, "127.16.0." + std::to_string(1 + i));
            auto result = http->Post(std::string(wire::CreateAccount).c_str(), {{std::string(wire::KeyHeader), key}},
                                     json{{"email", "newcomer" + std::to_string(i) + "@example.org"},
                                          {"password", password},
                                          {"displayName", "Newcomer"}}
                                         .dump(),
                                     "application/json");
            signedUp += result && result->status == 200;
            if (!result || result->status != 200) miss("sign-up:", result);
        }
    });
    std::this_thread::sleep_until(attackFrom);
    figures.startKiB = ResidentKiB(server.Pid());
    std::thread watcher([&] {
        while (playing) {
            peak = std::max(peak.load(), ResidentKiB(server.Pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    Attackers attackers(attacks, port, key, ca, folder / "attackers.log");
    for (std::thread& thread : threads) thread.join();
    figures.attackers = attackers.Stop();
    clients.clear();
    // Once the attack has ended, the server has had its time to let go of what it held: the longest of its
    // deadlines for a connection that is cut.
    std::this_thread::sleep_for(std::chrono::seconds(12));
    playing = false;
    watcher.join();
    figures.saves = saves;
    figures.saved = saved;
    figures.signIns = signIns;
    figures.signedIn = signedIn;
    figures.signUps = signUps;
    figures.signedUp = signedUp;
    figures.p99 = Percentile(latencies, 0.99);
    figures.p99OnNew = Percentile(onNew, 0.99);
    for (const auto& [what, count] : misses)
        figures.missed += (figures.missed.empty() ? "" : ", ") + what + " " + std::to_string(count);
    figures.peakKiB = std::max(peak.load(), PeakResidentKiB(server.Pid()));
    figures.afterKiB = ResidentKiB(server.Pid());
    server.Kill(SIGTERM);
    std::error_code ignored;
    if (options.keep)
        std::fprintf(stderr, "kept %s\n", folder.c_str());
    else
        fs::remove_all(folder, ignored);
    return figures;
}

}  // namespace

int Hostile(const HostileOptions& options, std::function<std::string()> freshDatabase) {
    // The idle connections take more files than a process gets by default: as many as the system allows, for this and
    // the server it starts.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    // Each attack alone, then all of them at once.
    std::vector<std::pair<std::string, std::vector<const NamedAttack*>>> runs;
    std::vector<const NamedAttack*> all;
    for (const NamedAttack& attack : Attacks()) {
        runs.push_back({attack.name, {&attack}});
        all.push_back(&attack);
    }
    runs.push_back({"all at once", all});
    std::vector<std::string> programs = options.servers;
    if (programs.empty()) programs.push_back(ORVAK_SERVER);
    std::printf(
        "%s, %d players saving every 100 ms, one signing in %d times and a newcomer signing up %d times, %d s an "
        "attack, "
        "%u cores, files %lu\n",
        options.database.empty() ? "SQLite" : "PostgreSQL", players, signIns, signUps, options.seconds,
        std::thread::hardware_concurrency(), static_cast<unsigned long>(files.rlim_cur));
    for (std::size_t p = 0; p < programs.size(); ++p) std::printf("server %zu: %s\n", p + 1, programs[p].c_str());
    std::printf("%-20s %6s %8s %8s %8s %9s %9s %9s %9s %9s  %s\n", "attack", "server", "saves", "200 %", "p99 ms",
                "sign-ins", "sign-ups", "start MiB", "peak MiB", "after MiB", "aims missed");
    // Each attack against each build in turn, so that the machine's load falls on both alike.
    for (const auto& [name, attacks] : runs)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            if (!options.attacks.empty()
                && std::find(options.attacks.begin(), options.attacks.end(), name) == options.attacks.end())
                continue;
            Figures figures = Run(options, programs[p], attacks, freshDatabase);
            const double share = 100.0 * figures.saved / std::max(figures.saves, 1);
            std::string missed;
            auto aim = [&](bool met, const char* what) {
                if (!met) missed += (missed.empty() ? "" : ", ") + std::string(what);
            };
            aim(share >= 95, "saves");
            aim(figures.p99 < 250, "p99");
            aim(figures.signedIn >= signIns - 1, "sign-ins");
            aim(figures.signedUp >= signUps - 1, "sign-ups");
            aim(figures.peakKiB < peakAim * 1024, "peak");
            aim(figures.afterKiB - figures.startKiB <= 32 * 1024, "after");
            std::printf("%-20s %6zu %8d %8.1f %8.1f %5d/%-3d %5d/%-3d %9.0f %9.0f %9.0f  %s\n", name.c_str(), p + 1,
                        figures.saves, share, figures.p99, figures.signedIn, figures.signIns, figures.signedUp,
                        figures.signUps, figures.startKiB / 1024.0, figures.peakKiB / 1024.0, figures.afterKiB / 1024.0,
                        missed.empty() ? "none" : missed.c_str());
            std::printf("    the saves' p99 on a new connection (a tenth of them) %.1f ms\n", figures.p99OnNew);
            if (!figures.missed.empty()) std::printf("    the players' misses: %s\n", figures.missed.c_str());
            std::printf("    %s\n", figures.attackers.c_str());
            std::fflush(stdout);
        }
    return 0;
}

namespace {
std::atomic<bool> attackerRunning = true;
}

int Attacker(const std::string& name, int part, int port, const std::string& key, const std::string& ca) {
    std::signal(SIGTERM, [](int) { attackerRunning = false; });
    for (const NamedAttack& attack : Attacks())
        if (attack.name == name) {
            std::printf("%s\n", attack.run(part, attackerRunning, port, key, ca).c_str());
            return 0;
        }
    std::fprintf(stderr, "orvak-load: no attack is named %s\n", name.c_str());
    return 2;
}

}  // namespace orvak::server
