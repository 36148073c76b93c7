// The HTTP front against what a careless or hostile client does over a real socket: bodies without end, headers that
// drip in, thousands of idle connections, unknown paths, old TLS; and the access log that an operator reads.
#include <latch>
#include <regex>
#include <thread>

#include <openssl/ssl.h>

#include "Home.h"
#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

json Pair(const std::string& value) {
    return {{"objects",
             {{{"collection", "saves"}, {"key", "save_now"}, {"value", value}},
              {{"collection", "saves"}, {"key", "save_info"}, {"value", value}}}}};
}

std::string SignUp(Client& client, const std::string& email) {
    auto [status, made] =
        client.Post(wire::CreateAccount, {{"email", email}, {"password", "long enough now"}, {"displayName", "P"}});
    EXPECT_EQ(status, 200) << made;
    return status == 200 ? made["token"].get<std::string>() : "";
}

TEST(Front, AnEndlessChunkedBodyIsRefusedAtTheLimitAndCostsNoMemory) {
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0) << server.Log();
    long before = ResidentKiB(server.server->Pid());
    int fd = RawConnection(server.Port());
    ASSERT_GE(fd, 0);
    // With the key, which is checked before a body is read.
    ASSERT_TRUE(SendText(fd, "POST /v1/objects/write HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                                 + std::string(wire::KeyHeader) + ": " + server.key + "\r\n\r\n"));
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
    // Sixteen times the limit at most: the server stops reading long before.
    std::size_t sent = 0;
    auto deadline = Clock::now() + 20s;
    while (sent < (64u << 20) && Clock::now() < deadline && SendText(fd, chunk)) sent += 0x10000;
    std::string answer = ReadUntilClosed(fd, 5s);
    close(fd);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer.substr(0, 80);
    EXPECT_LT(sent, 32u << 20) << "the server went on reading past the limit";
    // Reading all that was sent would take 64 MiB; the address checker's quarantine keeps freed blocks a while, and
    // the allocator gives back what has been free for a second, later on a loaded machine.
    const long most = (24 << 10) * LargerUnderCheck;
    auto givenBack = Clock::now() + 15s;
    while (ResidentKiB(server.server->Pid()) - before >= most && Clock::now() < givenBack)
        std::this_thread::sleep_for(100ms);
    EXPECT_LT(ResidentKiB(server.server->Pid()) - before, most) << "KiB taken by one refused body";
}

// A player's saves are answered while 64 connections drip their headers in and 2,000 more sit idle, from other
// addresses: each costs the server a little memory, and no thread. Were a thread held by each, the saves would wait
// for one of them to go, at its deadline (10 s for a header, 30 s idle), past the client's 10 s; answered, each takes
// what a save takes on the machine, whose disk others share: the times are told, not held to a bound.
TEST(Front, SlowAndIdleConnectionsDontHoldUpAPlayersSave) {
    RaiseFileLimit();
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client player = server.Connect("127.0.0.2");
    std::string token = SignUp(player, "player@example.org");
    ASSERT_FALSE(token.empty());

    std::vector<int> slow, idle;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(RawConnection(server.Port()));
        ASSERT_GE(slow.back(), 0);
        SendText(slow.back(), "POST /v1/objects/write HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    // 250 from each of eight addresses, under the cap of one address.
    for (int i = 0; i < 2000; ++i) {
        idle.push_back(RawConnection(server.Port(), "127.0.0." + std::to_string(10 + i / 250)));
        ASSERT_GE(idle.back(), 0) << i;
    }
    std::atomic<bool> done = false;
    std::thread drip([&] {
        while (!done) {
            for (int fd : slow) SendText(fd, "X-Slow: 1\r\n");
            std::this_thread::sleep_for(500ms);
        }
    });

    const std::string save(20000, 's');
    std::vector<double> millis;
    for (int i = 0; i < 20; ++i) {
        auto start = Clock::now();
        auto [status, answer] = player.Post(wire::WriteObjects, Pair(save), token);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        EXPECT_EQ(status, 200) << answer;
    }
    done = true;
    drip.join();
    for (int fd : slow) close(fd);
    for (int fd : idle) close(fd);
    std::sort(millis.begin(), millis.end());
    std::printf("the player's saves among 2,064 slow and idle connections: the median %.1f ms, the slowest %.1f ms\n",
                millis[millis.size() / 2], millis.back());
    EXPECT_EQ(server.Log().find("refused a connection"), std::string::npos) << "every connection was taken";
}

// Each deadline closes its connection no sooner than it says, and long before another would: a machine busy enough to
// run the server's timers late makes a close later, never sooner, so the times told apart here are far apart: 4 s for
// a header, 1 s idle, and 11 s for a header whose deadline each line would put off (its last line comes at 7 s).
TEST(Front, AConnectionIsClosedAtItsHeadersDeadlineAndWhenIdle) {
    Running server(Backend::Sqlite, {{"limits", {{"headerSeconds", 4}, {"idleSeconds", 1}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    auto closedAfter = [](int fd) {
        auto start = Clock::now();
        bool closed = false;
        ReadUntilClosed(fd, 10s, &closed);
        close(fd);
        return closed ? std::chrono::duration<double>(Clock::now() - start).count() : 99.0;
    };

    // Silent from the start.
    const double silent = closedAfter(RawConnection(server.Port()));
    EXPECT_GT(silent, 3.9);
    EXPECT_LT(silent, 8.0);

    // A header that drips in, a line every 300 ms for 7 s, never ends: the deadline is the header's, not a line's.
    int drip = RawConnection(server.Port());
    SendText(drip, "POST /v1/users HTTP/1.1\r\n");
    auto start = Clock::now();
    std::thread dripping([drip, start] {
        while (Clock::now() - start < 7s && SendText(drip, "X-Drip: 1\r\n")) std::this_thread::sleep_for(300ms);
    });
    const double dripped = closedAfter(drip);
    EXPECT_GT(dripped, 3.9);
    EXPECT_LT(dripped, 8.0);
    dripping.join();

    // Kept after an answer, for as long as it stays idle: its idle time, not a header's.
    int kept = RawConnection(server.Port());
    SendText(kept, "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const double idle = closedAfter(kept);
    EXPECT_GT(idle, 0.9);
    EXPECT_LT(idle, 3.5);
}

TEST(Front, PastAnAddresssCapANewConnectionIsClosedAtOnceAndAtTheCapOfAllTheLongestWaiting) {
    Running server(Backend::Sqlite, {{"limits", {{"connectionsPerAddress", 8}, {"connections", 12}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    // Closed without a word, well before its deadline (10 s for its header).
    auto refusedAtOnce = [&](const std::string& from) {
        int fd = RawConnection(server.Port(), from);
        bool closed = false;
        std::string said = ReadUntilClosed(fd, 5s, &closed);
        close(fd);
        return closed && said.empty();
    };
    auto health = [&](const std::string& from) {
        int fd = RawConnection(server.Port(), from);
        SendText(fd, "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        std::string answer = ReadUntilClosed(fd, 5s);
        close(fd);
        return answer.starts_with("HTTP/1.1 200");
    };
    // Held open after an answer, so that each is surely counted.
    std::vector<int> held;
    auto hold = [&](const std::string& from) {
        int fd = RawConnection(server.Port(), from);
        SendText(fd, "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        char answer[256];
        EXPECT_GT(recv(fd, answer, sizeof answer, 0), 0);
        held.push_back(fd);
    };
    for (int i = 0; i < 8; ++i) hold("127.0.0.3");
    EXPECT_TRUE(refusedAtOnce("127.0.0.3")) << "the ninth from one address";
    hold("127.0.0.4");
    for (int i = 0; i < 3; ++i) hold("127.0.0.5");
    // At the cap of all, the thirteenth is served in the place of the one that has waited longest.
    EXPECT_TRUE(health("127.0.0.6")) << "the thirteenth in all";
    bool closed = false;
    ReadUntilClosed(held.front(), 5s, &closed);
    EXPECT_TRUE(closed) << "the first held, which had waited longest";
    for (std::size_t i = 1; i < held.size(); ++i) {
        ReadUntilClosed(held[i], 10ms, &closed);
        EXPECT_FALSE(closed) << "held " << i;
    }
    for (int fd : held) close(fd);
    // The server counts them out as it sees them close.
    bool room = false;
    for (auto until = Clock::now() + 10s; !room && Clock::now() < until;) {
        std::this_thread::sleep_for(100ms);
        room = health("127.0.0.6");
    }
    EXPECT_TRUE(room) << "room again once they closed";
    EXPECT_TRUE(server.Logged("refused a connection"));
}

TEST(Front, AnUnknownPathOrMethodIsAnsweredBeforeItsBodyIsRead) {
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0) << server.Log();
    struct Case {
        const char* request;
        const char* status;
    };
    const Case cases[] = {
        {"POST /v1/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\n", "HTTP/1.1 404"},
        {"PUT /v1/objects/write HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\n", "HTTP/1.1 405"},
        {"POST /health HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\n", "HTTP/1.1 405"},
        {"POST /v1/objects/write HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4194305\r\n\r\n", "HTTP/1.1 413"},
        {"GET /v1/\x1b[2J HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 400"},
        {"POST /v1/users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
         "HTTP/1.1 400"},
    };
    for (const Case& c : cases) {
        int fd = RawConnection(server.Port());
        SendText(fd, c.request);
        std::string answer = ReadUntilClosed(fd, 5s);
        close(fd);
        EXPECT_TRUE(answer.starts_with(c.status)) << c.request << answer.substr(0, 40);
    }
}

TEST(Front, TheAccessLogHasALineARequestAndNeverASecret) {
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    const std::string email = "secret-player@example.org", password = "a password for nobody";
    auto [made, account] =
        client.Post(wire::CreateAccount, {{"email", email}, {"password", password}, {"displayName", "P"}});
    ASSERT_EQ(made, 200);
    std::string token = account["token"];
    EXPECT_EQ(client.Post(wire::WriteObjects, Pair("{}"), token).first, 200);
    EXPECT_EQ(client.Post(wire::SignInEmail, {{"email", email}, {"password", "wrong"}}).first, 401);
    EXPECT_EQ(client.http.Get("/health")->status, 200);
    int fd = RawConnection(server.Port());
    SendText(fd, "GET /v1/forged?token=" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ReadUntilClosed(fd, 5s);
    close(fd);

    // Each line is written as its answer goes, in the order the answers went: the kept connection's last answer can
    // be logged after the new connection's, a while after the client has read it.
    const std::vector<std::string> lines = {"POST /v1/account/create 200", "POST /v1/objects/write 200",
                                            "POST /v1/account/sign-in/email 401", "GET /health 200",
                                            "GET /v1/forged 404"};
    std::string log = server.LogWhen([&](const std::string& log) {
        return std::all_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return log.find(line) != std::string::npos; });
    });
    const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 127\.0\.0\.1 )";
    const std::string figures = R"( \d+\.\d ms \d+ bytes\n)";
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_search(log, std::regex(stamp + line + figures))) << line << "\n" << log;
    for (const std::string& secret : {email, password, token, server.key})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// Lines logged by many threads at once come out whole, one a request, none lost.
TEST(Front, TheLogKeepsEveryLineWholeWhenThreadsWriteAtOnce) {
    Running server(Backend::Sqlite);
    ASSERT_NE(server.Port(), 0) << server.Log();
    constexpr int threads = 8, each = 60;
    std::vector<std::thread> clients;
    for (int i = 0; i < threads; ++i)
        clients.emplace_back([&] {
            Client client = server.Connect();
            for (int request = 0; request < each; ++request) client.http.Get("/health");
        });
    for (std::thread& client : clients) client.join();
    server.server->Kill(SIGTERM);

    std::istringstream log(server.Log());
    int lines = 0;
    const std::regex whole(
        R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 127\.0\.0\.1 GET /health 200 \d+\.\d ms 3 bytes)");
    for (std::string line; std::getline(log, line);)
        if (line.find("/health") != std::string::npos) {
            EXPECT_TRUE(std::regex_match(line, whole)) << line;
            ++lines;
        }
    EXPECT_EQ(lines, threads * each);
}

// A request as a client sends it over a raw connection: a POST of a JSON body with the given header lines.
std::string Post(std::string_view path, const std::string& lines, const std::string& body) {
    return "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + lines
           + "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

const std::string probe = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z 127\.0\.0\.1 127\.0\.0\.1 )";
const std::string figures = R"( \d+\.\d ms \d+ bytes\n)";

// A row of the request table names the function that serves it, or it doesn't compile.
static_assert(!std::is_constructible_v<Api::Kind, std::string_view, Api::Access>);
static_assert(!std::is_constructible_v<Api::Kind, std::string_view, Api::Access, std::nullptr_t>);
// And one that reads a body, the shape of its body.
static_assert(!std::is_constructible_v<Api::Kind, std::string_view, Api::Access, Response (Api::*)(const Api::Call&)>);
static_assert(!std::is_constructible_v<Api::Kind, std::string_view, Api::Access, std::nullptr_t,
                                       Response (Api::*)(const Api::Call&)>);

class KeptConnection : public OnBoth {};

// A load balancer keeps its probe's connection open between probes, and a client its own between requests: each
// request on it is served, answered and logged as itself, whatever came before it.
TEST_P(KeptConnection, ServesEachRequestAsItsOwn) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    int fd = RawConnection(server.Port());
    ASSERT_GE(fd, 0);
    auto exchange = [fd](const std::string& request) {
        SendText(fd, request);
        return ReadAnswer(fd, 5s);
    };
    const std::string key = std::string(wire::KeyHeader) + ": " + server.key + "\r\n";
    std::string made = exchange(
        Post(wire::CreateAccount, key, R"({"email":"p@example.org","password":"long enough now","displayName":"P"})"));
    ASSERT_TRUE(made.starts_with("HTTP/1.1 200")) << made;
    const json account = json::parse(BodyOf(made));
    std::string health = exchange(probe);
    EXPECT_TRUE(health.starts_with("HTTP/1.1 200")) << "after an account's creation: " << health;
    EXPECT_EQ(BodyOf(health), "ok\n");

    const std::string session = key + "Authorization: Bearer " + account["token"].get<std::string>() + "\r\n";
    EXPECT_TRUE(exchange(Post(wire::WriteObjects, session, Pair("first").dump())).starts_with("HTTP/1.1 200"));
    // A probe that carries a write, its headers and its body, is a probe: the body is never served.
    std::string carrying =
        exchange("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n" + session + "Content-Length: "
                 + std::to_string(Pair("second").dump().size()) + "\r\n\r\n" + Pair("second").dump());
    EXPECT_TRUE(carrying.starts_with("HTTP/1.1 200")) << carrying;
    EXPECT_EQ(BodyOf(carrying), "ok\n");
    EXPECT_TRUE(exchange(probe).starts_with("HTTP/1.1 200")) << "the connection is still kept";
    close(fd);

    Client client = server.Connect();
    auto [read, objects] =
        client.Post(wire::ReadObjects,
                    {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"owner", account["userId"]}}}}},
                    account["token"]);
    ASSERT_EQ(read, 200);
    ASSERT_EQ(objects["objects"].size(), 1u);
    EXPECT_EQ(objects["objects"][0]["value"], "first") << "the probe stored its body";
    std::regex probed(stamp + R"(GET /health 200 \d+\.\d ms 3 bytes\n)");
    auto probes = [&probed](const std::string& log) {
        return std::distance(std::sregex_iterator(log.begin(), log.end(), probed), std::sregex_iterator());
    };
    std::string log = server.LogWhen([&](const std::string& log) { return probes(log) >= 3; });
    EXPECT_EQ(probes(log), 3) << log;
}

// A request refused before its body is read (too large, a header too large, no HTTP) is logged by its own method and
// path, as far as they were read, and by "-" where they weren't: never by the request before it on the connection.
TEST_P(KeptConnection, ARequestRefusedEarlyIsLoggedAsItself) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    struct Case {
        std::string request, logged;
    };
    const Case cases[] = {
        {"POST /v1/objects/write HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4194305\r\n\r\n",
         "POST /v1/objects/write 413"},
        {"POST /v1/users HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n", "- - 431"},
        {"\x01\x02 / HTTP/1.1\r\n\r\n", "- - 400"},
    };
    for (const Case& c : cases) {
        int fd = RawConnection(server.Port());
        ASSERT_GE(fd, 0);
        SendText(fd, probe);
        EXPECT_TRUE(ReadAnswer(fd, 5s).starts_with("HTTP/1.1 200"));
        SendText(fd, c.request);
        ReadUntilClosed(fd, 5s);
        close(fd);
    }
    std::string log = server.LogWhen([&](const std::string& log) {
        return std::all_of(std::begin(cases), std::end(cases),
                           [&](const Case& c) { return log.find(c.logged) != std::string::npos; });
    });
    for (const Case& c : cases)
        EXPECT_TRUE(std::regex_search(log, std::regex(stamp + c.logged + figures))) << c.logged << "\n" << log;
    EXPECT_EQ(log.find("GET /health 4"), std::string::npos) << log;
}

// A body's end is told by its Content-Length, or by a lone "chunked": a request framed any other way could be read
// otherwise by a proxy in front of the server, and is refused unread.
TEST_P(KeptConnection, ABodyFramedAnyOtherWayIsRefused) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    auto [made, account] = client.Post(
        wire::CreateAccount, {{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}});
    ASSERT_EQ(made, 200);
    const std::string write = Pair("framed").dump();
    char size[32];
    std::snprintf(size, sizeof size, "%zx", write.size());
    const std::string chunked = std::string(size) + "\r\n" + write + "\r\n0\r\n\r\n";
    const std::string head = "POST /v1/objects/write HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(wire::KeyHeader)
                             + ": " + server.key + "\r\nAuthorization: Bearer " + account["token"].get<std::string>()
                             + "\r\n";
    struct Case {
        std::string framing, status;
    };
    const Case cases[] = {
        {"Transfer-Encoding: chunked, identity\r\n", "HTTP/1.1 400"},
        {"Transfer-Encoding: xchunked\r\n", "HTTP/1.1 400"},
        {"Transfer-Encoding: identity\r\n", "HTTP/1.1 400"},
        {"Transfer-Encoding: identity\r\n chunked\r\n", "HTTP/1.1 400"},
        {"Transfer-Encoding:\r\n chunked\r\n", "HTTP/1.1 400"},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", "HTTP/1.1 400"},
        {"Transfer-Encoding: chunked\r\nContent-Length: " + std::to_string(chunked.size()) + "\r\n", "HTTP/1.1 400"},
        {"Transfer-Encoding: Chunked\r\n", "HTTP/1.1 200"},
    };
    for (const Case& c : cases) {
        int fd = RawConnection(server.Port());
        ASSERT_GE(fd, 0);
        SendText(fd, head + c.framing + "\r\n" + chunked);
        std::string answer = ReadAnswer(fd, 5s);
        close(fd);
        EXPECT_TRUE(answer.starts_with(c.status)) << c.framing << answer.substr(0, 60);
    }
    auto [read, objects] =
        client.Post(wire::ReadObjects,
                    {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"owner", account["userId"]}}}}},
                    account["token"]);
    ASSERT_EQ(read, 200);
    EXPECT_EQ(objects["objects"].size(), 1u) << "the lone chunked body was stored";
}

