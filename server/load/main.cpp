// orvak-load: clients sign in, save the veteran's game as a pair, then save, read the six slots at once, post their
// score and read their rank, against an orvak-server of its own on loopback; then prints requests a second and
// latencies per operation, and beside them, in the same run, a plain INSERT loop of rows of a save's size straight to
// the same kind of database, kept as the server keeps them (PostgreSQL at the same concurrency, SQLite on one
// connection). Any failed request fails the run. With --rank-records N it times
// the rank read on a board of N records instead; with --hostile, the players beside attackers (Hostile.h).
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <latch>
#include <map>
#include <mutex>
#include <pqxx/pqxx>
#include <random>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "Database.h"
#include "Hostile.h"
#include "Instance.h"
#include "Secrets.h"
#include "Store.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "wire/Wire.h"

using namespace orvak::server;
using nlohmann::json;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    int clients = 200;
    int requests = 40000;
    std::string database;  // PostgreSQL; SQLite without it
    long rankRecords = 0;
    bool hostile = false;
    HostileOptions hostileOptions;
};

// Latencies of one operation, in microseconds.
struct Timings {
    std::mutex mutex;
    std::map<std::string, std::vector<double>> byOperation;
    void Add(const std::string& operation, double micros) {
        std::lock_guard lock(mutex);
        byOperation[operation].push_back(micros);
    }
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

std::string VeteranSave() {
    std::string text = orvak::OpenGameSave(orvak::DateTime{});
    auto plain = orvak::Decipher(text, orvak::DefaultPassPhrase);
    return plain ? *plain : text;
}

// The schemas a run makes on the PostgreSQL it is given, each a connection string of its own, dropped with all they
// hold when the run ends: a run writes gigabytes, and the next would otherwise share the disk and the vacuum with them.
class Schemas {
public:
    explicit Schemas(std::string server) : server(std::move(server)) {}
    Schemas(const Schemas&) = delete;
    ~Schemas() {
        for (const std::string& name : names) try {
                pqxx::connection connection(server);
                pqxx::nontransaction(connection).exec("DROP SCHEMA " + name + " CASCADE");
            } catch (const std::exception& error) {
                std::fprintf(stderr, "orvak-load: the schema %s wasn't dropped: %s\n", name.c_str(), error.what());
            }
    }

