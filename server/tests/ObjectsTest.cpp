/*
 * Checks how objects are stored, versioned and protected, and what administrators' procedures do
 * to shared variables, goals, bans and boards, on both SQLite and PostgreSQL. Most tests act as a
 * client does: they sign up, send a request with the token they got, then read the state back to
 * see that a refusal changed nothing. One test goes straight to the store, because it reopens the
 * same database and rebuilds an older table in it. Steps within a test build on each other, since
 * versions and progress carry over from one request to the next.
 */
#include <thread>

#include "Fixture.h"

namespace orvak::server {
namespace {

using Objects = OnBoth;
using Procedures = OnBoth;

// A read names the owner outright, unlike a write, where the objects built here leave it to the
// token.
json Id(const std::string& collection, const std::string& key, const std::string& owner) {
    return {{"collection", collection}, {"key", key}, {"owner", owner}};
}

// Carries no version and no permissions; a test that needs them adds them to the result.
json Object(const std::string& collection, const std::string& key, const std::string& value) {
    return {{"collection", collection}, {"key", key}, {"value", value}};
}

TEST_P(Objects, APairIsReadBackInTheRequestsOrderAndTheLastWriteWins) {
    Served served(GetParam());
    auto player = served.SignUp("player@example.org");
    served.Call(wire::WriteObjects,
                {{"objects", {Object("saves", "save_now", "{\"v\":1}"), Object("saves", "save_info", "{\"i\":1}")}}},
                player.token);
    served.Call(wire::WriteObjects,
                {{"objects", {Object("saves", "save_now", "{\"v\":2}"), Object("saves", "save_info", "{\"i\":2}")}}},
                player.token);
    // Asks for the pair in the opposite order to the writes, with an object that was never written
    // in between. The answer closes the gap: save_info is at 0 and save_now at 1, with no
    // placeholder for the missing one.
    json read = served.Call(wire::ReadObjects,
                            {{"objects",
                              {Id("saves", "save_info", player.id), Id("slot1", "save_all", player.id),
                               Id("saves", "save_now", player.id)}}},
                            player.token);
    ASSERT_EQ(read["objects"].size(), 2u) << "a missing object is no error";
    EXPECT_EQ(read["objects"][0]["value"], "{\"i\":2}");
    EXPECT_EQ(read["objects"][1]["value"], "{\"v\":2}");
    // The writes named no permissions, so these are the ones an object gets by default.
    EXPECT_EQ(read["objects"][1]["readPermission"], 1);
    EXPECT_EQ(read["objects"][1]["writePermission"], 1);
}

TEST_P(Objects, WritePermissionZeroRefusesItsOwnerAndReadPermissionZeroHidesIt) {
    Served served(GetParam());
    auto player = served.SignUp("player@example.org");
    json locked = Object("notes", "sealed", "{}");
    locked["readPermission"] = 0;
    locked["writePermission"] = 0;
    // The first write goes through because there is no object yet whose permission could refuse
    // it.
    served.Call(wire::WriteObjects, {{"objects", {locked}}}, player.token);
    // This write names no permission of its own: the 0 already stored decides, even against the
    // owner.
    EXPECT_EQ(
        served.Raw(wire::WriteObjects, json{{"objects", {Object("notes", "sealed", "{\"x\":1}")}}}.dump(), player.token)
            .status,
        403);
    // A hidden object is left out like a missing one, so the read succeeds with an empty list and
    // not with an error.
    EXPECT_TRUE(
        served.Call(wire::ReadObjects, {{"objects", {Id("notes", "sealed", player.id)}}}, player.token)["objects"]
            .empty());
}

TEST_P(Objects, AValueOfTwoMebibytesIsStoredAndOneByteMoreIsRefused) {
    Served served(GetParam());
    auto player = served.SignUp("player@example.org");
    // 2 << 20 is 2097152 bytes, and the JSON around the value doesn't count towards it: the
    // request is larger than that and still accepted.
    std::string largest(2 << 20, 'x');
    served.Call(wire::WriteObjects, {{"objects", {Object("saves", "save_now", largest)}}}, player.token);
    EXPECT_EQ(served
                  .Raw(wire::WriteObjects, json{{"objects", {Object("saves", "save_now", largest + "x")}}}.dump(),
                       player.token)
                  .status,
              413);
    json read = served.Call(wire::ReadObjects, {{"objects", {Id("saves", "save_now", player.id)}}}, player.token);
    // The size also shows that the refused write, one byte longer, didn't replace the value.
    EXPECT_EQ(read["objects"][0]["value"].get<std::string>().size(), largest.size());
    // PostgreSQL keeps it compressed with lz4, which this one has.
    if (GetParam() == Backend::Postgres) {
        // A run of one letter compresses well, so the column is kept compressed and the query has
        // a method to name.
        EXPECT_EQ(served.store.Db().Read([](Connection& connection) {
            return *connection.Exec("SELECT pg_column_compression(value) FROM objects WHERE key = 'save_now'")[0][0];
        }),
                  "lz4");
    }
}

// A read learns each value's length in bytes before it holds the value, as written now and as kept by a SQLite
// database of the step before, which the upgrade measures: whole while the values fit, and their exact length in bytes
// when they don't.
TEST_P(Objects, AReadTellsTheValuesLengthInBytesAsWrittenAndAsKeptBeforeTheUpgrade) {
    // The place outlives each store opened on it, so what one block writes the next one reads.
    const std::string place = FreshPlace(GetParam());
    // In UTF-8 these take 0, 1, 6 and 70003 bytes, 70010 together. Counted in characters they
    // would make 70005, so a length measured in characters fails the checks below.
    const std::vector<std::string> values = {"", "x", "\u00e9\u00e9\u00e9", std::string(70000, 'v') + "\u20ac"};
    std::vector<ObjectId> ids;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        ids.push_back({.collection = "saves", .key = "k" + std::to_string(i), .owner = "o"});
        bytes += values[i].size();
    }
    {
        // The block ends the store before the check opens the same place again.
        Store store(OpenDatabase(GetParam(), place));
        std::vector<StoredObject> written;
        for (std::size_t i = 0; i < values.size(); ++i)
            written.push_back({.collection = "saves", .key = ids[i].key, .owner = "o", .value = values[i]});
        ASSERT_EQ(store.WriteObjects(written, "", 1).outcome, Written::Outcome::Written);
    }
    auto check = [&](const char* which) {
        Store store(OpenDatabase(GetParam(), place));
        // The limit is inclusive: a total of exactly that many bytes is still read whole.
        Store::ObjectsRead fits = store.ReadObjects(ids, bytes);
        EXPECT_TRUE(fits.whole) << which;
        ASSERT_EQ(fits.objects.size(), values.size()) << which;
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(fits.objects[i].value, values[i]) << which;
        // One byte less is too little. The read then still reports the full 70010 bytes and an
        // entry for each object, so the caller learns how much room it would need.
        Store::ObjectsRead over = store.ReadObjects(ids, bytes - 1);
        EXPECT_FALSE(over.whole) << which;
        EXPECT_EQ(over.bytes, bytes) << which;
        EXPECT_EQ(over.objects.size(), values.size()) << which;
    };
    check("as written");
    if (GetParam() != Backend::Sqlite) return;
    // The table as the step before had it, with the same rows.
    Store(OpenDatabase(GetParam(), place)).Db().Transaction([](Connection& connection) {
        // The columns here are those of the earlier step, without a stored length.
        connection.Exec(
            "CREATE TABLE objects_before (collection TEXT NOT NULL, key TEXT NOT NULL, owner TEXT NOT NULL, value "
            "TEXT NOT NULL, read_permission INTEGER NOT NULL, write_permission INTEGER NOT NULL, updated BIGINT NOT "
            "NULL, version BIGINT NOT NULL DEFAULT 1, PRIMARY KEY (collection, key, owner))");
        // Naming the columns leaves behind whatever else the present table holds. The copy has to
        // come before the drop, and the drop before the rename, which needs the name to be free.
        connection.Exec(
            "INSERT INTO objects_before SELECT collection, key, owner, value, read_permission, write_permission, "
            "updated, version FROM objects");
        connection.Exec("DROP TABLE objects");
        connection.Exec("ALTER TABLE objects_before RENAME TO objects");
        // With its row gone, step 10 counts as not yet applied, so the next store opened on this
        // place runs it again over the copied rows.
        connection.Exec("DELETE FROM schema_migrations WHERE version = 10");
    });
    check("kept before the upgrade");
}

// Two copies of one game: each writes only over the version it last saw, so the one that is behind is refused, whole,
// rather than overwriting the other's play.
TEST_P(Objects, AWriteNamingAVersionHappensOnlyWhileTheObjectIsStillAtIt) {
    Served served(GetParam());
    auto player = served.SignUp("player@example.org");
    // Sends both objects in one request with the same version, or with none when it is left out.
    // The version is a string on the wire, which is what lets the malformed ones below be sent as
    // well.
    auto write = [&](const std::string& value, std::optional<std::string> version) {
        json now = Object("saves", "save_now", value), info = Object("saves", "save_info", value);
        if (version) now["version"] = info["version"] = *version;
        return served.Raw(wire::WriteObjects, json{{"objects", {now, info}}}.dump(), player.token);
    };
    // Returns the value and version of save_now alone; save_info is read separately where it
    // matters.
    auto stored = [&] {
        json read = served.Call(
            wire::ReadObjects, {{"objects", {Id("saves", "save_now", player.id), Id("saves", "save_info", player.id)}}},
            player.token);
        return std::pair(read["objects"][0]["value"], read["objects"][0]["version"]);
    };

    Response first = write("a", "0");
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(json::parse(first.body)["acks"][0]["version"], "1");
    EXPECT_EQ(json::parse(first.body)["acks"][1]["version"], "1");
    EXPECT_EQ(write("b", "0").status, 409) << "version 0 is for an object that doesn't exist yet";
    // Naming the version last seen, 1, moves both objects on to 2.
    EXPECT_EQ(json::parse(write("c", "1").body)["acks"][0]["version"], "2");
    EXPECT_EQ(stored(), std::pair(json("c"), json("2")));

    // The device that read version 1 is behind now: its write changes nothing, neither object of the pair.
    Response behind = write("old", "1");
    EXPECT_EQ(behind.status, 409);
    // The refusal tells the version the object is at, so the client that is behind can see how far
    // the other has gone.
    EXPECT_NE(behind.body.find("version 2"), std::string::npos) << behind.body;
    EXPECT_EQ(stored(), std::pair(json("c"), json("2")));
    // The other half of the pair must also still hold "c": a refusal that had written one object
    // and not the other would show here.
    json info = served.Call(wire::ReadObjects, {{"objects", {Id("saves", "save_info", player.id)}}}, player.token);
    EXPECT_EQ(info["objects"][0]["value"], "c");

    // A write without a version is taken as before, and moves the version on.
    EXPECT_EQ(json::parse(write("d", std::nullopt).body)["acks"][0]["version"], "3");
    // An empty text, a word, a negative, a fraction and a number past the largest signed 64-bit
    // integer, 9223372036854775807. Each is a malformed request, 400, and not a conflict, 409.
    for (const char* bad : {"", "x", "-1", "1.5", "9999999999999999999"})
        EXPECT_EQ(write("e", std::string(bad)).status, 400) << bad;
    EXPECT_EQ(stored(), std::pair(json("d"), json("3")));
}

// Writes that arrive together are committed together on PostgreSQL: each still stands or falls alone. Players save
// at once, every third naming a version that has moved on, every fourth also writing over a read-only object: those
// are refused whole and change nothing, the others are all written, each pair with its own versions.
TEST_P(Objects, WritesAtOnceStandOrFallEachAlone) {
    // The limits on creating accounts are raised well above the 24 sign-ups made here, so they
    // have no part in the outcome.
    Config config = Served::TestConfig();
    config.limits.creationsPerAddress = 100;
    config.limits.creationsAMinute = 1000000;
    Served served(GetParam(), config);
    constexpr int players = 24, rounds = 6;
    std::vector<Served::Player> signedUp;
    for (int i = 0; i < players; ++i) {
        signedUp.push_back(served.SignUp("player" + std::to_string(i) + "@example.org"));
        // Each player gets an object of their own that accepts one write and refuses those after
        // it.
        json sealed = Object("notes", "sealed", "kept");
        sealed["writePermission"] = 0;
        served.Call(wire::WriteObjects, {{"objects", {sealed}}}, signedUp.back().token);
    }
    // Both rules depend on the player and round alone, so the threads and the check afterwards
    // agree without sharing anything. Player 1 is stale in rounds 2 and 5 and writes over the
    // sealed object in round 2, as 1 * 6 + 2 = 8 divides by 4.
    auto stale = [](int player, int round) { return (player + round) % 3 == 0; };
    auto sealed = [](int player, int round) { return (player * rounds + round) % 4 == 0; };
    // Sized before the threads start: each one appends only to its own player's list, so no lock
    // is needed.
    std::vector<std::vector<int>> statuses(players);
    std::vector<std::thread> threads;
    for (int p = 0; p < players; ++p)
        threads.emplace_back([&, p] {
            int version = 0;  // of the pair, as this player last saw it
            for (int round = 0; round < rounds; ++round) {
                std::string value = std::string(4000, char('a' + p % 26)) + std::to_string(round);
                json now = Object("saves", "save_now", value), info = Object("saves", "save_info", value);
                // Seven ahead is a version the pair isn't at, whether it exists already or not.
                now["version"] = info["version"] = std::to_string(stale(p, round) ? version + 7 : version);
                json objects = {now, info};
                // Comes last in the request, after two objects that are good by themselves, so a
                // refusal has to take them back too.
                if (sealed(p, round)) objects.push_back(Object("notes", "sealed", "overwritten"));
                Response answer = served.Raw(wire::WriteObjects, json{{"objects", objects}}.dump(), signedUp[p].token);
                statuses[p].push_back(answer.status);
                // The version advances only on success; after a refusal the next round names the
                // same one again, and that must still be right.
                if (answer.status == 200) {
                    json acks = json::parse(answer.body)["acks"];
                    version = std::stoi(acks[0]["version"].get<std::string>());
                    EXPECT_EQ(acks[1]["version"], acks[0]["version"]);
                }
            }
        });
    // The statuses may be read only once each thread is done writing them.
    for (std::thread& thread : threads) thread.join();

    for (int p = 0; p < players; ++p) {
        int written = 0, lastWritten = -1;
        for (int round = 0; round < rounds; ++round) {
            // When a write is both stale and aimed at the sealed object, the conflict is reported,
            // not the permission. Player 1 thus gets 200, 200, 409, 200, 200, 409: four writes,
            // the last in round 4.
            int expected = stale(p, round) ? 409 : sealed(p, round) ? 403 : 200;
            EXPECT_EQ(statuses[p][round], expected) << "player " << p << ", round " << round;
            if (expected == 200) ++written, lastWritten = round;
        }
        json read = served.Call(wire::ReadObjects,
                                {{"objects",
                                  {Id("saves", "save_now", signedUp[p].id), Id("saves", "save_info", signedUp[p].id),
                                   Id("notes", "sealed", signedUp[p].id)}}},
                                signedUp[p].token);
        // The pair exists only if some write was accepted; the sealed object is there in either
        // case, and comes last because it is asked for last.
        ASSERT_EQ(read["objects"].size(), written ? 3u : 1u) << "player " << p;
        EXPECT_EQ(read["objects"].back()["value"], "kept");
        if (!written) continue;
        // Must be built as the threads build it, down to the length, or the comparison fails.
        std::string value = std::string(4000, char('a' + p % 26)) + std::to_string(lastWritten);
        for (int i : {0, 1}) {
            EXPECT_EQ(read["objects"][i]["value"], value) << "player " << p;
            // Versions start at 1 and grow by one with each accepted write, so the number equals
            // the count of them: 4 for player 1. A refused write that had moved the version would
            // show here.
            EXPECT_EQ(read["objects"][i]["version"], std::to_string(written)) << "player " << p;
        }
    }
}

// A server with an administrator and an ordinary player. The administrator's id is known only
// after the sign-up, so it is put into the settings of the server already running.
struct Administered {
    explicit Administered(Backend backend) : served(backend) {
        admin = served.SignUp("admin@example.org");
        player = served.SignUp("player@example.org");
        served.config.administrators = {admin.id};
    }
    // Speaks as the administrator unless another token is given. The payload is sent as JSON text
    // inside the body, and the whole response is returned so that refusals can be checked too.
    Response Call(const std::string& id, const json& payload, const std::string& token = "") {
        return served.Raw(wire::Procedure, json{{"id", id}, {"payload", payload.dump()}}.dump(),
                          token.empty() ? admin.token : token);
    }
    // Without a token it reads with no sign-in, where Call would fall back to the administrator. A
    // variable that is missing or hidden comes back as null, otherwise as its parsed value.
    json Global(const std::string& key, const std::string& token = "") {
        json read = served.Call(wire::ReadObjects, {{"objects", {Id("global", key, "")}}}, token);
        return read["objects"].empty() ? json() : json::parse(read["objects"][0]["value"].get<std::string>());
    }
    Served served;
    Served::Player admin, player;
};

// The update check reads GameVersion before any sign-in: a public shared object needs the server key alone.
TEST_P(Procedures, AGlobalVariableIsReadWithTheServerKeyAloneWhilePublic) {
    Administered a(GetParam());
    json version = {{"isGVActive", true}, {"gvStringValue", "1.2.3"}};
    // Publishes the same value each time, so the read permission is all that differs between
    // calls.
    auto publish = [&](int read) {
        return a.Call("setGlobalVariable", {{"collection", "global"},
                                            {"key", "GameVersion"},
                                            {"value", version.dump()},
                                            {"readPermission", read},
                                            {"writePermission", 0}});
    };
    ASSERT_EQ(publish(2).status, 200);
    EXPECT_EQ(a.Global("GameVersion")["gvStringValue"], "1.2.3");
    EXPECT_EQ(a.Global("GameVersion", a.player.token)["isGVActive"], true);
    // The variable was stored with write permission 0, yet the procedure replaces it: that
    // permission doesn't hold back an administrator.
    EXPECT_EQ(publish(1).status, 200);
    EXPECT_TRUE(a.Global("GameVersion", a.player.token).is_null()) << "owner-read has no owner to read it";
    EXPECT_EQ(a.Call("setGlobalVariable", {{"collection", "global"}, {"key", "GameVersion"}}, a.player.token).status,
              403);
}

TEST_P(Procedures, CommunityGoalsCountEveryConcurrentCallAndRefuseABadOneWhole) {
    Administered a(GetParam());
    // Lifeboats starts at 1e308, close to the largest double of about 1.8e308, to make an
    // overflowing sum possible further down.
    json cruise = {{"isEventActive", true},
                   {"communityGoals",
                    {{"Stars", {{"eventType", "ADD"}, {"goal", 1e6}, {"progress", 0.0}}},
                     {"Lifeboats", {{"eventType", nullptr}, {"goal", 500.0}, {"progress", 1e308}}}}}};
    ASSERT_EQ(a.Call("setGlobalVariable", {{"collection", "global"},
                                           {"key", "SummerCruise"},
                                           {"value", cruise.dump()},
                                           {"readPermission", 2},
                                           {"writePermission", 0}})
                  .status,
              200);
    // The plain form of the call, with the amounts directly in the payload.
    auto add = [&](json goals) {
        return a.Call("updateCommunityGoals",
                      {{"collection", "global"}, {"key", "SummerCruise"}, {"communityGoals", goals}});
    };
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i)
        callers.emplace_back([&] {
            // Eight callers with five calls of 100 each must come to 8 * 5 * 100 = 4000. If two
            // calls read the same progress and both wrote it back, one amount would be lost and
            // the sum fall short.
            for (int j = 0; j < 5; ++j) EXPECT_EQ(add({{"Stars", 100}}).status, 200);
        });
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(a.Global("SummerCruise")["communityGoals"]["Stars"]["progress"], 4000.0);

