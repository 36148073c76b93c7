// A database failing under a running server, as a player and an operator meet it: every write answered as it went
// (one told it failed didn't land), and a log that says so without a line a request.
#include <atomic>
#include <regex>
#include <thread>

#include "Running.h"

namespace orvak::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

json Save(const std::string& value) {
    return {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", value}, {"version", "1"}}}}};
}

class Failing : public OnBoth {
protected:
    void SetUp() override {
        OnBoth::SetUp();
        if (IsSkipped()) return;
        server = std::make_unique<Running>(GetParam());
        ASSERT_NE(server->Port(), 0) << server->Log();
        Client client = server->Connect();
        auto [made, account] = client.Post(
            wire::CreateAccount, {{"email", "p@example.org"}, {"password", "long enough now"}, {"displayName", "P"}});
        ASSERT_EQ(made, 200);
        token = account["token"];
        owner = account["userId"];
        ASSERT_EQ(client
                      .Post(wire::WriteObjects,
                            {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", "kept"}}}}}, token)
                      .first,
                  200);
    }

    // The save's value as the database holds it.
    std::string Stored() const {
        Rows rows = server->Query("SELECT value FROM objects WHERE collection = 'saves' AND key = 'save_now'");
        return rows.size() == 1 ? rows[0][0].value_or("") : "";
    }

    std::unique_ptr<Running> server;
    std::string token, owner;
};

// What the database answers for a write is read before its commit: an answer that doesn't fit the write (here from
// an operator's mistake in the database) fails it whole, so that the player told "try again" lost nothing and
// gained nothing.
TEST_P(Failing, AWriteToldItFailedDidntLand) {
    if (GetParam() == Backend::Postgres) {
        server->Query("ALTER FUNCTION write_objects(JSONB, TEXT[]) RENAME TO write_objects_kept");
        server->Query(
            "CREATE FUNCTION write_objects(writes JSONB, VARIADIC objectValues TEXT[]) RETURNS TABLE (request "
            "INTEGER, item INTEGER, refusal INTEGER, version BIGINT) LANGUAGE sql AS $$ SELECT w.request + 100, "
            "w.item, w.refusal, w.version FROM write_objects_kept(writes, VARIADIC objectValues) AS w $$");
    } else {
        server->Query("UPDATE objects SET version = 'seven' WHERE collection = 'saves'");
    }
    Client client = server->Connect();
    auto [status, answer] = client.Post(wire::WriteObjects, Save("lost"), token);
    EXPECT_EQ(status, 503) << answer;
    EXPECT_EQ(Stored(), "kept") << "a write answered " << status;
}

// The objects' table gone from under the server, as a database that is down fails every write: hundreds of 503s take
// a line a second in the log, and the lines' counts add up to every one of them. The writers go on for two seconds,
// and for as long as it takes a slow machine to be refused a hundred times; the lines are as many as the seconds
// that took, and two more for the first and the last.
TEST_P(Failing, TheSameFailureTakesALineASecondWithTheCountOfTheRest) {
    server->Query("ALTER TABLE objects RENAME TO objects_away");
    std::atomic<int> refused = 0, other = 0;
    std::vector<std::thread> writers;
    const auto began = Clock::now();
    const auto until = began + 2s, most = began + 60s;
    for (int i = 0; i < 4; ++i)
        writers.emplace_back([&] {
            Client client = server->Connect();
            while ((Clock::now() < until || refused < 100) && Clock::now() < most)
                ++(client.Post(wire::WriteObjects, Save("lost"), token).first == 503 ? refused : other);
        });
    for (std::thread& writer : writers) writer.join();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count() + 1;
    server->Query("ALTER TABLE objects_away RENAME TO objects");

    EXPECT_EQ(other, 0);
    EXPECT_GE(refused, 100) << "writes refused";
    // The failure's lines in the log, and the failures they count.
    auto counted = [](const std::string& log) {
        const std::regex more(R"(\((\d+) more like it since the last such line\)$)");
        std::istringstream lines(log);
        std::pair<int, int> found;
        for (std::string line; std::getline(lines, line);) {
            if (line.find(std::string(wire::WriteObjects) + ": ") == std::string::npos) continue;
            ++found.first;
            std::smatch count;
            found.second += std::regex_search(line, count, more) ? std::stoi(count[1]) : 1;
        }
        return found;
    };
    const auto [lines, counts] =
        counted(server->LogWhen([&](const std::string& log) { return counted(log).second >= refused; }));
    EXPECT_LE(lines, seconds + 2) << "lines for " << seconds << " s of one failure";
    EXPECT_EQ(counts, refused) << "failures logged or counted";
    EXPECT_EQ(Stored(), "kept");
}

INSTANTIATE_TEST_SUITE_P(, Failing, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
