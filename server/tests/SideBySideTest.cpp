// Writes of the same rows side by side, over the real socket on each database: an account's own writes of one object
// never lock against each other, and what one account sends never fails, nor holds up for long, another's save.
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <latch>
#include <numeric>
#include <random>
#include <thread>

#include "Running.h"

namespace orvak::server {
namespace {

using SideBySide = OnBoth;

const std::string password = "a long password here";

struct Account {
    std::string token, id;
};

// An account made from an address of its own.
Account Make(const Running& server, const std::string& from, const std::string& email) {
    auto [status, made] = server.Connect(from).Post(
        wire::CreateAccount, {{"email", email}, {"password", password}, {"displayName", email.substr(0, 8)}});
    EXPECT_EQ(status, 200) << email;
    return status == 200 ? Account{made["token"], made["userId"]} : Account{};
}

json Write(const std::vector<std::pair<std::string, std::string>>& keysAndValues) {
    json objects = json::array();
    for (const auto& [key, value] : keysAndValues)
        objects.push_back({{"collection", "saves"}, {"key", key}, {"value", value}});
    return {{"objects", objects}};
}

// A connection that sends its requests ahead of their answers, `depth` at a time, as a client that pipelines does,
// and reads the answers back in turn. Answers the count of each status, and the bodies of those that weren't 200.
class Pipeline {
public:
    Pipeline(int port, const std::string& from, const std::string& key, const std::string& token, std::string body)
        : fd(RawConnection(port, from)) {
        request = "POST " + std::string(wire::WriteObjects) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                  + std::string(wire::KeyHeader) + ": " + key + "\r\nAuthorization: Bearer " + token
                  + "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n"
                  + body;
        timeval patience{.tv_sec = 20, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~Pipeline() {
        if (fd >= 0) close(fd);
    }

    // Until `going` is false, or the connection fails.
    void Run(const std::atomic<bool>& going, int depth) {
        std::string requests;
        for (int i = 0; i < depth; ++i) requests += request;
        while (going && fd >= 0) {
            if (!SendText(fd, requests)) return Fail("a send failed");
            for (int i = 0; i < depth; ++i)
                if (!ReadOne()) return Fail("an answer didn't come");
        }
    }

    std::map<int, int> statuses;
    std::vector<std::string> refusals;  // the bodies of the answers that weren't 200

private:
    void Fail(const std::string& why) {
        ++statuses[0];
        refusals.push_back(why);
        close(fd);
        fd = -1;
    }

    // The next answer, from what was read beyond the last one and what comes.
    bool ReadOne() {
        for (;;) {
            std::size_t end = pending.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::size_t length = pending.find("Content-Length: ");
                std::size_t body = length < end ? std::stoul(pending.substr(length + 16)) : 0;
                if (pending.size() >= end + 4 + body) {
                    int status = std::atoi(pending.c_str() + 9);
                    ++statuses[status];
                    if (status != 200) refusals.push_back(pending.substr(end + 4, body));
                    pending.erase(0, end + 4 + body);
                    return true;
                }
            }
            char buffer[16384];
            ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            pending.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int fd;
    std::string request, pending;
};

std::string Counted(const std::map<int, int>& statuses) {
    std::string said;
    for (auto [status, count] : statuses)
        said += (said.empty() ? "" : ", ") + std::to_string(count) + " answered " + std::to_string(status);
    return said;
}

// What a player's save is answered, and how long its answer takes.
struct Saves {
    std::map<int, int> statuses;
    std::vector<std::string> refusals;
    std::vector<double> millis;

    double Median() {
        if (millis.empty()) return 0;
        std::sort(millis.begin(), millis.end());
        return millis[millis.size() / 2];
    }
};

// Players save their pair, each on its own connection, for the time given.
Saves Play(const Running& server, const std::vector<Account>& players, std::chrono::milliseconds time) {
    const std::string pair =
        Write({{"save_now", std::string(17000, 's')}, {"save_info", R"({"PlayerLevel":"250"})"}}).dump();
    std::mutex mutex;
    Saves saves;
    std::vector<std::thread> threads;
    const auto end = std::chrono::steady_clock::now() + time;
    for (std::size_t p = 0; p < players.size(); ++p)
        threads.emplace_back([&, p] {
            Client client = server.Connect("127.0.2." + std::to_string(p + 1));
            while (std::chrono::steady_clock::now() < end) {
                auto began = std::chrono::steady_clock::now();
                auto result = client.Send(wire::WriteObjects, pair, players[p].token);
                double took =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
                std::lock_guard lock(mutex);
                ++saves.statuses[result ? result->status : 0];
                saves.millis.push_back(took);
                if (!result || result->status != 200) saves.refusals.push_back(result ? result->body : "no answer");
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    for (std::thread& thread : threads) thread.join();
    return saves;
}

// The deadlocks that the throw-away PostgreSQL has broken so far, by its own log (none without it): each one it notes
// after a second's wait, and fails one of the transactions in the circle.
int Deadlocks() {
    const char* control = std::getenv("ORVAK_TEST_POSTGRES_CTL");
    if (!control) return 0;
    const std::string log = ReadFile(std::filesystem::path(control).parent_path() / "log");
    int count = 0;
    for (std::size_t at = log.find("deadlock detected"); at != std::string::npos;
         at = log.find("deadlock detected", at + 1))
        ++count;
    return count;
}

bool SaysDatabase(const std::string& text) {
    return text.find("PostgreSQL") != std::string::npos || text.find("SQLite") != std::string::npos
           || text.find("40P01") != std::string::npos;
}

// As the attack was seen: accounts, each with 4 connections pipelining writes of the same 4 keys (16,000-byte values),
// beside players saving. No write may lock against another of its account's: none fails, the flood's own neither, and
// every player's save is answered 200. The flood takes some of the database's time, so a player's save is slower
// beside it; what it may not do is hold the players up behind its own writes' locks, which took seconds (a lane's
// transaction waiting on another's, a deadlock a second's wait before it was broken, and the retries). The bound is
// an order below that: a player's median save beside the flood within 20 times its median alone, measured just
// before, and half a second more for a machine loaded to twice its cores. On a quiet one a player's median was 2 to
// 4 ms alone and 7 (PostgreSQL) to 45 ms (SQLite, one writer, each commit a batch of the flood's) beside it, where it
// had been 1 to 2 s.
TEST_P(SideBySide, AccountsFloodingTheSameRowsFailNoWriteAndHoldNoPlayerUp) {
    Running server(GetParam(), {{"limits", {{"hashing", 8}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    constexpr int flooding = 16, connectionsEach = 4, players = 4;
    std::vector<Account> floods, honest;
    for (int a = 0; a < flooding; ++a)
        floods.push_back(
            Make(server, "127.0.1." + std::to_string(a + 1), "flood" + std::to_string(a) + "@example.org"));
    for (int p = 0; p < players; ++p)
        honest.push_back(
            Make(server, "127.0.2." + std::to_string(p + 1), "player" + std::to_string(p) + "@example.org"));
    ASSERT_FALSE(HasFailure());

    const int deadlocks = Deadlocks();
    Saves alone = Play(server, honest, std::chrono::seconds(1));
    std::atomic<bool> going = true;
    const std::string write = Write({{"k0", std::string(16000, 'a')},
                                     {"k1", std::string(16000, 'b')},
                                     {"k2", std::string(16000, 'c')},
                                     {"k3", std::string(16000, 'd')}})
                                  .dump();
    std::vector<std::unique_ptr<Pipeline>> pipelines;
    for (int a = 0; a < flooding; ++a)
        for (int c = 0; c < connectionsEach; ++c)
            pipelines.push_back(std::make_unique<Pipeline>(server.Port(), "127.0.1." + std::to_string(a + 1),
                                                           server.key, floods[a].token, write));
    std::vector<std::thread> flood;
    for (auto& pipeline : pipelines) flood.emplace_back([&] { pipeline->Run(going, 4); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Saves beside = Play(server, honest, std::chrono::seconds(4));
    going = false;
    for (std::thread& thread : flood) thread.join();

    std::map<int, int> flooded;
    for (const auto& pipeline : pipelines) {
        for (auto [status, count] : pipeline->statuses) flooded[status] += count;
        for (const std::string& refusal : pipeline->refusals) {
            EXPECT_FALSE(SaysDatabase(refusal)) << refusal;
            // An account's own writes past its share wait or are told to try again; none fails.
            EXPECT_NE(refusal.find("busy"), std::string::npos) << refusal;
        }
    }
    EXPECT_EQ(beside.statuses[200], static_cast<int>(beside.millis.size())) << Counted(beside.statuses);
    for (const std::string& refusal : beside.refusals) ADD_FAILURE() << "a player's save: " << refusal;
    EXPECT_LT(beside.Median(), 20 * alone.Median() + 500 * SlowerUnderCheck)
        << "alone " << alone.Median() << " ms, beside the flood " << beside.Median() << " ms";
    EXPECT_EQ(Deadlocks(), deadlocks) << "the writes met in no deadlock, answered or tried again";
    std::printf(
        "the players' saves: alone %zu, median %.1f ms; beside the flood %zu (%s), median %.1f ms; "
        "the flood's writes: %s\n",
        alone.millis.size(), alone.Median(), beside.millis.size(), Counted(beside.statuses).c_str(), beside.Median(),
        Counted(flooded).c_str());
}

// One account's objects written side by side from several connections, each write some of its keys in an order of its
// own: every write is answered 200, and each object's versions come out as its writes, one after another, none lost
// or given twice, its value the one of the write that took its last version, and the account's bytes as its objects
// take them. Generated from a seed, printed.
TEST_P(SideBySide, OneAccountsRowsWrittenSideBySideInAnyOrderAllLandOneAfterAnother) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    const Account player = Make(server, "127.0.3.1", "player@example.org");
    ASSERT_FALSE(HasFailure());
    const int deadlocks = Deadlocks();
    const std::uint64_t seed = std::random_device{}();
    std::printf("seed %" PRIu64 "\n", seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    constexpr int connections = 8, writesEach = 30, keys = 6;

    // Each write: 1 to 4 of the keys, in a random order, with values of 0 to 8 KB that name the write.
    struct Planned {
        std::vector<int> keys;
        std::string body;
    };
    std::mt19937_64 random(seed);
    std::vector<std::vector<Planned>> plans(connections);
    auto valueOf = [](int connection, int write, int key, std::size_t size) {
        std::string name = std::to_string(connection) + "/" + std::to_string(write) + "/k" + std::to_string(key);
        return name + std::string(size, '.');
    };
    for (int c = 0; c < connections; ++c)
        for (int w = 0; w < writesEach; ++w) {
            std::vector<int> order(keys);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            order.resize(std::uniform_int_distribution<std::size_t>(1, 4)(random));
            std::vector<std::pair<std::string, std::string>> objects;
            for (int key : order)
                objects.emplace_back("k" + std::to_string(key),
                                     valueOf(c, w, key, std::uniform_int_distribution<std::size_t>(0, 8192)(random)));
            plans[c].push_back({order, Write(objects).dump()});
        }

    // acked[key][version]: the writes that were told they took it, as "connection/write".
    std::mutex mutex;
    std::map<int, std::map<std::int64_t, std::vector<std::string>>> acked;
    std::vector<std::string> failures;
    std::latch ready(connections);
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c)
        threads.emplace_back([&, c] {
            Client client = server.Connect("127.0.3.1");
            ready.arrive_and_wait();
            for (int w = 0; w < writesEach; ++w) {
                auto result = client.Send(wire::WriteObjects, plans[c][w].body, player.token);
                std::lock_guard lock(mutex);
                const std::string name = std::to_string(c) + "/" + std::to_string(w);
                if (!result || result->status != 200) {
                    failures.push_back(
                        name + " answered "
                        + (result ? std::to_string(result->status) + " " + result->body : std::string("nothing")));
                    continue;
                }
                json acks = json::parse(result->body)["acks"];
                for (std::size_t i = 0; i < plans[c][w].keys.size(); ++i)
                    acked[plans[c][w].keys[i]][std::stoll(acks.at(i)["version"].get<std::string>())].push_back(name);
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (const std::string& failure : failures) ADD_FAILURE() << "write " << failure;
    ASSERT_TRUE(failures.empty());
    EXPECT_EQ(Deadlocks(), deadlocks) << "the writes met in no deadlock, answered or tried again";

    json ids = json::array();
    for (int key = 0; key < keys; ++key)
        ids.push_back({{"collection", "saves"}, {"key", "k" + std::to_string(key)}, {"owner", player.id}});
    auto [status, read] = server.Connect("127.0.3.1").Post(wire::ReadObjects, {{"objects", ids}}, player.token);
    ASSERT_EQ(status, 200);
    for (const json& object : read["objects"]) {
        const int key = std::stoi(object["key"].get<std::string>().substr(1));
        int written = 0;
        for (int c = 0; c < connections; ++c)
            for (const Planned& plan : plans[c]) written += std::count(plan.keys.begin(), plan.keys.end(), key);
        const auto& versions = acked[key];
        EXPECT_EQ(object["version"], std::to_string(written)) << "k" << key;
        ASSERT_EQ(versions.size(), static_cast<std::size_t>(written)) << "k" << key << ": a version given twice";
        EXPECT_EQ(versions.begin()->first, 1) << "k" << key;
        EXPECT_EQ(versions.rbegin()->first, written) << "k" << key;
        const std::string& last = versions.rbegin()->second.front();
        EXPECT_EQ(object["value"].get<std::string>().rfind(last + "/k" + std::to_string(key), 0), 0u)
            << "k" << key << " holds " << object["value"].get<std::string>().substr(0, 16) << ", not " << last;
    }
    EXPECT_EQ(read["objects"].size(), static_cast<std::size_t>(keys));
    // And what the database keeps as the account's bytes is what its objects take, counted after them.
    const std::string length = GetParam() == Backend::Postgres ? "octet_length(value)" : "value_bytes";
    EXPECT_EQ(server.Query("SELECT bytes FROM stored_bytes WHERE owner = '" + player.id + "'"),
              server.Query("SELECT sum(" + length + " + " + std::to_string(ObjectRowBytes)
                           + ") FROM objects WHERE owner = '" + player.id + "'"));
}

// A write that the database itself refuses, on a trigger an operator added to the objects: one that always fails with
// an error of its own, one that always meets a deadlock, one that meets a serialization failure twice. Each comes
// in rounds with many players' saves at once, so that it shares its batch with some. The conflict that passes is
// tried again and written; the writes that can't be written fail alone (503, not acknowledged, in no database's
// words), and every player's save beside them is written.
TEST_P(SideBySide, AWriteTheDatabaseRefusesFailsAloneAndAPassingConflictIsTriedAgain) {
    Running server(GetParam(), {{"limits", {{"hashing", 8}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const bool postgres = GetParam() == Backend::Postgres;
    if (postgres) {
        server.Query("CREATE SEQUENCE conflicted_tries");
        server.Query(R"(CREATE FUNCTION poison() RETURNS TRIGGER LANGUAGE plpgsql AS $body$
            BEGIN
                IF NEW.key = 'refused' THEN RAISE EXCEPTION 'refused' USING ERRCODE = '22023'; END IF;
                IF NEW.key = 'deadlocked' THEN RAISE EXCEPTION 'deadlocked' USING ERRCODE = '40P01'; END IF;
                IF NEW.key = 'conflicted' AND nextval('conflicted_tries') <= 2 THEN
                    RAISE EXCEPTION 'conflicted' USING ERRCODE = '40001';
                END IF;
                RETURN NEW;
            END $body$)");
        server.Query(
            "CREATE TRIGGER poisoned BEFORE INSERT OR UPDATE ON objects FOR EACH ROW EXECUTE FUNCTION poison()");
    } else {
        server.Query(
            "CREATE TRIGGER poisoned BEFORE INSERT ON objects WHEN NEW.key = 'refused' BEGIN SELECT RAISE(ABORT, "
            "'refused'); END");
    }
    struct Case {
        std::string key;
        int status;
    };
    std::vector<Case> cases = {{"refused", 503}};
    if (postgres) cases.insert(cases.end(), {{"deadlocked", 503}, {"conflicted", 200}});
    constexpr int players = 24;
    std::vector<Account> saving;
    for (int p = 0; p < players; ++p)
        saving.push_back(Make(server, "127.0.4." + std::to_string(p + 10), "p" + std::to_string(p) + "@example.org"));
    const Account poisoner = Make(server, "127.0.4.9", "poisoner@example.org");
    ASSERT_FALSE(HasFailure());
    const std::string pair =
        Write({{"save_now", std::string(17000, 's')}, {"save_info", R"({"PlayerLevel":"250"})"}}).dump();
    std::map<int, int> saved;
    for (const Case& c : cases)
        for (int round = 0; round < 4; ++round) {
            std::mutex mutex;
            std::latch ready(players + 1);
            std::vector<std::thread> threads;
            for (int p = 0; p < players; ++p)
                threads.emplace_back([&, p] {
                    Client client = server.Connect("127.0.4." + std::to_string(p + 10));
                    ready.arrive_and_wait();
                    auto result = client.Send(wire::WriteObjects, pair, saving[p].token);
                    std::lock_guard lock(mutex);
                    ++saved[result ? result->status : 0];
                    EXPECT_TRUE(result && result->status == 200)
                        << "a player's save beside " << c.key << ": " << (result ? result->body : "no answer");
                });
            Client client = server.Connect("127.0.4.9");
            ready.arrive_and_wait();
            auto result = client.Send(wire::WriteObjects, Write({{"save_now", "poison"}, {c.key, "poison"}}).dump(),
                                      poisoner.token);
            for (std::thread& thread : threads) thread.join();
            ASSERT_TRUE(result) << c.key;
            EXPECT_EQ(result->status, c.status) << c.key << ": " << result->body;
            EXPECT_FALSE(SaysDatabase(result->body)) << result->body;
            if (c.status == 200) break;  // once through, the conflict has passed
        }
    auto [status, read] = server.Connect("127.0.4.9")
                              .Post(wire::ReadObjects,
                                    {{"objects",
                                      {{{"collection", "saves"}, {"key", "refused"}, {"owner", poisoner.id}},
                                       {{"collection", "saves"}, {"key", "deadlocked"}, {"owner", poisoner.id}},
                                       {{"collection", "saves"}, {"key", "conflicted"}, {"owner", poisoner.id}}}}},
                                    poisoner.token);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(read["objects"].size(), postgres ? 1u : 0u) << read.dump().substr(0, 200);
    std::printf("the players' saves beside the writes refused: %s\n", Counted(saved).c_str());
}

INSTANTIATE_TEST_SUITE_P(, SideBySide, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