    // The game's own form: the amounts inside a publishing envelope.
    const json amounts = {{"collection", "global"}, {"key", "SummerCruise"}, {"communityGoals", {{"Stars", 100.0}}}};
    // Here the amounts are JSON text in the envelope's value, so the variable is named twice over,
    // outside and inside, and the two must agree.
    const auto enveloped = [&](json inner) {
        return a.Call("updateCommunityGoals", {{"collection", "global"},
                                               {"key", "SummerCruise"},
                                               {"value", inner.dump()},
                                               {"readPermission", 2},
                                               {"writePermission", 0}});
    };
    EXPECT_EQ(enveloped(amounts).status, 200);
    json elsewhere = amounts;
    elsewhere["key"] = "GameVersion";
    EXPECT_EQ(enveloped(elsewhere).status, 400) << "amounts for another variable than the envelope names";
    // Only the matching envelope added its 100; the mismatched one added nothing.
    EXPECT_EQ(a.Global("SummerCruise")["communityGoals"]["Stars"]["progress"], 4100.0);

    // Stars alone would be accepted, so this also tests that a good amount isn't added before the
    // bad one is found.
    EXPECT_EQ(add({{"Stars", 1}, {"Moons", 1}}).status, 409) << "a goal the record lacks";
    // 1e308 + 1e308 is 2e308, which a double can't hold, though each amount by itself fits.
    EXPECT_EQ(add({{"Stars", 1}, {"Lifeboats", 1e308}}).status, 400) << "a sum past the largest double";
    // An amount has to be a number; a text that looks like one is refused.
    EXPECT_EQ(a.Call("updateCommunityGoals",
                     {{"collection", "global"}, {"key", "SummerCruise"}, {"communityGoals", {{"Stars", "1"}}}})
                  .status,
              400);
    // The payload is written out by hand because 1e999 has no value as a double from which json
    // could produce it.
    EXPECT_EQ(a.served
                  .Raw(wire::Procedure,
                       json{{"id", "updateCommunityGoals"},
                            {"payload", R"({"collection":"global","key":"SummerCruise","communityGoals":)"
                                        R"({"Stars":1,"Lifeboats":1e999}})"}}
                           .dump(),
                       a.admin.token)
                  .status,
              400)
        << "an amount beyond a double";
    // Had a refused call added its 1 to Stars, this would read 4101 or more.
    EXPECT_EQ(a.Global("SummerCruise")["communityGoals"]["Stars"]["progress"], 4100.0) << "each refused whole";
}

