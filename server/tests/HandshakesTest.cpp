// TLS handshakes as attackers begin them from many addresses, over the real socket: half done and left, or made and
// made again as fast as the server takes them. What handshakes in progress cost is bounded, given back once they have
// closed, and a player's saves, on kept and on new connections, are answered among them.
#include <csignal>
#include <sstream>

#include <fcntl.h>
#include <openssl/ssl.h>

#include "Crowd.h"
#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Handshakes = OnBoth;
constexpr long mebibyte = 1 << 10;  // in KiB, as the server's memory is read

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
TlsContext Trusting() {
    TlsContext context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    return context;
}

// A connection that sends its ClientHello and nothing more; -1 when it couldn't be made.
int HalfDone(SSL_CTX* context, int port, const std::string& from) {
    int fd = RawConnection(port, from);
    if (fd < 0) return fd;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    SSL* tls = SSL_new(context);
    SSL_set_fd(tls, fd);
    SSL_connect(tls);  // wants to read the server's answer, which never will be
    SSL_free(tls);
    return fd;
}

// A client over TLS, as the game is, from the loopback address `from`, waiting `seconds` to connect and to read.
std::unique_ptr<httplib::SSLClient> ClientFrom(int port, const std::string& from, int seconds) {
    auto http = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    http->enable_server_certificate_verification(false);
    http->set_keep_alive(true);
    http->set_connection_timeout(seconds);
    http->set_read_timeout(seconds);
    http->set_socket_options([from](socket_t socket) {
        sockaddr_in at = Loopback(from, 0);
        bind(socket, reinterpret_cast<sockaddr*>(&at), sizeof at);
    });
    return http;
}

// The player, over TLS as the game is, from an address of its own.
struct Player {
    Player(const Running& server, const std::string& from) : server(server), from(from) {
        auto [status, made] = Post(wire::CreateAccount,
                                   {{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}});
        if (status == 200) token = made["token"];
    }
    std::unique_ptr<httplib::SSLClient> Connect() const { return ClientFrom(server.Port(), from, 10); }
    // On a connection of its own, or on `kept`.
    std::pair<int, json> Post(std::string_view path, const json& body, httplib::SSLClient* kept = nullptr) const {
        std::unique_ptr<httplib::SSLClient> own = kept ? nullptr : Connect();
        httplib::Headers headers = {{std::string(wire::KeyHeader), server.key}};
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto result =
            (kept ? kept : own.get())->Post(std::string(path).c_str(), headers, body.dump(), "application/json");
        if (!result) return {0, json()};
        return {result->status, result->status == 200 ? json::parse(result->body) : json(result->body)};
    }
    // A save, timed in ms; its status.
    int Save(std::vector<double>& took, httplib::SSLClient* kept = nullptr) const {
        static const json pair = {{"objects",
                                   {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(17000, 's')}},
                                    {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}};
        auto began = Clock::now();
        int status = Post(wire::WriteObjects, pair, kept).first;
        took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        return status;
    }
    const Running& server;
    std::string from, token;
};

// The TLS library writes to the socket with write(): a handshake that the server has closed would end the tests with
// SIGPIPE.
void IgnoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(fraction * values.size()))];
}

