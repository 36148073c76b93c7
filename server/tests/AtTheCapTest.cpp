// The cap of connections as attackers from many loopback addresses fill it over TLS, against the real server on each
// database: whatever they send, close or reset, the process serves on, and the places it makes for new connections
// are taken from the connections that have done least for what they hold, not from the players'.
#include <mutex>
#include <random>

#include <openssl/ssl.h>
#include <sys/wait.h>

#include "Crowd.h"
#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using AtTheCap = OnBoth;

// Whether the server's process is still running: it is this test's child, so its end is seen at once.
bool Alive(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
}

// The attackers' side of TLS, trusting any certificate. `resuming`, every connection after the first resumes the
// first's session over TLS 1.2, as an attacker that opens thousands would, to pay for no key exchange.
struct ClientContext {
    explicit ClientContext(bool resuming = false) : context(SSL_CTX_new(TLS_client_method())), resuming(resuming) {
        SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
        if (resuming) SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION);
    }
    ~ClientContext() {
        if (session) SSL_SESSION_free(session);
        SSL_CTX_free(context);
    }
    SSL_CTX* context;
    const bool resuming;
    std::mutex mutex;
    SSL_SESSION* session = nullptr;
};

// A connection of an attacker's, written to by hand: over TLS trusting any certificate, or plain without a context;
// closed as the attacker likes.
class Attacker {
public:
    Attacker(ClientContext* context, int port, const std::string& from) : fd(RawConnection(port, from)) {
        if (fd < 0) return;
        timeval patience{.tv_sec = 2, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (!context) return;
        tls = SSL_new(context->context);
        SSL_set_fd(tls, fd);
        if (context->resuming) {
            std::lock_guard lock(context->mutex);
            if (context->session) SSL_set_session(tls, context->session);
        }
        if (SSL_connect(tls) != 1) {
            Close(false);
            return;
        }
        if (context->resuming) {
            std::lock_guard lock(context->mutex);
            if (!context->session) context->session = SSL_get1_session(tls);
        }
    }
    ~Attacker() { Close(false); }
    Attacker(const Attacker&) = delete;
    bool Open() const { return fd >= 0; }
    // Whether the server has closed it (or sent something, which for these is a refusal before the close).
    bool Ended() {
        pollfd ready{.fd = fd, .events = POLLIN};
        return fd < 0 || poll(&ready, 1, 0) > 0;
    }
    bool Send(std::string_view bytes) {
        if (tls ? SSL_write(tls, bytes.data(), static_cast<int>(bytes.size())) > 0 : fd >= 0 && SendText(fd, bytes))
            return true;
        Close(false);
        return false;
    }
    // A reset, where the server may be reading or writing: the next thing it does on the socket fails.
    void Close(bool reset) {
        if (reset && fd >= 0) {
            linger now{.l_onoff = 1, .l_linger = 0};
            setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
        if (tls) SSL_free(tls);
        if (fd >= 0) close(fd);
        tls = nullptr;
        fd = -1;
    }

private:
    int fd;
    SSL* tls = nullptr;
};

// A client as the game is, over TLS where the server speaks it, from an address of its own, its connection kept
// between requests. `connections`, where given, counts the connections it makes: one, unless the server closed the
// one it kept.
std::unique_ptr<httplib::ClientImpl> GameClient(const Running& server, const std::string& from,
                                                std::atomic<int>* connections = nullptr) {
    std::unique_ptr<httplib::ClientImpl> http;
    if (server.over == Over::Https) {
        auto tls = std::make_unique<httplib::SSLClient>("127.0.0.1", server.Port());
        tls->set_ca_cert_path(server.server->Setting("ca-file").c_str());
        http = std::move(tls);
    } else {
        http = std::make_unique<httplib::ClientImpl>("127.0.0.1", server.Port());
    }
    http->set_keep_alive(true);
    http->set_connection_timeout(2);
    http->set_read_timeout(10);
    http->set_write_timeout(10);
    http->set_socket_options([from, connections](socket_t socket) {
        if (connections) ++*connections;
        sockaddr_in at = Loopback(from, 0);
        bind(socket, reinterpret_cast<sockaddr*>(&at), sizeof at);
    });
    return http;
}

// A player of its own address who has made an account, and saves the game's pair of documents on a kept connection.
struct Player {
    Player(const Running& server, const std::string& from)
        : server(server), from(from), http(GameClient(server, from, &connections)) {
        auto made = http->Post(
            std::string(wire::CreateAccount).c_str(), {{std::string(wire::KeyHeader), server.key}},
            json{{"email", from + "@example.org"}, {"password", "long enough now"}, {"displayName", "P"}}.dump(),
            "application/json");
        if (made && made->status == 200) token = json::parse(made->body)["token"];
    }
    // Answers the status of one save, 0 for none, and counts it with its time.
    int Save() {
        static const std::string pair =
            json{{"objects",
                  {{{"collection", "saves"}, {"key", "save_now"}, {"value", std::string(17000, 's')}},
                   {{"collection", "saves"}, {"key", "save_info"}, {"value", "{}"}}}}}
                .dump();
        auto began = Clock::now();
        auto result = http->Post(std::string(wire::WriteObjects).c_str(),
                                 {{std::string(wire::KeyHeader), server.key}, {"Authorization", "Bearer " + token}},
                                 pair, "application/json");
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        ++saves;
        int status = result ? result->status : 0;
        saved += status == 200;
        return status;
    }
    // What it has counted so far, and the counting of what came after it forgotten: the saves before an attack.
    struct Figures {
        int saves, saved;
        std::size_t millis;
    };
    Figures Counted() const { return {saves, saved, millis.size()}; }
    void Forget(Figures before) {
        saves = before.saves;
        saved = before.saved;
        millis.resize(before.millis);
    }
    double P99() const {
        std::vector<double> sorted = millis;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    }
    const Running& server;
    std::string from, token;
    std::unique_ptr<httplib::ClientImpl> http;
    int saves = 0, saved = 0;
    std::vector<double> millis;
    std::atomic<int> connections = 0;
};

// Each player saves `pause` after its last save until `playing` ends, on a new connection every `freshEvery`th time,
// its saves counted only while `counting`: a thread each.
std::vector<std::thread> Play(const Running& server, std::vector<std::unique_ptr<Player>>& players,
                              const std::atomic<bool>& playing, const std::atomic<bool>& counting, int freshEvery,
                              std::chrono::milliseconds pause) {
    std::vector<std::thread> play;
    for (auto& player : players)
        play.emplace_back([&server, &playing, &counting, freshEvery, pause, one = player.get()] {
            for (int n = 1; playing; ++n) {
                if (n % freshEvery == 0) one->http = GameClient(server, one->from);
                Player::Figures before = one->Counted();
                one->Save();
                if (!counting) one->Forget(before);
                std::this_thread::sleep_for(pause);
            }
        });
    return play;
}

// What the attackers' connections do, each a request that never ends: a large body announced and dripped, a header
// dripped, or nothing once the handshake is done; `closing`, a third are closed or reset as they are made (the server
// may be reading their hello) and the rest now and then as they drip.
enum class Kind { Body, Header, Silent };
struct Mix {
    std::vector<Kind> kinds;
    bool closing = false;
};

// Connections that fill the cap as `mix` says from `addresses` addresses of 127.0.`net`.x, `each` from each, each
// opened again once closed: a thread an address, until Stop.
struct Hostile {
    Hostile(const Running& server, int net, int addresses, int each, Mix mix, unsigned seed) {
        // The library writes a reset socket with write(), which would end the test.
        std::signal(SIGPIPE, SIG_IGN);
        const std::string post = "POST " + std::string(wire::WriteObjects) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 + std::string(wire::KeyHeader) + ": " + server.key + "\r\n";
        for (int a = 0; a < addresses; ++a)
            threads.emplace_back([this, &server, post, net, a, each, mix, seed] {
                const std::string from = "127.0." + std::to_string(net) + "." + std::to_string(1 + a);
                std::mt19937 random(seed + unsigned(a));
                std::vector<std::unique_ptr<Attacker>> mine(each);
                while (!done) {
                    for (std::size_t i = 0; i < mine.size() && !done; ++i) {
                        auto& connection = mine[i];
                        const Kind kind = mix.kinds[i % mix.kinds.size()];
                        if (connection && connection->Ended()) connection->Close(false);
                        if (!connection || !connection->Open()) {
                            connection = std::make_unique<Attacker>(&context, server.Port(), from);
                            ++opened;
                            if (mix.closing && random() % 3 == 0)
                                connection->Close(random() % 2);
                            else if (kind == Kind::Body)
                                connection->Send(post + "Content-Length: 4194240\r\n\r\n");
                            else if (kind == Kind::Header)
                                connection->Send(post + "X-Drip: ");
                            continue;
                        }
                        switch (mix.closing ? random() % 20 : 20) {
                            case 0: connection->Close(false); break;
                            case 1: connection->Close(true); break;
                            default:
                                if (kind == Kind::Body) connection->Send("{");
                                if (kind == Kind::Header) connection->Send("x");
                        }
                    }
                    std::this_thread::sleep_for(20ms);
                }
            });
    }
    ~Hostile() { Stop(); }
    void Stop() {
        done = true;
        for (std::thread& thread : threads)
            if (thread.joinable()) thread.join();
    }
    ClientContext context;
    std::atomic<bool> done = false;
    std::atomic<long> opened = 0;
    std::vector<std::thread> threads;
};

// 400 slow bodies from 8 addresses against a cap of 300, a third of them closed or reset as they are made and the
// rest closed or reset now and then as they drip: each close that the cap or the client makes ends that connection
// alone. The server lives through it, and a player's saves are answered during it and after.
TEST_P(AtTheCap, ClosingConnectionsAsTheyReadOrShakeHandsEndsThemAlone) {
    RaiseFileLimit();
    Running server(GetParam(), {{"limits", {{"connections", 300}}}}, {}, Over::Https);
    ASSERT_NE(server.Port(), 0) << server.Log();
    const pid_t pid = server.server->Pid();
    Player player(server, "127.0.0.50");
    ASSERT_FALSE(player.token.empty());
    const unsigned seed = std::random_device()();
    {
        Hostile attack(server, 7, 8, 50, {.kinds = {Kind::Body}, .closing = true}, seed);
        auto end = Clock::now() + 8s;
        while (Clock::now() < end && Alive(pid)) {
            player.Save();
            std::this_thread::sleep_for(200ms);
        }
        attack.Stop();
        std::printf("%ld attackers' connections opened, %d of %d saves answered 200\n", attack.opened.load(),
                    player.saved, player.saves);
    }
    ASSERT_TRUE(Alive(pid)) << "seed " << seed << "\n" << server.Log().substr(0, 20000);
    for (int i = 0; i < 5; ++i) {
        auto health = GameClient(server, "127.0.0.50")->Get("/health");
        EXPECT_TRUE(health && health->status == 200) << "seed " << seed;
    }
    EXPECT_EQ(player.Save(), 200) << "seed " << seed;
    EXPECT_GT(player.saved, 0) << "seed " << seed;
}

// Attackers from 12 addresses hold a cap of 300 with requests that never end (bodies and headers dripped, connections
// silent after their handshake), each opened again once closed, so that every connection they open makes the server
// close one. Ten players save every second on kept connections, which wait between saves: the connections closed to
// make room are the attackers', which never had a request answered, and the players' saves are answered on the
// connections they kept. (The build before closed the players' as they waited, as readily as the attackers'.)
TEST_P(AtTheCap, APlayersKeptConnectionOutranksTheAttackersThatNeverFinishedARequest) {
    RaiseFileLimit();
    Running server(GetParam(), {{"limits", {{"connections", 300}}}}, {}, Over::Https);
    ASSERT_NE(server.Port(), 0) << server.Log();
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 10; ++i) {
        players.push_back(std::make_unique<Player>(server, "127.0.0." + std::to_string(60 + i)));
        ASSERT_FALSE(players.back()->token.empty());
    }
    const unsigned seed = std::random_device()();
    Hostile attack(server, 8, 12, 30, {.kinds = {Kind::Body, Kind::Header, Kind::Silent}}, seed);
    // The attack takes the cap first.
    std::this_thread::sleep_for(2s);
    std::vector<std::thread> playing;
    const auto end = Clock::now() + 8s;
    for (auto& player : players)
        playing.emplace_back([&end, &player] {
            while (Clock::now() < end) {
                player->Save();
                std::this_thread::sleep_for(1s);
            }
        });
    for (std::thread& thread : playing) thread.join();
    attack.Stop();
    int saves = 0, saved = 0, lost = 0;
    double p99 = 0;
    for (auto& player : players) {
        saves += player->saves;
        saved += player->saved;
        lost += player->connections - 1;
        p99 = std::max(p99, player->P99());
    }
    std::printf(
        "%d of %d saves answered 200, the worst player's p99 %.1f ms, %d kept connections lost; %ld attackers' "
        "connections opened\n",
        saved, saves, p99, lost, attack.opened.load());
    EXPECT_GE(saved, saves * 95 / 100) << "seed " << seed;
    EXPECT_LE(lost, saves * 5 / 100) << "kept connections that the server closed; seed " << seed;
    EXPECT_TRUE(server.Logged("took the place of the connection that had done least for it"));
}

// 10,000 connections over TLS from 200 addresses, each sending 8 KB of a header and then a byte of it a second, each
// opened again once closed (at its header's deadline, or to make room): the server holds them within its bound and
// gives their memory back once they have gone, and ten players' saves, on connections each kept for four, are
// answered among them. The attackers resume one session, so that 10,000 handshakes don't take a loaded machine's every
// core from the test and the server alike.
//
// What stays once they have gone is weighed with the allocator keeping nothing for itself (GivingBackAtOnce): as the
// server ships, its threads' caches and the pages those pin kept 14 to 28 MiB, which a loaded machine brought to the
// bound of 32 it was held to. Without them, 9 to 10 MiB stays, the players' database connections and what the
// sessions' cache keeps among it; a connection's header buffer kept after its close, 9 KiB, would leave 90 MiB: the
// bound is a third of that. The players' p99 (54 to 410 ms on the shared machine) is the hostile load's to report:
// here, that they are answered, on the connections they keep.
TEST_P(AtTheCap, TenThousandSlowHeadersFromTwoHundredAddressesLeaveThePlayersServedAndTheMemoryGivenBack) {
    RaiseFileLimit();
    Running server(GetParam(), json::object(), {}, Over::Https, GivingBackAtOnce);
    ClientContext context(true);
    ASSERT_NE(server.Port(), 0) << server.Log();
    const pid_t pid = server.server->Pid();
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 10; ++i) {
        players.push_back(std::make_unique<Player>(server, "127.0.0." + std::to_string(70 + i)));
        ASSERT_FALSE(players.back()->token.empty());
    }
    std::atomic<bool> playing = true, counting = false;
    // A connection lasts about a second, as the game's does between the calls of a scene: at the cap, a new one takes
    // the place of an attacker's.
    std::vector<std::thread> play = Play(server, players, playing, counting, 4, 250ms);
    // The players' own play takes its memory first, as the hostile load's do.
    const long start = Settled(pid, 3s);
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
    std::atomic<bool> attacking = true;
    std::atomic<long> opened = 0, open = 0;
    std::vector<std::thread> attackers;
    // Under the sanitizers, whose every step is several times slower, a fifth of them: there what is checked is the
    // server's threads, not its figures.
    constexpr int threads = 40, addresses = 200, each = 50 / (SlowerUnderCheck > 1 ? 5 : 1);
    constexpr long most = long(addresses) * each, hold = most * 95 / 100;
    const std::string header =
        "POST " + std::string(wire::WriteObjects) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(8000, 'a');
    std::signal(SIGPIPE, SIG_IGN);
    for (int t = 0; t < threads; ++t)
        attackers.emplace_back([&, t] {
            std::vector<std::pair<std::string, std::unique_ptr<Attacker>>> mine;
            for (int a = t; a < addresses; a += threads)
                for (int i = 0; i < each; ++i)
                    mine.push_back(
                        {"127.0." + std::to_string(100 + a / 100) + "." + std::to_string(1 + a % 100), nullptr});
            auto dripped = Clock::now();
            while (attacking) {
                for (auto& [from, connection] : mine) {
                    if (!attacking) break;
                    if (connection && connection->Ended()) {
                        connection.reset();
                        --open;
                    }
                    if (connection) continue;
                    connection = std::make_unique<Attacker>(&context, server.Port(), from);
                    ++opened;
                    if (connection->Send(header))
                        ++open;
                    else
                        connection.reset();
                }
                if (Clock::now() - dripped >= 1s) {
                    dripped = Clock::now();
                    for (auto& [from, connection] : mine)
                        if (connection) connection->Send("a");
                }
                std::this_thread::sleep_for(50ms);
            }
        });
    // The attack takes hold (on a loaded machine the handshakes take a while), and then the players are counted.
    for (auto end = Clock::now() + 60s; open < hold && Clock::now() < end;) std::this_thread::sleep_for(100ms);
    const long held = open;
    counting = true;
    std::this_thread::sleep_for(10s);
    counting = false;
    attacking = false;
    for (std::thread& thread : attackers) thread.join();
    playing = false;
    for (std::thread& thread : play) thread.join();
    const long peak = PeakResidentKiB(pid);
    const long after = Settled(pid, GivesMemoryBack ? 15s : 1s);
    int saves = 0, saved = 0;
    std::vector<double> millis;
    for (auto& player : players) {
        saves += player->saves;
        saved += player->saved;
        millis.insert(millis.end(), player->millis.begin(), player->millis.end());
    }
    std::sort(millis.begin(), millis.end());
    const double p99 = millis.empty() ? 0 : millis[millis.size() * 99 / 100];
    std::printf(
        "%d of %d saves answered 200, p99 %.1f ms; %ld connections opened, %ld open as the count began; memory %ld MiB "
        "at the start, %ld at the peak, %ld after\n",
        saved, saves, p99, opened.load(), held, start >> 10, peak >> 10, after >> 10);
    ASSERT_TRUE(Alive(pid));
    EXPECT_GE(held, hold) << "the attackers' connections open as the players were counted";
    EXPECT_GE(saved, saves * 95 / 100);
    EXPECT_LT(peak, (512 << 10) * LargerUnderCheck);
    if (GivesMemoryBack) {
        EXPECT_LT(after - start, most * 3) << "KiB not given back";
    }
}