    std::string Fresh() {
        std::string name = "load" + Hex(RandomBytes(4));
        pqxx::connection connection(server);
        pqxx::nontransaction(connection).exec("CREATE SCHEMA " + name);
        names.push_back(name);
        return server + " options=-csearch_path=" + name;
    }

private:
    std::string server;
    std::vector<std::string> names;
};

int LoopConnections(const Options& options) {
    return options.database.empty() ? 1 : options.clients;
}

struct LoopFigures {
    int rows = 0;
    double seconds = 0, p50 = 0, p99 = 0;  // ms for the percentiles
};

// The database's own limit: rows of a save's size, one INSERT and one commit each, straight to the database, kept as
// the server keeps its values: PostgreSQL through libpqxx from as many connections as the run has clients, compressed
// by lz4 where it has it; or a SQLite file of its own in WAL mode with every commit synced, from one connection, since
// SQLite has one writer at a time and connections that take turns at it only wait on one another.
LoopFigures PlainLoop(const Options& options, Schemas& schemas, const fs::path& folder, int rows) {
    const bool postgres = !options.database.empty();
    const std::string place = postgres ? schemas.Fresh() : (folder / "loop.db").string();
    const std::string create = std::string("CREATE TABLE rows (id ") + (postgres ? "BIGSERIAL" : "INTEGER")
                               + " PRIMARY KEY, value TEXT NOT NULL)";
    if (postgres)
        pqxx::nontransaction(*std::make_unique<pqxx::connection>(place)).exec(create + R"(;
                DO $body$ BEGIN
                    ALTER TABLE rows ALTER COLUMN value SET COMPRESSION lz4;
                EXCEPTION WHEN feature_not_supported THEN NULL;
                END $body$)");
    else
        OpenSqlite(place)->Transaction([&](Connection& connection) { connection.Exec(create); });
    const std::string save = VeteranSave();
    const int connections = LoopConnections(options);
    const int perClient = std::max(rows / connections, 1);
    std::vector<double> latencies;
    std::mutex mutex;
    auto start = Clock::now();
    std::vector<std::thread> clients;
    for (int i = 0; i < connections; ++i)
        clients.emplace_back([&] {
            std::vector<double> mine;
            auto timed = [&](auto insert) {
                for (int row = 0; row < perClient; ++row) {
                    auto began = Clock::now();
                    insert();
                    mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
                }
            };
            if (postgres) {
                pqxx::connection connection(place);
                timed([&] {
                    pqxx::work work(connection);
                    work.exec_params("INSERT INTO rows (value) VALUES ($1)", save);
                    work.commit();
                });
            } else {
                sqlite3* db = nullptr;
                sqlite3_open_v2(place.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
                sqlite3_busy_timeout(db, 60000);
                sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
                sqlite3_stmt* insert = nullptr;
                sqlite3_prepare_v2(db, "INSERT INTO rows (value) VALUES (?)", -1, &insert, nullptr);
                timed([&] {
                    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                    sqlite3_bind_text(insert, 1, save.data(), static_cast<int>(save.size()), SQLITE_STATIC);
                    sqlite3_step(insert);
                    sqlite3_reset(insert);
                    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                });
                sqlite3_finalize(insert);
                sqlite3_close(db);
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    for (std::thread& thread : clients) thread.join();
    return {.rows = static_cast<int>(latencies.size()),
            .seconds = std::chrono::duration<double>(Clock::now() - start).count(),
            .p50 = Percentile(latencies, 0.5) / 1000,
            .p99 = Percentile(latencies, 0.99) / 1000};
}

int Play(const Options& options) {
    Schemas schemas(options.database);
    fs::path folder = fs::temp_directory_path() / ("orvak-load-" + Hex(RandomBytes(4)));
    fs::create_directories(folder);
    // One address makes every account and sends every body: the limits for addresses are lifted for the run, to the
    // most the configuration takes.
    std::ofstream(folder / "config.json") << json{
        {"port", 0},
        {"limits",
         {{"creationsPerAddress", 1000000},
          {"creationsAMinute", 1000000},
          {"failuresPerAddress", 1000000},
          {"workers", 256},
          {"connectionsPerAddress", 1000000},
          {"bodiesBytesPerAddress", 1 << 30},
          {"bodySeconds", 60}}}}.dump();
    std::vector<std::string> arguments = {"--config", (folder / "config.json").string(), "--data",
                                          (folder / "data").string()};
    if (!options.database.empty()) {
        arguments.push_back("--database");
        arguments.push_back(schemas.Fresh());
    }
    Instance server(arguments, folder / "log");
    if (server.Port() == 0) {
        std::fprintf(stderr, "orvak-server didn't start:\n%s", ReadFile(folder / "log").c_str());
        return 1;
    }
    const std::string key = ServerKey(folder / "data"), ca = server.Setting("ca-file");
    const std::string save = VeteranSave();
    std::printf("%s, %d clients, %d requests, the save %zu bytes\n", options.database.empty() ? "SQLite" : "PostgreSQL",
                options.clients, options.requests, save.size());

    Timings timings;
    std::atomic<int> failures = 0;
    std::atomic<long> done = 0;
    long startKiB = 0;
    std::atomic<long> peakKiB = 0;
    std::atomic<bool> playStarted = false;
    // Each client: create its account, then sign in, then save, read, post and rank until its share is done.
    const int perClient = std::max(options.requests / options.clients, 5);
    // Everyone signs in first, and then all play at once: the two phases are timed apart, since hashing a password
    // takes all the cores for a while and says nothing of how the game is served.
    std::latch signedIn(options.clients), saved(options.clients);
    Clock::time_point playing, mixed;
    std::once_flag started, mixing;
    // A quarter of the requests are the saves-only phase.
    const int savesEach = std::max(perClient / 4, 1);
    auto client = [&](int index) {
        httplib::SSLClient http("127.0.0.1", server.Port());
        http.set_ca_cert_path(ca.c_str());
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        http.set_read_timeout(30);
        std::string token;
        // The body as text: a client writes a save's once, not at every try.
        auto call = [&](const char* operation, std::string_view path, const std::string& body) -> json {
            httplib::Headers headers = {{std::string(orvak::wire::KeyHeader), key}};
            if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
            auto start = Clock::now();
            auto result = http.Post(std::string(path).c_str(), headers, body, "application/json");
            // Hashing is bounded: a sign-in told to come back does, as the game would, a minute at most.
            for (int again = 0; result && result->status == 429 && again < 60; ++again) {
                std::this_thread::sleep_for(
                    std::chrono::seconds(std::atoi(result->get_header_value("Retry-After").c_str())));
                result = http.Post(std::string(path).c_str(), headers, body, "application/json");
            }
            timings.Add(operation, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            ++done;
            if (!result || result->status != 200) {
                if (failures++ < 5)
                    std::fprintf(stderr, "%s: %s\n", operation,
                                 result ? (std::to_string(result->status) + " " + result->body).c_str()
                                        : httplib::to_string(result.error()).c_str());
                return json();
            }
            return json::parse(result->body);
        };
        std::string email = "player" + std::to_string(index) + "@example.org", password = "a long password here";
        call("create", orvak::wire::CreateAccount,
             json{{"email", email}, {"password", password}, {"displayName", "Player " + std::to_string(index)}}.dump());
        json session = call("sign in", orvak::wire::SignInEmail, json{{"email", email}, {"password", password}}.dump());
        token = session.value("token", "");
        std::string owner = session.value("userId", "");
        json slots = json::array();
        for (int slot = 1; slot <= 6; ++slot)
            for (const char* part : {"save_all", "save_display"})
                slots.push_back({{"collection", "slot" + std::to_string(slot)}, {"key", part}, {"owner", owner}});
        const std::string pair =
            json{{"objects",
                  {{{"collection", "saves"}, {"key", "save_now"}, {"value", save}},
                   {{"collection", "saves"}, {"key", "save_info"}, {"value", R"({"PlayerLevel":"250"})"}}}}}
                .dump();
        signedIn.arrive_and_wait();
        std::call_once(started, [&] {
            playing = Clock::now();
            startKiB = ResidentKiB(server.Pid());
            playStarted = true;
        });
        // First every client only saves, as the plain loop only inserts; then all play the mix.
        for (int request = 0; request < savesEach; ++request) call("save only", orvak::wire::WriteObjects, pair);
        saved.arrive_and_wait();
        std::call_once(mixing, [&] { mixed = Clock::now(); });
        for (int request = 2 + savesEach; request < perClient; request += 4) {
            call("save pair", orvak::wire::WriteObjects, pair);
            call("read slots", orvak::wire::ReadObjects, json{{"objects", slots}}.dump());
            call("post", orvak::wire::WriteRecord,
                 json{{"board", "cash"}, {"score", 15000 + index * 7 + request}, {"metadata", R"({"Cash":"1.50e15"})"}}
                     .dump());
            call("rank", orvak::wire::ListAround, json{{"board", "cash"}, {"owner", owner}, {"limit", 1}}.dump());
        }
    };

    std::atomic<bool> running = true;
    std::thread watcher([&] {
        while (running) {
            // The most it holds while the game is played, after the sign-in's password hashes.
            if (playStarted) peakKiB = std::max(peakKiB.load(), ResidentKiB(server.Pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    auto start = Clock::now();
    std::vector<std::thread> clients;
    for (int i = 0; i < options.clients; ++i) clients.emplace_back(client, i);
    for (std::thread& thread : clients) thread.join();
    auto end = Clock::now();
    double seconds = std::chrono::duration<double>(end - start).count();
    double signIn = std::chrono::duration<double>(playing - start).count(), play = seconds - signIn;
    running = false;
    watcher.join();
    long endKiB = ResidentKiB(server.Pid());

    long played = done - 2L * options.clients;
    double savesOnly = std::chrono::duration<double>(mixed - playing).count(), mix = play - savesOnly;
    std::printf("%ld requests in %.2f s, %d failed: signing in %.2f s, then %ld requests in %.2f s, %.0f a second\n",
                done.load(), seconds, failures.load(), signIn, played, play, played / play);
    std::printf("%-12s %8s %10s %10s %10s\n", "operation", "count", "a second", "p50 ms", "p99 ms");
    for (auto& [operation, micros] : timings.byOperation) {
        double phase = operation == "create" || operation == "sign in" ? signIn
                       : operation == "save only"                      ? savesOnly
                                                                       : mix;
        std::printf("%-12s %8zu %10.0f %10.2f %10.2f\n", operation.c_str(), micros.size(), micros.size() / phase,
                    Percentile(micros, 0.5) / 1000, Percentile(micros, 0.99) / 1000);
    }
    std::printf("server memory: %ld KiB as play began, %ld KiB at most while playing, %ld KiB at the end\n", startKiB,
                peakKiB.load(), endKiB);
    // Side by side, in the same run: the database's own limit at the same concurrency.
    const std::size_t pairs = timings.byOperation["save only"].size();
    LoopFigures loop = PlainLoop(options, schemas, folder, static_cast<int>(pairs));
    std::printf(
        "plain INSERT loop, %d connections: %d rows of %zu bytes in %.2f s, %.0f a second, p50 %.2f ms, p99 "
        "%.2f ms\n",
        LoopConnections(options), loop.rows, save.size(), loop.seconds, loop.rows / loop.seconds, loop.p50, loop.p99);
    std::printf("saved pairs a second against the loop's rows: %.2f\n",
                (pairs / savesOnly) / (loop.rows / loop.seconds));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return failures ? 1 : 0;
}

// The rank read on a board of many records, filled in bulk, then read for owners at random.
int RankScale(const Options& options) {
    fs::path folder = fs::temp_directory_path() / ("orvak-load-" + Hex(RandomBytes(4)));
    fs::create_directories(folder);
    bool postgres = !options.database.empty();
    Schemas schemas(options.database);
    Store store(postgres ? OpenPostgres(schemas.Fresh()) : OpenSqlite((folder / "orvak.db").string()));
    auto fill = Clock::now();
    store.Db().Transaction([&](Connection& connection) {
        // Scores of Cash exponents up to 4,000, so some thousands of kept counts.
        if (postgres)
            connection.Exec(
                "INSERT INTO records (board, owner, score, subscore, metadata, reached) SELECT 'cash', "
                "'owner' || n, floor(random() * 4000000)::bigint, 0, '{}', n FROM generate_series(1, $1) "
                "AS n",
                {std::int64_t{options.rankRecords}});
        else
            connection.Exec(
                "WITH RECURSIVE n(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM n WHERE n < $1) INSERT "
                "INTO records (board, owner, score, subscore, metadata, reached) SELECT 'cash', 'owner' || "
                "n, abs(random()) % 4000000, 0, '{}', n FROM n",
                {std::int64_t{options.rankRecords}});
        // The two levels of kept counts: a thousand of score, and 64 thousands. The scores are never negative here.
        for (auto [level, width] : {std::pair{0, 1000}, std::pair{1, 64000}})
            connection.Exec(
                "INSERT INTO record_counts (board, level, bucket, records) SELECT board, $1, score / $2, "
                "count(*) FROM records GROUP BY board, score / $2",
                {std::int64_t{level}, std::int64_t{width}});
    });
    if (postgres) store.Db().Transaction([](Connection& connection) { connection.Exec("ANALYZE", {}); });
    double filled = std::chrono::duration<double>(Clock::now() - fill).count();
    std::mt19937 random(7);
    std::vector<double> latencies;
    for (int i = 0; i < 2000; ++i) {
        std::string owner =
            "owner" + std::to_string(std::uniform_int_distribution<long>(1, options.rankRecords)(random));
        auto start = Clock::now();
        Around around = store.ListAround("cash", owner, 1);
        latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (around.records.empty() || around.count != options.rankRecords) {
            std::fprintf(stderr, "the rank of %s wasn't read\n", owner.c_str());
            return 1;
        }
    }
    double sum = 0;
    for (double latency : latencies) sum += latency;
    std::printf("%s, rank read on %ld records (filled in %.1f s): mean %.3f ms, p99 %.3f ms\n",
                store.Db().Name().c_str(), options.rankRecords, filled, sum / latencies.size() / 1000,
                Percentile(latencies, 0.99) / 1000);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a connection the server closed is a failed request, not the end of the run
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--clients" && hasValue)
            options.clients = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--requests" && hasValue)
            options.requests = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--database" && hasValue)
            options.database = argv[++i];
        else if (argument == "--rank-records" && hasValue)
            options.rankRecords = std::max(1L, std::atol(argv[++i]));
        else if (argument == "--hostile")
            options.hostile = true;
        else if (argument == "--server" && hasValue)
            options.hostileOptions.servers.push_back(argv[++i]);
        else if (argument == "--attack" && hasValue)
            options.hostileOptions.attacks.push_back(argv[++i]);
        else if (argument == "--attacker" && i + 9 < argc) {
            // A part of an attack, in a process of its own that --hostile starts.
            std::string name = argv[++i];
            int part = std::atoi(argv[i += 2]), port = std::atoi(argv[i += 2]);
            std::string key = argv[i += 2], ca = argv[i += 2];
            return Attacker(name, part, port, key, ca);
        } else if (argument == "--keep")
            options.hostileOptions.keep = true;
        else if (argument == "--seconds" && hasValue)
            options.hostileOptions.seconds = std::clamp(std::atoi(argv[++i]), 5, 600);
        else {
            std::fprintf(stderr,
                         "Usage: orvak-load [--clients N] [--requests N] [--database POSTGRESQL-CONNECTION] "
                         "[--rank-records N]\n"
                         "       orvak-load --hostile [--server ORVAK-SERVER]... [--attack NAME]... [--seconds N] "
                         "[--keep] [--database POSTGRESQL-CONNECTION]\n");
            return 2;
        }
    }
    try {
        if (options.rankRecords) return RankScale(options);
        if (options.hostile) {
            options.hostileOptions.database = options.database;
            Schemas schemas(options.database);
            return Hostile(options.hostileOptions, [&] { return schemas.Fresh(); });
        }
        return Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvak-load: %s\n", error.what());
        return 1;
    }
}