INSTANTIATE_TEST_SUITE_P(, KeptConnection, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

// TLS as servers are told to speak it today: 1.2 and 1.3 alone, only AEAD ciphers with forward secrecy, the server
// choosing.
TEST(Front, SpeaksTlsTwelveAndThirteenWithAeadCiphersOnlyInItsOwnOrder) {
    auto folder = TemporaryFolder();
    std::unique_ptr<Instance> started = StartWithCertificate(folder);
    Instance& server = *started;
    ASSERT_NE(server.Port(), 0) << ReadFile(folder / "log");

    // The cipher agreed, or "" when the server refused the handshake.
    auto agreed = [&](int version, const char* ciphers) {
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        SSL_CTX_set_security_level(context.get(), 0);
        SSL_CTX_set_min_proto_version(context.get(), version);
        SSL_CTX_set_max_proto_version(context.get(), version);
        if (ciphers) SSL_CTX_set_cipher_list(context.get(), ciphers);
        std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
        int fd = RawConnection(server.Port());
        SSL_set_fd(tls.get(), fd);
        std::string cipher = SSL_connect(tls.get()) == 1 ? SSL_get_cipher_name(tls.get()) : "";
        close(fd);
        return cipher;
    };
    EXPECT_EQ(agreed(TLS1_1_VERSION, "ALL:@SECLEVEL=0"), "");
    EXPECT_EQ(agreed(TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA:ECDHE-ECDSA-AES128-SHA256"), "")
        << "CBC";
    EXPECT_EQ(agreed(TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-ECDSA-AES128-GCM-SHA256"),
              "ECDHE-ECDSA-AES128-GCM-SHA256")
        << "the server's order";
    EXPECT_NE(agreed(TLS1_3_VERSION, nullptr), "");
}

}  // namespace
}  // namespace orvak::server
