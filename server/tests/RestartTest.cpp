// The server and its PostgreSQL: a restart of the database under load, the reasons it can't connect, and the
// failures that another try resolves.
#include <atomic>
#include <latch>
#include <mutex>
#include <regex>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "Fixture.h"
#include "Instance.h"

namespace orvak::server {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The script that with-postgres writes to stop and start its PostgreSQL, or "" when there is none.
std::string PostgresControl() {
    const char* control = std::getenv("ORVAK_TEST_POSTGRES_CTL");
    return control ? control : "";
}

void ControlPostgres(const std::string& what) {
    ASSERT_EQ(std::system((PostgresControl() + " " + what).c_str()), 0) << "ctl " << what;
}

// One answer as a client saw it: when it was sent, how long it took, and its status (0 when none came).
struct Answer {
    Clock::time_point sent;
    Clock::duration took;
    int status;
};

// A player's client writing one save over and over, each write a number one higher than the last.
struct Writer {
    Writer(int port, const std::string& key, const std::string& token, int index)
        : http("127.0.0.1", port), key(key), token(token), saveKey("save_" + std::to_string(index)) {
        http.set_connection_timeout(2);
        http.set_read_timeout(5);
    }

    Answer Write(std::int64_t n) {
        json body = {{"objects", {{{"collection", "saves"}, {"key", saveKey}, {"value", json{{"n", n}}.dump()}}}}};
        Clock::time_point sent = Clock::now();
        auto result = http.Post(std::string(wire::WriteObjects).c_str(),
                                {{std::string(wire::KeyHeader), key}, {"Authorization", "Bearer " + token}},
                                body.dump(), "application/json");
        return {sent, Clock::now() - sent, result ? result->status : 0};
    }

    // The number stored, or -1 when it can't be read.
    std::int64_t Stored(const std::string& owner) {
        json ids = {{"objects", {{{"collection", "saves"}, {"key", saveKey}, {"owner", owner}}}}};
        auto result = http.Post(std::string(wire::ReadObjects).c_str(),
                                {{std::string(wire::KeyHeader), key}, {"Authorization", "Bearer " + token}}, ids.dump(),
                                "application/json");
        if (!result || result->status != 200) return -1;
        json objects = json::parse(result->body)["objects"];
        if (objects.size() != 1) return 0;
        return json::parse(objects[0]["value"].get<std::string>())["n"].get<std::int64_t>();
    }

