// Connections as an attacker holds them, over the real socket on each database: thousands of idle ones, from many
// addresses, cost the server a few KiB each, give their memory back once closed, and never keep a player out.
#include <openssl/ssl.h>

#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Idle = OnBoth;

const std::string health = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// A connection that never sends a byte.
struct Silent {
    Silent(int port, const std::string& from) : fd(RawConnection(port, from)) {}
    ~Silent() {
        if (fd >= 0) close(fd);
    }
    int fd;
};

// A TLS connection that has had one answer and is kept, trusting any certificate: only its cost is measured.
struct Kept {
    Kept(SSL_CTX* context, int port, const std::string& from) : fd(RawConnection(port, from)), tls(SSL_new(context)) {
        SSL_set_fd(tls, fd);
        char answer[4096];
        ok = fd >= 0 && SSL_connect(tls) == 1 && SSL_write(tls, health.data(), int(health.size())) > 0
             && SSL_read(tls, answer, sizeof answer) > 0;
    }
    ~Kept() {
        SSL_free(tls);
        if (fd >= 0) close(fd);
    }
    int fd;
    SSL* tls;
    bool ok = false;
};

// The KiB a connection that the server holds for `count` of them, made by `make`; and the KiB it holds once they
// have closed, given up to 15 s to be back within `GivenBack` of `start` (the allocator's thread gives back what has
// been free for a second, later on a loaded machine).
struct Cost {
    double perConnection;
    long afterKiB;
};
// Within this of where it began, in KiB: the build before kept about 100 MiB more each round, and this one keeps 1.
constexpr long GivenBack = 8 << 10;
template <typename Made>
Cost Measure(pid_t server, long start, int count, const std::function<std::unique_ptr<Made>()>& make) {
    const long before = ResidentKiB(server);
    std::vector<std::unique_ptr<Made>> connections;
    for (int i = 0; i < count; ++i) connections.push_back(make());
    // Read once the server has had a moment to take the last of them.
    std::this_thread::sleep_for(500ms * SlowerUnderCheck);
    Cost cost{double(ResidentKiB(server) - before) / count, 0};
    connections.clear();
    // The sanitizers' allocator keeps what is freed: there is nothing to wait for.
    auto deadline = Clock::now() + (GivesMemoryBack ? 15s : 1s);
    do std::this_thread::sleep_for(250ms);
    while (ResidentKiB(server) > start + GivenBack && Clock::now() < deadline);
    cost.afterKiB = ResidentKiB(server);
    return cost;
}

// 2,000 connections that never send a byte and 200 kept after an answer, over TLS, in three rounds. Either costs a few
// KiB (the TLS library's buffers are made only for a connection that speaks, and given back while it waits), and once
// they close the server is back within a few MiB of where it began, round after round. Weighed with the allocator
// keeping nothing for itself (GivingBackAtOnce), a connection's cost is its own, the same each round: as the server
// ships, what its threads' caches took in or gave back moved the figure of a kept connection by 18 KiB either way.
TEST_P(Idle, ConnectionsCostAFewKibibytesEachAndGiveItBackOnceClosed) {
    RaiseFileLimit();
    Running server(GetParam(), {{"limits", {{"connectionsPerAddress", 1000}}}}, {}, Over::Https, GivingBackAtOnce);
    ASSERT_NE(server.Port(), 0) << server.Log();
    const pid_t pid = server.server->Pid();
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    int made = 0, spoke = 0;
    std::function<std::unique_ptr<Silent>()> silent = [&] {
        auto connection = std::make_unique<Silent>(server.Port(), "127.0.1." + std::to_string(1 + made++ % 4));
        EXPECT_GE(connection->fd, 0);
        return connection;
    };
    std::function<std::unique_ptr<Kept>()> kept = [&] {
        auto connection = std::make_unique<Kept>(context.get(), server.Port(), "127.0.2.1");
        spoke += connection->ok;
        return connection;
    };
    // A first round takes the threads' and the allocator's own memory, which stays.
    Measure(pid, 0, 200, kept);
    const long start = ResidentKiB(pid);
    for (int round = 0; round < 3; ++round) {
        Cost quiet = Measure(pid, start, 2000, silent);
        Cost answered = Measure(pid, start, 200, kept);
        std::printf("round %d: %.1f KiB a silent connection, %.1f KiB a kept one, %ld KiB after (%ld at the start)\n",
                    round, quiet.perConnection, answered.perConnection, answered.afterKiB, start);
        // The sanitizers' allocator holds what is freed aside for a while and takes new memory meanwhile: there the
        // connections are made and closed, and their cost is the real allocator's to show.
        if (GivesMemoryBack) {
            // Its socket and what the server keeps of a connection waiting to be spoken to: 2.4 KiB, where the TLS
            // library's state and buffers made at once were 62 to 91.
            EXPECT_LT(quiet.perConnection, 8.0) << "KiB a silent connection, round " << round;
            // The TLS library's state of a connection that has spoken, 18.3 KiB; the stream's buffers, kept, were 50
            // KiB more.
            EXPECT_LT(answered.perConnection, 32.0) << "KiB a kept connection, round " << round;
            EXPECT_LT(answered.afterKiB - start, GivenBack) << "KiB kept after round " << round;
        }
    }
    EXPECT_EQ(spoke, 800) << "of the kept connections, answered";
}