// Attackers from 400 addresses make new connections far faster than the server can close others to make room for
// them: each sends a ClientHello and then nothing, and is made again as soon as it is closed. Those chosen for room and
// still closing count as the attackers' until they have gone, so that the share of connections that never had an
// answer stays full and the players' kept connections keep their places; and a player's new connection, one of its
// address's one or two, is closed only after every attacker's address has given all its own but as few. Ten players
// save every 100 ms, on a new connection every tenth time, and the first signs in every half second, each time on a
// new connection. (The build before closed the players' kept connections once the closes fell behind, and their new
// ones among the attackers', the oldest first: 9 % of the saves were answered, and 1 of 14 sign-ins.)
TEST_P(AtTheCap, NewConnectionsFasterThanTheClosesForRoomLeaveThePlayersTheirPlaces) {
    RaiseFileLimit();
    std::signal(SIGPIPE, SIG_IGN);
    constexpr int cap = 2000;
    Running server(GetParam(), {{"limits", {{"connections", cap}}}}, {}, Over::Https);
    ASSERT_NE(server.Port(), 0) << server.Log();
    const pid_t pid = server.server->Pid();
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 10; ++i) {
        players.push_back(std::make_unique<Player>(server, "127.0.0." + std::to_string(80 + i)));
        ASSERT_FALSE(players.back()->token.empty());
    }
    std::atomic<bool> attacking = true, playing = true, counting = false;
    std::vector<std::thread> crowds;
    std::atomic<long> opened = 0;
    for (int c = 0; c < 2; ++c)
        crowds.emplace_back([&, c] {
            CrowdPlan plan{.connections = cap, .tls = CrowdPlan::Tls::HelloOnly};
            for (int a = 1; a <= 200; ++a)
                plan.from.push_back("127.0." + std::to_string(120 + c) + "." + std::to_string(a));
            opened += RunCrowd(plan, server.Port(), attacking).opened;
        });
    std::vector<std::thread> play = Play(server, players, playing, counting, 10, 100ms);
    // The flood takes the cap, and then the players are counted for 8 s.
    std::this_thread::sleep_for(2s);
    counting = true;
    int signIns = 0, signedIn = 0;
    for (auto end = Clock::now() + 8s; Clock::now() < end; ++signIns) {
        auto result =
            GameClient(server, players[0]->from)
                ->Post(std::string(wire::SignInEmail).c_str(), {{std::string(wire::KeyHeader), server.key}},
                       json{{"email", players[0]->from + "@example.org"}, {"password", "long enough now"}}.dump(),
                       "application/json");
        signedIn += result && result->status == 200;
        std::this_thread::sleep_for(500ms);
    }
    counting = false;
    playing = false;
    for (std::thread& thread : play) thread.join();
    attacking = false;
    for (std::thread& thread : crowds) thread.join();
    int saves = 0, saved = 0;
    double p99 = 0;
    for (auto& player : players) {
        saves += player->saves;
        saved += player->saved;
        p99 = std::max(p99, player->P99());
    }
    std::printf(
        "%d of %d saves answered 200, the worst player's p99 %.1f ms, %d of %d sign-ins; %ld attackers' "
        "connections made\n",
        saved, saves, p99, signedIn, signIns, opened.load());
    ASSERT_TRUE(Alive(pid));
    // Under the thread checker, whose every step is several times slower, the server can't keep up with a flood
    // that the checked crowd still makes: there what is checked is the server's threads, and that it serves on.
    if (SlowerUnderCheck > 1) {
        EXPECT_GT(saved, 0);
    } else {
        EXPECT_GE(saved, saves * 95 / 100);
        EXPECT_GE(signedIn, signIns - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, AtTheCap, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