    httplib::Client http;
    std::string key, token, saveKey;
    std::int64_t acknowledged = 0, sent = 0;
    std::vector<Answer> answers;
};

// PostgreSQL stops for five seconds under four writing clients and a load balancer's probe, and starts again.
TEST(PostgresRestart, IsRecoveredFromWithinSecondsAndLosesNoAcknowledgedWrite) {
    if (PostgresServer().empty() || PostgresControl().empty())
        GTEST_SKIP() << "ORVAK_TEST_POSTGRES_CTL names no way to restart PostgreSQL";
    fs::path folder = Scratch::NewFolder();
    std::ofstream(folder / "config.json") << json{{"port", 0}};
    Instance server({"--config", (folder / "config.json").string(), "--data", (folder / "data").string(),
                     "--plain-http", "--database", FreshPlace(Backend::Postgres)},
                    folder / "log");
    ASSERT_NE(server.Port(), 0) << ReadFile(folder / "log");
    const std::string key = ReadFile(folder / "data" / "server-key");

    httplib::Client signUp("127.0.0.1", server.Port());
    auto made =
        signUp.Post(std::string(wire::CreateAccount).c_str(), {{std::string(wire::KeyHeader), key}},
                    R"({"email":"p@example.org","password":"long enough now","displayName":"P"})", "application/json");
    ASSERT_TRUE(made && made->status == 200) << ReadFile(folder / "log");
    const std::string token = json::parse(made->body)["token"], owner = json::parse(made->body)["userId"];

    constexpr int clients = 4;
    std::vector<std::unique_ptr<Writer>> writers;
    for (int i = 0; i < clients; ++i) writers.push_back(std::make_unique<Writer>(server.Port(), key, token, i));
    std::atomic<bool> writing = true;
    const Clock::time_point deadline = Clock::now() + 30s;
    std::vector<std::thread> threads;
    for (auto& writer : writers)
        threads.emplace_back([&writer = *writer, &writing, deadline] {
            while (writing && Clock::now() < deadline) {
                std::int64_t n = ++writer.sent;
                Answer answer = writer.Write(n);
                writer.answers.push_back(answer);
                if (answer.status == 200) writer.acknowledged = n;
                // A refused write is tried again at once, as a player's client would a little later.
                if (answer.status != 200) std::this_thread::sleep_for(20ms);
            }
        });
    std::vector<Answer> probes;
    threads.emplace_back([&] {
        httplib::Client probe("127.0.0.1", server.Port());
        probe.set_connection_timeout(2);
        probe.set_read_timeout(5);
        while (writing && Clock::now() < deadline) {
            Clock::time_point sent = Clock::now();
            auto health = probe.Get("/health");
            probes.push_back({sent, Clock::now() - sent, health ? health->status : 0});
            std::this_thread::sleep_for(50ms);
        }
    });

    std::this_thread::sleep_for(1s);
    ControlPostgres("stop");
    const Clock::time_point down = Clock::now();
    std::this_thread::sleep_for(5s);
    const Clock::time_point restarting = Clock::now();
    ControlPostgres("start");
    const Clock::time_point up = Clock::now();
    std::this_thread::sleep_for(6s);
    writing = false;
    for (std::thread& thread : threads) thread.join();

    // While it was down every answer came at once, and was a 503; once it was back, within three seconds, a 200.
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    auto check = [&](const std::vector<Answer>& answers, const std::string& who) {
        std::optional<Clock::time_point> firstAfter;
        int whileDown = 0, not503 = 0, slow = 0;
        for (const Answer& answer : answers) {
            if (answer.sent >= down && answer.sent + answer.took <= restarting) {
                ++whileDown;
                not503 += answer.status != 503;
                slow += answer.took > 2s;
            }
            if (answer.sent >= up && answer.status == 200 && !firstAfter) firstAfter = answer.sent;
        }
        EXPECT_GT(whileDown, 0) << who << " was tried while PostgreSQL was down";
        EXPECT_EQ(not503, 0) << who << ": answers other than 503 while PostgreSQL was down, of " << whileDown;
        EXPECT_EQ(slow, 0) << who << ": answers that took over two seconds while PostgreSQL was down, of " << whileDown;
        ASSERT_TRUE(firstAfter) << who << " never succeeded again";
        EXPECT_LT(seconds(*firstAfter - up), 3.0) << who << " succeeded again only so long after the restart";
    };
    check(probes, "/health");
    for (const auto& writer : writers) check(writer->answers, writer->saveKey);

    // A write refused during the restart may still have landed; one that was acknowledged must have.
    for (const auto& writer : writers) {
        std::int64_t stored = writer->Stored(owner);
        ASSERT_NE(stored, -1) << writer->saveKey << " can't be read back";
        EXPECT_GE(stored, writer->acknowledged) << writer->saveKey << " lost an acknowledged write";
        EXPECT_LE(stored, writer->sent) << writer->saveKey;
    }
}

// A pool of connections that each break at one step, as those open when PostgreSQL restarts do.
class BreakingDatabase final : public Database {
public:
    // A connection that breaks at "begin", "exec" or "commit", or at none ("").
    struct Breaking final : Connection {
        Breaking(std::string breaksAt, int& alive) : breaksAt(std::move(breaksAt)), alive(alive) { ++alive; }
        ~Breaking() override { --alive; }
        Rows Exec(const std::string&, const std::vector<Value>&) override { return Step("exec"), Rows(); }
        void Begin(bool) override { Step("begin"); }
        void Commit() override { Step("commit"); }
        void Rollback() override { Step("rollback"); }
        const char* ForUpdate() const override { return ""; }
        void LockMigrations() override {}
        void Lock(const std::string&) override {}
        bool Broken() const override { return broken; }
        void Step(const std::string& step) {
            if (broken) throw DatabaseError("already broken");
            if (step != breaksAt) return;
            broken = true;
            throw DatabaseError("broke at " + step);
        }
        std::string breaksAt;
        int& alive;
        bool broken = false;
    };

