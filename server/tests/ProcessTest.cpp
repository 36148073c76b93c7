#include <array>
#include <latch>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "Home.h"
#include "Running.h"

namespace orvak::server {
namespace {

namespace fs = std::filesystem;

json Pair(std::int64_t n) {
    std::string value = json{{"n", n}}.dump();
    return {{"objects",
             {{{"collection", "saves"}, {"key", "save_now"}, {"value", value}},
              {{"collection", "saves"}, {"key", "save_info"}, {"value", value}}}}};
}

// Whether a program could listen on the port now.
bool PortIsFree(int port) {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{.sin_family = AF_INET,
                   .sin_port = htons(static_cast<std::uint16_t>(port)),
                   .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bool free = bind(probe, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && listen(probe, 1) == 0;
    close(probe);
    return free;
}

TEST(Program, WithNoArgumentsServesHttpsFromAnEmptyHomeAndReusesItAfterwards) {
    // The default port is the one a player's own server holds: with it taken, a start with no arguments can't be
    // tried here (the next test shows that it would be refused).
    if (!PortIsFree(7350)) GTEST_SKIP() << "the default port is taken on this machine";
    fs::path home = TemporaryFolder();
    std::vector<std::string> environment = {"XDG_DATA_HOME=" + home.string()};
    std::string key, certificate, userId;
    {
        Instance first({}, home / "log", environment);
        ASSERT_EQ(first.Port(), 7350) << ReadFile(home / "log");
        EXPECT_NE(first.Printed().find("[server]\nhost = 127.0.0.1\nport = 7350\nkey = "), std::string::npos);
        key = first.Setting("key");
        EXPECT_EQ(key, ServerKey(home / "orvak-server"));
        EXPECT_EQ(first.Setting("ca-file"), (home / "orvak-server/certificate.pem").string());
        EXPECT_EQ(fs::status(home / "orvak-server/signing-key").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        certificate = ReadFile(home / "orvak-server/certificate.pem");

        httplib::SSLClient https("127.0.0.1", 7350);
        https.set_ca_cert_path(first.Setting("ca-file").c_str());
        auto made = https.Post(std::string(wire::CreateAccount).c_str(), {{std::string(wire::KeyHeader), key}},
                               R"({"email":"p@example.org","password":"long enough now","displayName":"P"})",
                               "application/json");
        ASSERT_TRUE(made) << httplib::to_string(made.error());
        ASSERT_EQ(made->status, 200) << made->body;
        userId = json::parse(made->body)["userId"];
    }
    Instance second({}, home / "log", environment);
    ASSERT_EQ(second.Port(), 7350);
    // Shown once: the second start says where the key is kept instead.
    EXPECT_EQ(second.Setting("key"), "");
    EXPECT_EQ(second.Printed().find(key), std::string::npos);
    EXPECT_NE(second.Printed().find((home / "orvak-server/server-key").string()), std::string::npos);
    EXPECT_EQ(ReadFile(home / "orvak-server/certificate.pem"), certificate);
    httplib::SSLClient https("127.0.0.1", 7350);
    https.set_ca_cert_path(second.Setting("ca-file").c_str());
    auto again = https.Post(std::string(wire::SignInEmail).c_str(), {{std::string(wire::KeyHeader), key}},
                            R"({"email":"p@example.org","password":"long enough now"})", "application/json");
    ASSERT_TRUE(again);
    EXPECT_EQ(json::parse(again->body)["userId"], userId) << "the same database";
}

// A second server on a port that one holds is refused at its start, and the first keeps every request.
TEST(Program, RefusesAPortThatAnotherProgramHolds) {
    fs::path folder = TemporaryFolder();
    // Twenty accounts from one address in a moment: more than the accounts made in all leave one address by default.
    std::ofstream(folder / "first.json") << json{{"port", 0}, {"limits", {{"creationsAMinute", 1000}}}};
    Instance first({"--config", (folder / "first.json").string(), "--data", (folder / "one").string(), "--plain-http"},
                   folder / "log-one");
    ASSERT_NE(first.Port(), 0) << ReadFile(folder / "log-one");
    std::ofstream(folder / "second.json") << json{{"port", first.Port()}};
    Instance second(
        {"--config", (folder / "second.json").string(), "--data", (folder / "two").string(), "--plain-http"},
        folder / "log-two");
    EXPECT_EQ(second.Port(), 0);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(ReadFile(folder / "log-two")
                  .find("can't listen on 127.0.0.1:" + std::to_string(first.Port()) + ": another program holds it"),
              std::string::npos)
        << ReadFile(folder / "log-two");
    Client client(ServerKey(folder / "one"), first.Port());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(client
                      .Post(wire::CreateAccount, {{"email", "p" + std::to_string(i) + "@example.org"},
                                                  {"password", "long enough now"},
                                                  {"displayName", "P"}})
                      .first,
                  200);
}

// A key file cut short (an empty one above all), or one of a character or a few over and over, would sign tokens that
// anyone can make: the server won't start on it.
TEST(Program, RefusesAKeyFileShortOrGuessable) {
    struct Case {
        const char* file;
        std::string text;
    };
    auto times = [](const std::string& text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    const Case cases[] = {{"server-key", ""},
                          {"signing-key", ""},
                          {"signing-key", std::string(63, 'a') + "\n"},
                          {"signing-key", std::string(64, ' ')},
                          {"signing-key", std::string(64, '\0')},
                          {"server-key", times("ab", 16)},
                          // Distinct characters enough, but a short text over and over, or one character for half.
                          {"signing-key", times("abcdefgh", 8)},
                          {"signing-key", times("0123456789abcdef", 4)},
                          {"signing-key", times("0123456789abcdef", 4).substr(5) + "01234"},
                          {"signing-key", "0123456789abcdef" + std::string(48, '0')},
                          {"server-key", times("0123456789abcdef", 2)},
                          {"server-key", times("0f1e2d3c4b5a6978", 2) + "\n"}};
    for (const Case& c : cases) {
        fs::path folder = TemporaryFolder();
        OpenHome(folder / "data", false);
        std::ofstream(folder / "data" / c.file, std::ios::trunc) << c.text;
        std::ofstream(folder / "config.json") << json{{"port", 0}};
        Instance server(
            {"--config", (folder / "config.json").string(), "--data", (folder / "data").string(), "--plain-http"},
            folder / "log");
        EXPECT_EQ(server.Port(), 0) << c.file;
        EXPECT_EQ(server.Wait(), 1) << c.file;
        EXPECT_NE(ReadFile(folder / "log").find((folder / "data" / c.file).string()), std::string::npos)
            << ReadFile(folder / "log");
    }
}

// A setting that the server doesn't know, or a number out of its range, stops the start and is named: a typo would
// leave a limit at its default without a word, and a limit of 0 would refuse every request.
TEST(Program, RefusesAnUnknownSettingOrANumberOutOfItsRangeByName) {
    struct Case {
        json config;
        std::string says;
    };
    const Case cases[] = {
        {{{"limits", {{"bodyByte", 1000}}}}, "unknown setting limits.bodyByte"},
        {{{"limit", json::object()}}, "unknown setting limit"},
        {{{"limits", {{"workers", 0}}}}, "limits.workers is 0, where it is a whole number from 1 to 4096"},
        {{{"limits", {{"connections", -5}}}}, "limits.connections is -5"},
        {{{"limits", {{"connectionsPerAddress", 1.5}}}}, "limits.connectionsPerAddress is 1.5"},
        {{{"limits", {{"bodyBytes", "4 MiB"}}}}, "limits.bodyBytes is \"4 MiB\""},
        {{{"limits", {{"bodyBytesASecond", 0}}}}, "limits.bodyBytesASecond is 0, where it is a whole number from 1 to"},
        {{{"limits", {{"bodyGraceSeconds", 3601}}}},
         "limits.bodyGraceSeconds is 3601, where it is a whole number from 1 to 3600"},
        {{{"limits", 64}}, "limits is an object of numbers"},
        {{{"port", 70000}}, "port is 70000"},
        {{{"boards", "cash"}}, "boards has the wrong type"},
    };
    for (const Case& c : cases) {
        fs::path folder = TemporaryFolder();
        json config = c.config;
        if (!config.contains("port")) config["port"] = 0;
        std::ofstream(folder / "config.json") << config.dump();
        Instance server(
            {"--config", (folder / "config.json").string(), "--data", (folder / "data").string(), "--plain-http"},
            folder / "log");
        EXPECT_EQ(server.Port(), 0) << c.says;
        EXPECT_EQ(server.Wait(), 1) << c.says;
        EXPECT_NE(ReadFile(folder / "log").find((folder / "config.json").string() + ": " + c.says), std::string::npos)
            << ReadFile(folder / "log");
    }
}

// A key made at random is never refused, in hex as the server makes them or in base64, at every length a key file
// may have: the rules for a guessable key are far from what chance comes near.
TEST(Program, NeverRefusesAKeyMadeAtRandom) {
    for (int round = 0; round < 20000; ++round) {
        for (std::size_t bytes : {16, 32, 48}) {
            std::string random = RandomBytes(bytes);
            for (const std::string& key : {Hex(random), Base64Url(random)}) ASSERT_EQ(Guessable(key), "") << key;
        }
    }
    EXPECT_NE(Guessable(std::string(31, 'a') + "0123456789abcdef"), "");
}

// A member given twice, at any depth, would be read as its last without a word, and a proxy that is no address would
// never be found: the start stops and names them.
TEST(Program, RefusesAMemberGivenTwiceOrAProxyThatIsNoAddressByName) {
    struct Case {
        std::string config, says;
    };
    const Case cases[] = {
        {R"({"port":0,"boards":["cash"],"boards":["energy"]})", "boards is given twice"},
        {R"({"port":0,"limits":{"workers":8,"bodyBytes":2048,"workers":4096}})", "limits.workers is given twice"},
        {R"({"limits":{"workers":8},"port":0,"limits":{"workers":9}})", "limits is given twice"},
        {R"({"port":0,"port":0})", "port is given twice"},
        {R"({"port":0,"proxies":["not an address"]})", R"(proxies holds "not an address", which isn't an IP address)"},
        {R"({"port":0,"proxies":["10.0.0.1","10.0.0.0/8"]})", R"(proxies holds "10.0.0.0/8")"},
        {R"({"port":0,"proxies":["10.0.0.1:80"]})", R"(proxies holds "10.0.0.1:80")"},
        {R"({"port":0,"proxies":[""]})", R"(proxies holds "")"},
        {R"({"port":0,"proxies":["010.0.0.1"]})", R"(proxies holds "010.0.0.1")"},
    };
    for (const Case& c : cases) {
        fs::path folder = TemporaryFolder();
        std::ofstream(folder / "config.json") << c.config;
        Instance server(
            {"--config", (folder / "config.json").string(), "--data", (folder / "data").string(), "--plain-http"},
            folder / "log");
        EXPECT_EQ(server.Port(), 0) << c.says;
        EXPECT_EQ(server.Wait(), 1) << c.says;
        EXPECT_NE(ReadFile(folder / "log").find((folder / "config.json").string() + ": " + c.says), std::string::npos)
            << ReadFile(folder / "log");
    }
    // Names alike in different objects are no repeat, and an address is taken as the server writes a peer's.
    fs::path folder = TemporaryFolder();
    std::ofstream(folder / "config.json")
        << R"({"port":0,"limits":{"workers":8},"proxies":["127.0.0.1","0:0:0:0:0:0:0:1"],"boards":["limits"]})";
    Instance server(
        {"--config", (folder / "config.json").string(), "--data", (folder / "data").string(), "--plain-http"},
        folder / "log");
    EXPECT_NE(server.Port(), 0) << ReadFile(folder / "log");
}

// A key file that others may read is no longer the server's secret alone: the start names it in a warning.
TEST(Program, NamesAKeyFileThatOthersMayReadInAWarningAtStart) {
    fs::path folder = TemporaryFolder();
    OpenHome(folder / "data", false);
    fs::permissions(folder / "data" / "signing-key", fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);
    std::ofstream(folder / "config.json") << json{{"port", 0}};
    Instance server(
        {"--config", (folder / "config.json").string(), "--data", (folder / "data").string(), "--plain-http"},
        folder / "log");
    ASSERT_NE(server.Port(), 0) << ReadFile(folder / "log");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string log = ReadFile(folder / "log");
    EXPECT_NE(log.find("warning: " + (folder / "data" / "signing-key").string()), std::string::npos) << log;
    EXPECT_EQ(log.find((folder / "data" / "server-key").string()), std::string::npos) << log;
}

// A test run that aborts leaves no server listening: the server goes with the process that started it.
TEST(Program, EndsWithTheProcessThatStartedIt) {
    fs::path folder = TemporaryFolder();
    std::ofstream(folder / "config.json") << json{{"port", 0}};
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        // Starts a server and ends at once, as a crash would: no destructor stops it.
        Instance server({"--config", (folder / "config.json").string(), "--data", (folder / "data").string()},
                        folder / "log");
        const pid_t started = server.Port() != 0 ? server.Pid() : -1;
        if (write(told[1], &started, sizeof started) != sizeof started) _exit(2);
        _exit(0);
    }
    close(told[1]);
    pid_t server = -1;
    ASSERT_EQ(read(told[0], &server, sizeof server), static_cast<ssize_t>(sizeof server));
    close(told[0]);
    waitpid(starter, nullptr, 0);
    ASSERT_GT(server, 0) << ReadFile(folder / "log");

    // Gone, or a zombie waiting for the system to reap it.
    const auto running = [server] {
        std::ifstream stat("/proc/" + std::to_string(server) + "/stat");
        std::string pid, name, state;
        return stat >> pid >> name >> state && state != "Z" && state != "X";
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(running());
    if (running()) ::kill(server, SIGKILL);
}

TEST(Program, AClientTrustingTheCertificateConnectsAndOneTrustingTheSystemFails) {
    fs::path folder = TemporaryFolder();
    std::unique_ptr<Instance> started = StartWithCertificate(folder);
    Instance& server = *started;
    ASSERT_NE(server.Port(), 0) << ReadFile(folder / "log");
    EXPECT_EQ(server.Setting("ca-file"), (folder / "ca.pem").string());

    httplib::SSLClient trusting("127.0.0.1", server.Port());
    trusting.set_ca_cert_path((folder / "ca.pem").c_str());
    auto health = trusting.Get("/health");
    ASSERT_TRUE(health) << httplib::to_string(health.error());
    EXPECT_EQ(health->status, 200);
    // A body a byte over the limit is refused before it is read.
    auto over =
        trusting.Post(std::string(wire::WriteObjects).c_str(), {{std::string(wire::KeyHeader), server.Setting("key")}},
                      std::string((4 << 20) + 1, ' '), "application/json");
    ASSERT_TRUE(over);
    EXPECT_EQ(over->status, 413);

    httplib::SSLClient system("127.0.0.1", server.Port());
    system.enable_server_certificate_verification(true);
    auto refused = system.Get("/health");
    EXPECT_FALSE(refused) << "the system store doesn't know our certificate";
}

class Killed : public OnBoth {};

// Killed at random moments of a stream of pair writes, a restarted server reads back every acknowledged pair whole.
// Every fourth time it is asked to stop instead: it ends at once, and answers the write it has read before it does, so
// that what it stored in that run is exactly what it acknowledged. A kill before may have left a write stored and
// unanswered, which is what a stop that stored nothing leaves too.
TEST_P(Killed, EveryAcknowledgedWriteReadsBackAfterARestart) {
    fs::path folder = TemporaryFolder();
    std::ofstream(folder / "config.json") << json{{"port", 0}};
    std::vector<std::string> arguments = {"--config", (folder / "config.json").string(), "--data",
                                          (folder / "data").string(), "--plain-http"};
    if (GetParam() == Backend::Postgres) {
        arguments.push_back("--database");
        arguments.push_back(FreshPlace(Backend::Postgres));
    }
    std::mt19937 random(48);
    std::string token, owner;
    std::int64_t acknowledged = 0, next = 1;
    bool stopped = false;      // asked to, the round before
    std::int64_t atStart = 0;  // what the round before found stored at its start
    constexpr int kills = 100;
    for (int round = 0; round <= kills; ++round) {
        Instance server(arguments, folder / "log");
        ASSERT_NE(server.Port(), 0) << ReadFile(folder / "log");
        Client client(ServerKey(folder / "data"), server.Port());
        if (token.empty()) {
            auto [status, made] =
                client.Post(wire::CreateAccount,
                            {{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}});
            ASSERT_EQ(status, 200);
            token = made["token"];
            owner = made["userId"];
        } else {
            json ids = {{"objects",
                         {{{"collection", "saves"}, {"key", "save_now"}, {"owner", owner}},
                          {{"collection", "saves"}, {"key", "save_info"}, {"owner", owner}}}}};
            auto [status, read] = client.Post(wire::ReadObjects, ids, token);
            ASSERT_EQ(status, 200) << "round " << round;
            // Before the first write landed there is nothing, which counts as 0.
            std::int64_t now = 0, info = 0;
            if (!read["objects"].empty()) {
                ASSERT_EQ(read["objects"].size(), 2u);
                now = json::parse(read["objects"][0]["value"].get<std::string>())["n"];
                info = json::parse(read["objects"][1]["value"].get<std::string>())["n"];
            }
            EXPECT_EQ(now, info) << "a pair is one transaction";
            ASSERT_GE(now, acknowledged) << "round " << round << " lost an acknowledged write";
            if (stopped) {
                EXPECT_EQ(now, std::max(acknowledged, atStart))
                    << "round " << round << ": a write stored, unanswered at a stop (" << atStart
                    << " was stored before it)";
            }
            ASSERT_LT(now, next) << "a write that was never sent";
            atStart = now;
        }
        if (round == kills) break;
        std::thread writer([&] {
            Client stream(ServerKey(folder / "data"), server.Port());
            for (;;) {
                std::int64_t n = next++;
                auto [status, answer] = stream.Post(wire::WriteObjects, Pair(n), token);
                if (status != 200) return;
                acknowledged = n;
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(random)));
        stopped = round % 4 == 3;
        if (stopped) {
            const auto asked = std::chrono::steady_clock::now();
            ::kill(server.Pid(), SIGTERM);
            EXPECT_EQ(server.Wait(), 0) << "round " << round;
            EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5)) << "round " << round;
        }
        server.Kill(SIGKILL);
        writer.join();
    }
    EXPECT_GT(acknowledged, kills) << "the stream wrote between kills";
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

// Two instances started at the same moment, each from a thread of its own. An instance ends with the thread that
// started it, so those threads wait until the test is done with them.
class StartedTogether {
public:
    StartedTogether(const std::vector<std::string>& arguments, const fs::path& folder) {
        for (std::size_t i = 0; i < instances.size(); ++i)
            threads.emplace_back([this, i, &arguments, &folder] {
                instances[i] = std::make_unique<Instance>(arguments, folder / (i == 0 ? "log-one" : "log-two"));
                started.count_down();
                finished.wait();
                instances[i].reset();
            });
        started.wait();
    }
    ~StartedTogether() {
        finished.count_down();
        for (std::thread& thread : threads) thread.join();
    }
    StartedTogether(const StartedTogether&) = delete;

    std::array<std::unique_ptr<Instance>, 2> instances;

private:
    std::latch started{2}, finished{1};
    std::vector<std::thread> threads;
};

TEST(TwoInstances, StartedTogetherOnOnePostgresMigrateOnceAndServeOneClientInTurn) {
    if (PostgresServer().empty()) GTEST_SKIP() << "ORVAK_TEST_POSTGRES names no PostgreSQL server";
    fs::path folder = TemporaryFolder();
    std::ofstream(folder / "config.json") << json{{"port", 0}};
    std::string place = FreshPlace(Backend::Postgres);
    // The two share the data folder for its keys, as instances behind one load balancer share them.
    std::vector<std::string> arguments = {"--config",     (folder / "config.json").string(),
                                          "--data",       (folder / "data").string(),
                                          "--plain-http", "--database",
                                          place};
    OpenHome(folder / "data", false);
    StartedTogether both(arguments, folder);
    const std::unique_ptr<Instance>&one = both.instances[0], &two = both.instances[1];
    ASSERT_NE(one->Port(), 0) << ReadFile(folder / "log-one");
    ASSERT_NE(two->Port(), 0) << ReadFile(folder / "log-two");

    pqxx::connection connection(place);
    pqxx::result migrations = pqxx::nontransaction(connection).exec("SELECT count(*) FROM schema_migrations");
    EXPECT_EQ(migrations[0][0].as<int>(), Store::SchemaVersion());

    Client a(ServerKey(folder / "data"), one->Port()), b(ServerKey(folder / "data"), two->Port());
    const std::string password = "a password for the log";
    auto [made, account] =
        a.Post(wire::CreateAccount, {{"email", "p@example.org"}, {"password", password}, {"displayName", "P"}});
    ASSERT_EQ(made, 200);
    std::string owner = account["userId"];
    EXPECT_EQ(b.Post(wire::WriteObjects, Pair(1), account["token"]).first, 200);
    auto [read, objects] =
        a.Post(wire::ReadObjects, {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"owner", owner}}}}},
               account["token"]);
    ASSERT_EQ(read, 200);
    EXPECT_EQ(objects["objects"][0]["value"], "{\"n\":1}");
    auto [refreshed, renewed] = b.Post(wire::Refresh, {{"refreshToken", account["refreshToken"]}});
    ASSERT_EQ(refreshed, 200);
    EXPECT_EQ(a.Post(wire::WriteRecord, {{"board", "cash"}, {"score", 27212}}, renewed["token"]).first, 200);
    auto [ranked, around] = b.Post(wire::ListAround, {{"board", "cash"}, {"owner", owner}}, renewed["token"]);
    ASSERT_EQ(ranked, 200);
    EXPECT_EQ(around["records"][0]["rank"], "1");
    EXPECT_EQ(around["count"], "1");
    EXPECT_EQ(a.Post(wire::SignInEmail, {{"email", "p@example.org"}, {"password", "wrong"}}).first, 401);

    // Neither log holds the password, the e-mail or a token.
    one->Kill(SIGTERM);
    two->Kill(SIGTERM);
    for (const char* log : {"log-one", "log-two"})
        for (const std::string& secret : {password, std::string("p@example.org"), renewed["token"].get<std::string>()})
            EXPECT_EQ(ReadFile(folder / log).find(secret), std::string::npos) << log;
}

}  // namespace
}  // namespace orvak::server