// 10,000 connections from 200 addresses, at the default limits, each sending a ClientHello and nothing more. The
// handshakes in progress are bounded, so the server grows by a few KiB a connection where each had cost it 46 KiB, and
// gives back what they held once they have closed; a player's saves, on its kept connection and on new ones, are all
// answered among them, as the gate lets its new ones in before the attackers'.
//
// What stays once they have closed is weighed with the allocator keeping nothing for itself (GivingBackAtOnce): as
// the server ships, its threads' caches kept 12 to 22 MiB, as a loaded machine took it past the bound of 24 it was
// held to. Without them 1 to 13 MiB stays, as the pages of the blocks that outlive the attack (the database's, the
// player's connection's) fall; where the state of each handshake begun were kept after its close, 46 KiB for every one
// of the 2,500 or more that the gate lets begin in the attack's time, 110 MiB would stay, and the bound is a third of
// that. (That the connections' own few KiB go, round after round, is Idle's to show.) The player's slowest save is the
// machine's as much as the server's (68 ms to 4.6 s, at loads of 35 to 100): what the gate's order proves is that it
// is answered at all, where waiting behind the attackers' handshakes, 256 a second as each is cut after its turn of a
// second, it would wait some 38 s, and be cut at its header's deadline of 10 s, unanswered. orvak-load's half-done
// TLS attack reports the players' times.
TEST_P(Handshakes, HalfDoneFromTwoHundredAddressesCostLittleAndLeaveRoomForAPlayer) {
    RaiseFileLimit();
    IgnoreBrokenPipes();
    // Eight workers, each of which opens its database connection as it first serves a save (on SQLite, with a cache,
    // some 200 KiB), have done so before the start, as the player saves 40 times.
    Running server(GetParam(), {{"limits", {{"workers", 8}}}}, {}, Over::Https, GivingBackAtOnce);
    ASSERT_NE(server.Port(), 0) << server.Log();
    Player player(server, "127.0.0.60");
    ASSERT_FALSE(player.token.empty());
    std::vector<double> took;
    auto kept = player.Connect();
    for (int i = 0; i < 40; ++i) ASSERT_EQ(player.Save(took, i % 2 ? kept.get() : nullptr), 200);
    const pid_t pid = server.server->Pid();
    // The hash of the sign-up has let go of its memory by now.
    const long start = Settled(pid, 3s);

    TlsContext context = Trusting();
    std::vector<int> attackers;
    const int count = 10000 / LargerUnderCheck;
    for (int i = 0; i < count; ++i) {
        attackers.push_back(HalfDone(context.get(), server.Port(), "127.0.9." + std::to_string(1 + i % 200)));
        ASSERT_GE(attackers.back(), 0) << "connection " << i;
    }
    took.clear();
    int saved = 0;
    for (int i = 0; i < 20; ++i) saved += player.Save(took, i % 2 ? kept.get() : nullptr) == 200;
    const long peak = PeakResidentKiB(pid), held = ResidentKiB(pid);
    for (int fd : attackers) close(fd);
    const long after = Settled(pid, GivesMemoryBack ? 15s : 1s);
    std::printf(
        "%d half-done handshakes: the server grew by %ld MiB (%.1f KiB each), peaked at %ld MiB, and was %ld "
        "MiB from where it began once they had closed; the player's saves' slowest %.0f ms\n",
        count, (held - start) / mebibyte, double(held - start) / count, peak / mebibyte, (after - start) / mebibyte,
        Percentile(took, 1));
    EXPECT_EQ(saved, 20) << "of the player's saves, each answered within 10 s";
    if (GivesMemoryBack) {
        // The handshakes in progress at once (256 of some 46 KiB, 12 MiB, with room to 32), and what a connection
        // waiting for its turn holds: 2 to 3 KiB measured against 8, where a handshake's state each would be 46.
        EXPECT_LT(held - start, 512 * 64 + count * 8) << "KiB grown";
        EXPECT_LT(peak, 512 * mebibyte) << "KiB at the peak";
        EXPECT_LT(after - start, 32 * mebibyte) << "KiB kept once they had closed";
    }
}

