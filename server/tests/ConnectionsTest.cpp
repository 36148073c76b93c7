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
// have closed, given up to 5 s to be back within 4 MiB of `start`.
struct Cost {
    double perConnection;
    long afterKiB;
};
template <typename Made>
Cost Measure(pid_t server, long start, int count, const std::function<std::unique_ptr<Made>()>& make) {
    const long before = ResidentKiB(server);
    std::vector<std::unique_ptr<Made>> connections;
    for (int i = 0; i < count; ++i) connections.push_back(make());
    // Read once the server has had a moment to take the last of them.
    std::this_thread::sleep_for(500ms * SlowerUnderCheck);
    Cost cost{double(ResidentKiB(server) - before) / count, 0};
    connections.clear();
    auto deadline = Clock::now() + 5s * SlowerUnderCheck;
    do std::this_thread::sleep_for(250ms);
    while (ResidentKiB(server) > start + (4 << 10) && Clock::now() < deadline);
    cost.afterKiB = ResidentKiB(server);
    return cost;
}

// 2,000 connections that never send a byte and 200 kept after an answer, over TLS, in three rounds. A silent one costs
// a few KiB (the TLS library's buffers are made only for a connection that speaks), and once they close the server is
// back within a few MiB of where it began, round after round.
TEST_P(Idle, ConnectionsCostAFewKibibytesEachAndGiveItBackOnceClosed) {
    RaiseFileLimit();
    Running server(GetParam(), {{"limits", {{"connectionsPerAddress", 1000}}}}, {}, Over::Https);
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
        EXPECT_LT(quiet.perConnection, 8.0 * LargerUnderCheck) << "KiB a silent connection, round " << round;
        Cost answered = Measure(pid, start, 200, kept);
        std::printf("round %d: %.1f KiB a silent connection, %.1f KiB a kept one, %ld KiB after (%ld at the start)\n",
                    round, quiet.perConnection, answered.perConnection, answered.afterKiB, start);
        EXPECT_LT(answered.afterKiB - start, (4 << 10) * LargerUnderCheck) << "KiB kept after round " << round;
    }
    EXPECT_EQ(spoke, 800) << "of the kept connections, answered";
}

INSTANTIATE_TEST_SUITE_P(, Idle, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