// Attackers from three addresses hold the cap of connections, a third of them silent, a third kept after an answer and
// a third dripping a header, and open a new one for each that the server closes. A player's every save, each on a new
// connection, is answered 200: the server closes the longest waiting to make room, and a connection that an attacker
// has just opened waits less than any other.
TEST_P(Idle, AtTheCapANewConnectionTakesThePlaceOfTheLongestWaiting) {
    RaiseFileLimit();
    Running server(GetParam(), {{"limits", {{"connections", 300}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client player = server.Connect("127.0.0.50");
    auto [status, made] = player.Post(
        wire::CreateAccount, {{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}});
    ASSERT_EQ(status, 200);
    const std::string token = made["token"];

    enum Kind { Silent, Kept, Dripping };
    struct Held {
        Kind kind;
        int fd;
    };
    auto open = [&](Kind kind, int i) {
        int fd = RawConnection(server.Port(), "127.0.3." + std::to_string(1 + i % 3));
        if (kind == Kept) SendText(fd, health);
        if (kind == Dripping) SendText(fd, "POST /v1/objects/write HTTP/1.1\r\n");
        return Held{kind, fd};
    };
    std::vector<Held> held;
    for (int i = 0; i < 330; ++i) held.push_back(open(Kind(i % 3), i));
    std::atomic<bool> done = false;
    std::atomic<int> reopened = 0;
    std::thread attacker([&] {
        auto dripped = Clock::now();
        while (!done) {
            std::vector<pollfd> ready;
            for (const Held& connection : held) ready.push_back({.fd = connection.fd, .events = POLLIN});
            poll(ready.data(), ready.size(), 50);
            for (std::size_t i = 0; i < held.size(); ++i) {
                if (!(ready[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char answer[4096];
                if (recv(held[i].fd, answer, sizeof answer, MSG_DONTWAIT) > 0) continue;
                close(held[i].fd);
                held[i] = open(held[i].kind, int(i));
                ++reopened;
            }
            if (Clock::now() - dripped > 500ms) {
                dripped = Clock::now();
                for (const Held& connection : held)
                    if (connection.kind == Dripping) SendText(connection.fd, "X-Drip: 1\r\n");
            }
        }
    });
    std::this_thread::sleep_for(500ms);
    const json pair = {{"objects",
                        {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(17000, 's')}},
                         {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}};
    int saved = 0;
    for (int i = 0; i < 20; ++i)
        saved += server.Connect("127.0.0.50").Post(wire::WriteObjects, pair, token).first == 200;
    done = true;
    attacker.join();
    for (const Held& connection : held) close(connection.fd);
    EXPECT_EQ(saved, 20);
    EXPECT_GE(reopened, 30) << "the attackers' connections past the cap, and those closed for the player's";
    EXPECT_TRUE(server.Logged("took the place of the connection that had done least for it"));
}

// At the real scale and caps: 10,300 connections that send nothing, 250 from each of 42 addresses, are more than the
// cap of all, and a player's 20 saves, each on a new connection, are all answered.
TEST_P(Idle, TenThousandSilentConnectionsFromFortyTwoAddressesLeaveRoomForAPlayer) {
    RaiseFileLimit();
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client player = server.Connect("127.0.0.50");
    auto [status, made] = player.Post(
        wire::CreateAccount, {{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}});
    ASSERT_EQ(status, 200);
    const std::string token = made["token"];
    std::vector<std::unique_ptr<Silent>> silent;
    for (int i = 0; i < 10300; ++i)
        silent.push_back(std::make_unique<Silent>(server.Port(), "127.0.6." + std::to_string(1 + i / 250)));
    const json save = {
        {"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(17000, 's')}}}}};
    int saved = 0;
    for (int i = 0; i < 20; ++i)
        saved += server.Connect("127.0.0.50").Post(wire::WriteObjects, save, token).first == 200;
    EXPECT_EQ(saved, 20);
}

INSTANTIATE_TEST_SUITE_P(, Idle, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