// Attackers from 200 addresses keep twice the cap of connections over TLS, each made whole and then idle, and make
// each again as soon as the server closes it for room: a flood of handshakes, as many as the connections' threads can
// make. A player who saves every 50 ms, on its kept connection and every tenth time on a new one, has its saves
// answered among them: the handshakes in progress are bounded, and their steps run on half the connections' threads
// at most, so its requests find a thread free; the backlog is taken whole, and its new connection's turn comes behind
// one of each address at most. A flood that takes every core of the machine (here the attackers' own work takes as
// much as the server's) slows the machine's time for all, a player's requests among them: that is for what stands in
// front of the server (docs/server.md); what holds here is that the player's kept connection is answered, and soon,
// and that its new ones, slowed with the machine, aren't cut for the time they wait on the server.
TEST_P(Handshakes, MadeAgainAsTheCapClosesThemTheyLeaveAPlayersSavesAnswered) {
    RaiseFileLimit();
    IgnoreBrokenPipes();
    const int cap = 3000;
    Running server(GetParam(), {{"limits", {{"connections", cap}}}}, {}, Over::Https);
    ASSERT_NE(server.Port(), 0) << server.Log();
    Player player(server, "127.0.0.60");
    ASSERT_FALSE(player.token.empty());
    // Its kept connection is made before the attack.
    std::vector<double> took;
    auto kept = player.Connect();
    ASSERT_EQ(player.Save(took, kept.get()), 200);

    std::atomic<bool> done = false;
    std::atomic<int> made = 0;
    std::vector<std::thread> attackers;
    for (int t = 0; t < 6; ++t)
        attackers.emplace_back([&, t] {
            TlsContext context = Trusting();
            // Each made without waiting on any: its handshake goes on as its socket is ready.
            struct Held {
                int fd = -1;
                SSL* tls = nullptr;
                bool whole = false;
            };
            std::vector<Held> held(2 * cap / 6);
            auto open = [&](Held& connection, int i) {
                if (connection.tls) SSL_free(connection.tls);
                if (connection.fd >= 0) close(connection.fd);
                connection = {};
                int fd = RawConnection(server.Port(), "127.0.10." + std::to_string(1 + (t * 1000 + i) % 200));
                if (fd < 0) return;
                fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
                connection = {fd, SSL_new(context.get())};
                SSL_set_fd(connection.tls, fd);
                SSL_connect(connection.tls);
            };
            for (std::size_t i = 0; i < held.size() && !done; ++i) open(held[i], int(i));
            while (!done) {
                std::vector<pollfd> ready;
                for (const Held& connection : held) ready.push_back({.fd = connection.fd, .events = POLLIN});
                poll(ready.data(), ready.size(), 50);
                for (std::size_t i = 0; i < held.size() && !done; ++i) {
                    Held& connection = held[i];
                    if (ready[i].fd >= 0 && !(ready[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                    if (connection.tls && !connection.whole) {
                        int result = SSL_connect(connection.tls);
                        if (result == 1) {
                            connection.whole = true;
                            ++made;
                            continue;
                        }
                        if (SSL_get_error(connection.tls, result) == SSL_ERROR_WANT_READ) continue;
                    }
                    // Closed by the server, for room or at its deadline: made again at once.
                    open(connection, int(i));
                }
            }
            for (Held& connection : held) {
                if (connection.tls) SSL_free(connection.tls);
                if (connection.fd >= 0) close(connection.fd);
            }
        });
    std::this_thread::sleep_for(2s);
    std::vector<double> onKept, onNew;
    int saved = 0, saves = 0;
    for (auto until = Clock::now() + 6s; Clock::now() < until; ++saves) {
        saved += saves % 10 ? player.Save(onKept, kept.get()) == 200 : player.Save(onNew) == 200;
        std::this_thread::sleep_for(50ms);
    }
    const int before = made;
    std::this_thread::sleep_for(1s);
    const int churn = made - before;
    done = true;
    for (std::thread& thread : attackers) thread.join();
    std::printf(
        "%d of %d saves answered; on the kept connection p99 %.0f ms, on new ones the median %.0f ms; among %d "
        "handshakes a second\n",
        saved, saves, Percentile(onKept, 0.99), Percentile(onNew, 0.5), churn);
    EXPECT_GE(saved, saves * 95 / 100);
    // The build before made 2 saves in the 6 s, on a new connection each time, waiting 3 to 5 s in the backlog behind
    // the attackers' connections, or its kept connection's p99 was 3 to 15 s. Here, on a machine that others load
    // too, each was under 1 s.
    EXPECT_GE(saves, 10);
    EXPECT_LT(Percentile(onKept, 0.99), 2000 * SlowerUnderCheck) << "ms, the p99 of the saves on the kept connection";
    EXPECT_LT(Percentile(onNew, 0.5), 2000 * SlowerUnderCheck) << "ms, the median of the saves on new connections";
}

// With room for 16 handshakes at once, attackers from 20 addresses keep them all taken: 200 connections, each sending a
// ClientHello and nothing more, made again as soon as it is cut. Each player's new connection takes the place of the
// attackers' that has been in progress longest, and doesn't wait for the attackers' to have had their time: a player's
// from an address of its own each time, that has begun none lately (the build before let it in only as those were cut,
// all at once each second: its handshake waited 0.9 s on the median); and one player's, always from its one address,
// which has begun more lately than any attacker's, 40 connections in a moment before the attack, as a game makes a new
// connection every second or so. Its address has one connection at the gate where each of the attackers' has ten, and
// its turn comes first (the build before let it in behind the attackers' connections waiting: 3 of 20 weren't answered
// within 5 s, and the median was 963 ms).
TEST_P(Handshakes, APlayersNewConnectionDoesntWaitForTheAttackersHandshakesToEnd) {
    IgnoreBrokenPipes();
    for (bool often : {false, true}) {
        Running server(GetParam(), {{"limits", {{"handshakes", 16}}}}, {}, Over::Https);
        ASSERT_NE(server.Port(), 0) << server.Log();
        auto connect = [&](const std::string& from) { return ClientFrom(server.Port(), from, 5); };
        auto from = [often](int i) { return often ? std::string("127.0.0.99") : "127.0.0." + std::to_string(100 + i); };
        for (int i = 0; often && i < 40; ++i) ASSERT_TRUE(connect(from(0))->Get("/health")) << "before the attack";
        std::atomic<bool> attacking = true;
        std::thread crowd([&] {
            CrowdPlan plan{.connections = 200, .tls = CrowdPlan::Tls::HelloOnly};
            for (int a = 1; a <= 20; ++a) plan.from.push_back("127.0.11." + std::to_string(a));
            RunCrowd(plan, server.Port(), attacking);
        });
        // Each attacker's address has begun a few by now.
        std::this_thread::sleep_for(3s);
        std::vector<double> took;
        int answered = 0;
        for (int i = 0; i < 20; ++i) {
            auto http = connect(from(i));
            auto began = Clock::now();
            auto result = http->Get("/health");
            took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
            answered += result && result->status == 200;
            std::this_thread::sleep_for(37ms);
        }
        attacking = false;
        crowd.join();
        const char* whose = often ? "new connections from one address that connects often" : "players' new connections";
        std::printf("%d of 20 %s answered; their median %.0f ms, the slowest %.0f ms\n", answered, whose,
                    Percentile(took, 0.5), Percentile(took, 1));
        EXPECT_EQ(answered, 20) << whose;
        EXPECT_LT(Percentile(took, 0.5), 150 * SlowerUnderCheck) << "ms, the median of the " << whose;
    }
}

INSTANTIATE_TEST_SUITE_P(, Handshakes, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

// The processor time a process has taken, in the system's ticks (a hundredth of a second).
long CpuTicks(pid_t pid) {
    std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12) ticks += std::stol(field);  // user and system time
    return ticks;
}

// What a handshake costs the server is not the client's to choose: one that offers P-384 first, as a system's defaults
// can and any attacker may, costs it about what one offering X25519 first does, where P-384's key agreement cost it
// three times as much (3.1 ms of CPU a handshake against 0.9, on a loaded machine). The server's own CPU time over
// 400 whole handshakes each way, in turns, the one against the other; the database has no part in it.
TEST(HandshakesCost, AClientOfferingP384FirstCostsTheServerAboutWhatOneOfferingX25519Does) {
    IgnoreBrokenPipes();
    Running server(Backend::Sqlite, json::object(), {}, Over::Https);
    ASSERT_NE(server.Port(), 0) << server.Log();
    const pid_t pid = server.server->Pid();
    int done = 0;
    auto cost = [&](const char* groups) {
        TlsContext context = Trusting();
        SSL_CTX_set1_groups_list(context.get(), groups);
        const long before = CpuTicks(pid);
        for (int i = 0; i < 100; ++i) {
            int fd = RawConnection(server.Port());
            SSL* tls = SSL_new(context.get());
            SSL_set_fd(tls, fd);
            done += SSL_connect(tls) == 1;
            SSL_free(tls);
            close(fd);
        }
        return CpuTicks(pid) - before;
    };
    long x25519 = 0, p384 = 0;
    for (int round = 0; round < 4; ++round) {
        x25519 += cost("X25519:P-256:P-384");
        p384 += cost("P-384:P-256:X25519");
    }
    std::printf("the server's CPU for 400 handshakes: %ld ms offered X25519 first, %ld ms offered P-384 first\n",
                x25519 * 10, p384 * 10);
    EXPECT_EQ(done, 800);
    EXPECT_LT(p384, x25519 * 3 / 2) << "ticks";
}

}  // namespace
}  // namespace orvak::server