TEST_P(Procedures, ABanExcludesTheAccountAndDeletingItsRecordTakesItOffTheBoard) {
    Administered a(GetParam());
    // The score has to be stored before the ban, since a banned account can't write one.
    a.served.Call(wire::WriteRecord, {{"board", "cash"}, {"score", 15123}}, a.player.token);
    ASSERT_EQ(a.Call("banUser", {{"userId", a.player.id}, {"reason", "Manual Ban"}}).status, 200);
    EXPECT_EQ(a.Call("banUser", {{"userId", "no-such-account"}, {"reason", "x"}}).status, 404);
    // The ban also leaves an object owned by the banned account and readable with its own token.
    // The text is compared exactly, with True as a string and not a JSON boolean.
    json read = a.served.Call(wire::ReadObjects, {{"objects", {Id("ban", "exclusion", a.player.id)}}}, a.player.token);
    EXPECT_EQ(read["objects"][0]["value"], "{\"IsExcluded\":\"True\"}");
    EXPECT_EQ(a.served.Raw(wire::WriteRecord, json{{"board", "cash"}, {"score", 16000}}.dump(), a.player.token).status,
              403);
    // Reads the table directly to see that the reason and the id of the administrator who gave it
    // were kept with the ban.
    EXPECT_EQ(a.served.store.Db().Read([&](Connection& c) {
        return *c.Exec("SELECT reason || ' by ' || administrator FROM exclusions", {})[0][0];
    }),
              "Manual Ban by " + a.admin.id);

    // The ban alone isn't relied on to clear the board: the record is taken off by this separate
    // call, which names both the board and the owner.
    Response deleted = a.Call("deleteLeaderboard", {{"leaderboardId", "cash"}, {"ownerId", a.player.id}});
    ASSERT_EQ(deleted.status, 200);
    // Parsed twice, because the answer's payload is itself JSON text, just as the request's is.
    EXPECT_EQ(json::parse(json::parse(deleted.body)["payload"].get<std::string>())["deleted"], true);
    EXPECT_EQ(a.served.Call(wire::ListAround, {{"board", "cash"}, {"owner", a.player.id}}, a.admin.token)["count"],
              "0");
}

// Both suites are names for the same fixture, but each has to be instantiated under its own name
// for its tests to run.
INSTANTIATE_TEST_SUITE_P(, Objects, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);
INSTANTIATE_TEST_SUITE_P(, Procedures, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