    // Connections in the pool already, opened before the database restarted, each to break at its step.
    void Idle(const std::vector<std::string>& breakAt) {
        for (const std::string& step : breakAt) Release(std::make_unique<Breaking>(step, alive));
    }
    std::string Name() const override { return "breaking"; }
    Dialect SqlDialect() const override { return Dialect::Sqlite; }

    int opened = 0, alive = 0;
    std::string newBreaksAt;  // where a newly opened connection breaks

protected:
    void Run(const std::function<void(Connection&)>& work, bool writes) override { RunOnPool(work, writes); }
    std::unique_ptr<Connection> Open() override {
        ++opened;
        return std::make_unique<Breaking>(newBreaksAt, alive);
    }
    bool IsConflict(const std::exception&) const override { return false; }
};

TEST(Pool, DropsBrokenConnectionsAndRunsAgainOnlyWhatNeverReachedItsCommit) {
    struct Case {
        const char* what;
        std::vector<std::string> idle;  // the pool's connections, the one taken first last
        std::string newBreaksAt;
        int runs;  // how often the work ran
        bool fails;
        int opened, kept;  // connections opened, and in the pool after
    };
    const Case cases[] = {
        {"an idle connection broken at BEGIN: the work runs on a new one, and the other idle one is dropped",
         {"begin", "begin"},
         "",
         1,
         false,
         1,
         1},
        {"broken within the work: it runs again from the start on a new one", {"begin", "exec"}, "", 2, false, 1, 1},
        {"broken at COMMIT: whether it landed is unknown, so it fails and nothing broken stays",
         {"begin", "commit"},
         "",
         1,
         true,
         0,
         0},
        {"a new connection that breaks: PostgreSQL is going away, and it fails", {}, "exec", 1, true, 1, 0},
        {"a healthy pool: the idle connection serves, and goes back", {"", ""}, "", 1, false, 0, 2},
    };
    for (const Case& c : cases) {
        BreakingDatabase database;
        database.Idle(c.idle);
        database.newBreaksAt = c.newBreaksAt;
        int runs = 0;
        bool failed = false;
        try {
            database.Transaction([&](Connection& connection) {
                ++runs;
                connection.Exec("UPDATE objects SET value = $1", {"saved"});
            });
        } catch (const DatabaseError&) {
            failed = true;
        }
        EXPECT_EQ(runs, c.runs) << c.what;
        EXPECT_EQ(failed, c.fails) << c.what;
        EXPECT_EQ(database.opened, c.opened) << c.what;
        EXPECT_EQ(database.alive, c.kept) << c.what;
    }
}

// The port of the throw-away PostgreSQL.
std::string PostgresPort() {
    std::smatch port;
    std::string server = PostgresServer();
    return std::regex_search(server, port, std::regex(R"(port=(\d+))")) ? port[1].str() : "5432";
}

// A port on 127.0.0.1 that nothing listens on: the system's pick of a free one, let go again.
int ClosedPort() {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    close(socket);
    return ntohs(address.sin_port);
}

// The message the server ends with, or "" when it connected and made its tables.
std::string WhyItCantStart(const std::string& connectionString) {
    try {
        std::unique_ptr<Database> database = OpenPostgres(connectionString);
        database->Transaction([](Connection& connection) { connection.Exec("CREATE TABLE accounts (id TEXT)"); });
        return "";
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

// An operator's first start: each mistake in the setting up of PostgreSQL is told apart, and the password is never
// in what the server says.
TEST(PostgresConnection, SaysWhyItCantStartAndNeverQuotesThePassword) {
    if (PostgresServer().empty()) GTEST_SKIP() << "ORVAK_TEST_POSTGRES names no PostgreSQL server";
    const std::string password = " password='hunter2 secret'", at = "127.0.0.1:" + PostgresPort();
    // A role that may log in to a database it doesn't own, where PostgreSQL 15 lets only the owner create tables.
    const std::string guest = "guest_" + Hex(RandomBytes(4));
    {
        pqxx::connection administrator(PostgresServer());
        pqxx::nontransaction(administrator).exec("CREATE ROLE " + guest + " LOGIN");
        pqxx::nontransaction(administrator).exec("CREATE DATABASE " + guest + "_home");
    }
    const int closed = ClosedPort();
    struct Case {
        std::string connectionString, says;
    };
    const Case cases[] = {
        {"host=127.0.0.1 port=" + std::to_string(closed) + " user=orvak dbname=orvak connect_timeout=2" + password,
         "no PostgreSQL answers at 127.0.0.1:" + std::to_string(closed)},
        {PostgresServer() + " dbname=no_such_game" + password,
         "no database named no_such_game on the PostgreSQL at " + at},
        {PostgresServer() + " user=no_such_role" + password,
         "the PostgreSQL at " + at + " refused the user no_such_role: a wrong user or password (SQLSTATE 28000)"},
        {PostgresServer() + " user=" + guest + " dbname=" + guest + "_home" + password,
         "PostgreSQL error 42501: permission denied for schema public"},
        // A URI says the same.
        {"postgresql://orvak:hunter2@127.0.0.1:" + PostgresPort() + "/no_such_game",
         "no database named no_such_game on the PostgreSQL at " + at},
    };
    for (const Case& c : cases) {
        std::string said = WhyItCantStart(c.connectionString);
        EXPECT_EQ(said, c.says) << c.connectionString;
        EXPECT_EQ(said.find("hunter2"), std::string::npos) << said;
    }
    EXPECT_EQ(WhyItCantStart(FreshPlace(Backend::Postgres)), "") << "the right settings start it";
}

// Two writers that lock the same two rows in opposite orders: PostgreSQL ends the deadlock by failing one of them,
// which runs again and lands, so that both are answered.
TEST(PostgresConnection, AWriterFailedToEndADeadlockRunsAgain) {
    if (PostgresServer().empty()) GTEST_SKIP() << "ORVAK_TEST_POSTGRES names no PostgreSQL server";
    std::unique_ptr<Database> database = OpenPostgres(FreshPlace(Backend::Postgres));
    database->Transaction([](Connection& connection) {
        connection.Exec("CREATE TABLE counts (k INTEGER PRIMARY KEY, n INTEGER NOT NULL)");
        connection.Exec("INSERT INTO counts VALUES (1, 0), (2, 0)");
    });
    std::latch eachHoldsOne(2);
    auto add = [&](std::int64_t first, std::int64_t second) {
        bool firstTry = true;
        database->Transaction([&](Connection& connection) {
            connection.Exec("UPDATE counts SET n = n + 1 WHERE k = $1", {first});
            if (std::exchange(firstTry, false)) eachHoldsOne.arrive_and_wait();
            connection.Exec("UPDATE counts SET n = n + 1 WHERE k = $1", {second});
        });
    };
    std::string failures;
    std::mutex mutex;
    auto writer = [&](std::int64_t first, std::int64_t second) {
        try {
            add(first, second);
        } catch (const std::exception& error) {
            std::lock_guard lock(mutex);
            failures += error.what();
        }
    };
    std::thread one(writer, 1, 2), two(writer, 2, 1);
    one.join();
    two.join();
    EXPECT_EQ(failures, "");
    Rows counts =
        database->Read([](Connection& connection) { return connection.Exec("SELECT n FROM counts ORDER BY k"); });
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0][0].value_or(""), "2");
    EXPECT_EQ(counts[1][0].value_or(""), "2");
}

}  // namespace
}  // namespace orvak::server
