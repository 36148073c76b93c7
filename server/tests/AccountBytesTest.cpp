// What an account stores is bounded, over the real socket on each database: its objects' bytes, as the database counts
// them in each write's own transaction, stop at `accountBytes`, and a write past that is refused whole.
#include <csignal>

#include "Running.h"

namespace orvak::server {
namespace {

using AccountBytes = OnBoth;

// Each account's exclusion record, {"IsExcluded":"False"}, is one of its objects: 22 bytes and its row's.
constexpr std::int64_t exclusionRecord = 22 + ObjectRowBytes;

struct Player {
    std::string token, id;
};

Player SignUp(const Running& server, const std::string& email) {
    auto [status, made] = server.Connect().Post(
        wire::CreateAccount, {{"email", email}, {"password", "a long password here"}, {"displayName", "P"}});
    EXPECT_EQ(status, 200);
    return status == 200 ? Player{made["token"], made["userId"]} : Player{};
}

// A write of objects of the collection "saves", each a key and the length of its value; a version where it names
// one.
struct Object {
    std::string key;
    std::size_t bytes;
    std::optional<std::string> version = std::nullopt;
};

std::pair<int, std::string> WriteObjects(const Running& server, const Player& player,
                                         const std::vector<Object>& objects, char fill = 'v') {
    json written = json::array();
    for (const Object& object : objects) {
        json& one = written.emplace_back(
            json{{"collection", "saves"}, {"key", object.key}, {"value", std::string(object.bytes, fill)}});
        if (object.version) one["version"] = *object.version;
    }
    auto result = server.Connect().Send(wire::WriteObjects, json{{"objects", written}}.dump(), player.token);
    return {result ? result->status : 0, result ? result->body : "no answer"};
}

// What the database keeps as the account's bytes, and what its objects take, counted from them.
std::pair<std::int64_t, std::int64_t> Kept(const Running& server, const std::string& owner) {
    const std::string length = server.backend == Backend::Postgres ? "octet_length(value)" : "value_bytes";
    Rows kept = server.Query("SELECT bytes FROM stored_bytes WHERE owner = '" + owner + "'");
    Rows counted = server.Query("SELECT sum(" + length + " + " + std::to_string(ObjectRowBytes)
                                + ") FROM objects WHERE owner = '" + owner + "'");
    return {kept.empty() ? -1 : std::stoll(*kept[0][0]), std::stoll(counted.at(0)[0].value_or("0"))};
}

// Writes one after another against a bound of 10,000 bytes, each object its value's bytes and 512, the account
// holding its exclusion record of 534 from the start; then against 5,000, where the account is past the bound
// already. A write may take the account up to the bound, and may keep it where it is or lower it past the bound too;
// one that would take it further is refused whole, and so is one refused for its version: neither counts.
TEST_P(AccountBytes, AWritePastTheBoundIsRefusedWholeAndOneThatGrowsNothingGoesThrough) {
    Running server(GetParam(), {{"limits", {{"accountBytes", 10000}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Player player = SignUp(server, "player@example.org");
    struct Case {
        std::vector<Object> write;
        int status;
        std::int64_t after;  // the account's bytes once it is answered
    };
    const Case underTenThousand[] = {
        {{{"a", 4000}}, 200, 534 + 4512},          // 5,046
        {{{"b", 2000}, {"c", 2000}}, 413, 5046},   // would be 10,070: neither is stored
        {{{"b", 1000}}, 200, 5046 + 1512},         // 6,558
        {{{"a", 4938}}, 200, 6558 + 938},          // the same object, larger: 7,496
        {{{"d", 1992}}, 200, 7496 + 2504},         // 10,000: at the bound
        {{{"d", 1993}}, 413, 10000},               // a byte past it
        {{{"a", 3938}, {"b", 2000}}, 200, 10000},  // a thousand less and a thousand more
        {{{"d", 1000, "7"}}, 409, 10000},          // refused for its version, and counted for nothing
    };
    const Case underFiveThousand[] = {
        {{{"d", 1991}}, 200, 9999},  // past the bound, a byte less
        {{{"d", 1991}}, 200, 9999},  // as much as before
        {{{"e", 0}}, 413, 9999},     // an object more, 512
    };
    // On PostgreSQL an operator's trigger counts the objects' writes tried, in a sequence, which no rollback takes
    // back: a write past the bound is refused before any of its objects is written, so that a flood of them fills no
    // table with rows that were written and undone.
    const bool postgres = GetParam() == Backend::Postgres;
    if (postgres) {
        server.Query("CREATE SEQUENCE tried");
        server.Query(
            "CREATE FUNCTION count_tried() RETURNS TRIGGER LANGUAGE plpgsql AS $body$ BEGIN PERFORM "
            "nextval('tried'); RETURN NEW; END $body$");
        server.Query(
            "CREATE TRIGGER tried BEFORE INSERT OR UPDATE ON objects FOR EACH ROW EXECUTE FUNCTION count_tried()");
    }
    auto tried = [&] { return postgres ? *server.Query("SELECT nextval('tried')").at(0)[0] : ""; };
    auto play = [&](const Case& c, std::int64_t bound) {
        std::string keys;
        for (const Object& object : c.write) keys += object.key + "=" + std::to_string(object.bytes) + " ";
        SCOPED_TRACE(keys + "under " + std::to_string(bound));
        const std::string triedBefore = tried();
        auto [status, body] = WriteObjects(server, player, c.write);
        EXPECT_EQ(status, c.status) << body;
        if (status == wire::TooMuch) {
            EXPECT_NE(body.find("past the " + std::to_string(bound) + " that an account keeps"), std::string::npos)
                << body;
            if (postgres) {
                EXPECT_EQ(std::stoll(tried()), std::stoll(triedBefore) + 1) << "no object written";
            }
        }
        EXPECT_EQ(Kept(server, player.id), std::pair(c.after, c.after));
    };
    EXPECT_EQ(Kept(server, player.id), std::pair(exclusionRecord, exclusionRecord));
    for (const Case& c : underTenThousand) play(c, 10000);
    server.Restart({{"limits", {{"accountBytes", 5000}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    for (const Case& c : underFiveThousand) play(c, 5000);

    // What was refused left nothing: c and e were never stored, d has the last value that was.
    auto [status, read] = server.Connect().Post(wire::ReadObjects,
                                                {{"objects",
                                                  {{{"collection", "saves"}, {"key", "c"}, {"owner", player.id}},
                                                   {{"collection", "saves"}, {"key", "d"}, {"owner", player.id}},
                                                   {{"collection", "saves"}, {"key", "e"}, {"owner", player.id}}}}},
                                                player.token);
    ASSERT_EQ(status, 200);
    ASSERT_EQ(read["objects"].size(), 1u);
    EXPECT_EQ(read["objects"][0]["value"].get<std::string>().size(), 1991u);
    // Another account has a bound of its own: 534 and 3,512.
    Player other = SignUp(server, "other@example.org");
    EXPECT_EQ(WriteObjects(server, other, {{"a", 3000}}).first, 200);
}

// At the default bound of 64 MiB, 67,108,864 bytes: an account whose objects take all but 2,512 of them, as an
// operator would find it in `stored_bytes`, takes a value of 2,000 bytes more (2,512 as counted), and then no object
// more, not even an empty one. Another account still saves.
TEST_P(AccountBytes, AnAccountKeeps64MiBByDefault) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Player player = SignUp(server, "player@example.org"), other = SignUp(server, "other@example.org");
    server.Query("UPDATE stored_bytes SET bytes = 67106352 WHERE owner = '" + player.id + "'");
    EXPECT_EQ(WriteObjects(server, player, {{"a", 2000}}).first, 200);
    auto [status, body] = WriteObjects(server, player, {{"b", 0}});
    EXPECT_EQ(status, 413);
    EXPECT_EQ(body,
              "This account's objects would take 67109376 bytes, past the 67108864 that an account keeps: nothing of "
              "the write was stored");
    EXPECT_EQ(server.Query("SELECT bytes FROM stored_bytes WHERE owner = '" + player.id + "'").at(0)[0], "67108864");
    EXPECT_EQ(WriteObjects(server, other, {{"a", 2 << 20}}).first, 200);
}

// A database from before the count: its accounts' objects are counted as the schema is brought up to date, and the
// bound holds for them from the first write on.
TEST_P(AccountBytes, ObjectsKeptBeforeTheCountAreCountedByTheUpgrade) {
    Running server(GetParam(), {{"limits", {{"accountBytes", 10000}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Player player = SignUp(server, "player@example.org");
    ASSERT_EQ(WriteObjects(server, player, {{"a", 4000}, {"b", 3000}}).first, 200);
    server.server->Kill(SIGTERM);
    // The schema as the step before left it, with the same objects.
    const bool postgres = GetParam() == Backend::Postgres;
    const std::vector<std::string> before =
        postgres ? std::vector<std::string>{"DROP TRIGGER objects_stored_bytes ON objects",
                                            "DROP FUNCTION count_stored_bytes()"}
                 : std::vector<std::string>{"DROP TRIGGER objects_inserted", "DROP TRIGGER objects_updated",
                                            "DROP TRIGGER objects_moved", "DROP TRIGGER objects_deleted"};
    for (const std::string& statement : before) server.Query(statement);
    server.Query("DROP TABLE stored_bytes");
    server.Query("DELETE FROM schema_migrations WHERE version = 11");

    server.Restart({{"limits", {{"accountBytes", 10000}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::int64_t counted = exclusionRecord + 4512 + 3512;  // 8,558
    EXPECT_EQ(Kept(server, player.id), std::pair(counted, counted));
    EXPECT_EQ(WriteObjects(server, player, {{"c", 1442}}).first, 413) << "1,954 more";
    EXPECT_EQ(WriteObjects(server, player, {{"c", 930}}).first, 200) << "1,442 more: 10,000";
}

INSTANTIATE_TEST_SUITE_P(, AccountBytes, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
