// A request that names a member twice, at any depth and in any kind, is refused whole: no reading of it, first value
// or last, is what the client meant.
#include "Running.h"

namespace orvak::server {
namespace {

using NamedTwice = OnBoth;

// Every row of every table, to show that a refused request changed nothing.
std::string Tables(const Running& server) {
    // Each field ends with a bar and each table is read in the order of its first three columns,
    // so two dumps of the same rows come out as the same text. The sessions and attempts are among
    // the tables, so a refused sign-in may leave no row in them either.
    std::string dump;
    for (const char* table : {"accounts", "objects", "records", "record_counts", "attempts", "exclusions", "sessions"})
        for (const Row& row : server.Query(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2, 3"))
            for (const auto& field : row) dump += (field ? *field : "NULL") + "|";
    return dump;
}

// A text as a JSON string, to carry a payload inside a body.
std::string Quoted(const std::string& text) {
    // The dump adds the outer quotes and escapes those inside: {"a":1} becomes "{\"a\":1}".
    // Applied twice, it carries a text two strings deep.
    return json(text).dump();
}

// Sends raw bodies, because a json object holds a name once and could not express the requests
// tested here. Rows of each kind are stored first, then each case must get a 400 that names the
// reason and leave the tables as they were.
TEST_P(NamedTwice, ARequestOfAnyKindThatNamesAMemberTwiceIsRefusedAndStoresNothing) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    // Connects anew at each call, so it serves both before and after the restart.
    auto made = [&](const std::string& email) {
        auto [status, account] = server.Connect().Post(
            wire::CreateAccount, {{"email", email}, {"password", "long enough now"}, {"displayName", "P"}});
        EXPECT_EQ(status, 200) << account;
        return account;
    };
    // The administrator's account has to exist before the restart, since its id is what goes into
    // the settings.
    const json admin = made("admin@example.org");
    server.Restart({{"administrators", {admin["userId"]}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    const json player = made("player@example.org"), other = made("other@example.org");
    const std::string p = player["userId"], o = other["userId"], token = player["token"];
    // Procedures are called with a token from a sign-in made after the restart, when the account
    // is already listed as an administrator.
    const std::string adminToken =
        client.Post(wire::SignInEmail, {{"email", "admin@example.org"}, {"password", "long enough now"}})
            .second["token"];

    // Something of each kind to change: a save, a record and a variable with a goal.
    const json save = {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", "{\"Level\":3}"}}}}};
    // These are assertions because the cases below need rows to threaten: if nothing were stored,
    // an unchanged dump would say little about overwriting or deleting.
    ASSERT_EQ(client.Post(wire::WriteObjects, save, token).first, 200);
    ASSERT_EQ(client.Post(wire::WriteRecord, {{"board", "cash"}, {"score", 5}}, token).first, 200);
    const json cruise = {{"communityGoals", {{"Stars", {{"goal", 100.0}, {"progress", 0.0}}}}}};
    // The goals travel two strings deep: the variable's value is JSON text, and the payload
    // holding it is JSON text again.
    const json variable = {{"collection", "global"},
                           {"key", "Cruise"},
                           {"value", cruise.dump()},
                           {"readPermission", 2},
                           {"writePermission", 0}};
    ASSERT_EQ(
        client.Post(wire::Procedure, {{"id", "setGlobalVariable"}, {"payload", variable.dump()}}, adminToken).first,
        200);

    const std::string object = R"({"collection":"saves","key":"save_now","value":"{}"})";
    // Left open on purpose: each case that uses it appends its remaining members and the closing
    // brace.
    const std::string global = R"({"collection":"global","key":"Cruise",)";
    // The payload goes in as a string, so a name repeated inside it doesn't show in the members of
    // the body itself. Refusing it takes a check of the inner text too.
    auto procedure = [](const std::string& id, const std::string& payload) {
        return R"({"id":")" + id + R"(","payload":)" + Quoted(payload) + "}";
    };
    struct Case {
        const char* what;
        std::string_view path;
        std::string body;
        std::string token;
    };
    const Case cases[] = {
        {"an account's e-mail", wire::CreateAccount,
         R"({"email":"new@example.org","password":"long enough now","displayName":"N","email":"two@example.org"})", ""},
        {"a sign-in's password", wire::SignInEmail,
         R"({"email":"player@example.org","password":"a wrong one","password":"long enough now"})", ""},
        {"a service sign-in's name", wire::SignInService, R"({"code":"c","username":"u","username":"v"})", ""},
        {"a renewal's token", wire::Refresh,
         R"({"refreshToken":")" + player["refreshToken"].get<std::string>() + R"(","refreshToken":"x"})", ""},
        {"a sign-out's token", wire::SignOut,
         R"({"refreshToken":"x","refreshToken":")" + other["refreshToken"].get<std::string>() + R"("})", ""},
        {"the ids of users", wire::Users, R"({"ids":[")" + p + R"("],"ids":[")" + o + R"("]})", token},
        {"the owner of an id read", wire::ReadObjects,
         R"({"objects":[{"collection":"saves","key":"save_now","owner":")" + p + R"(","owner":")" + o + R"("}]})",
         token},
        {"the objects of a write", wire::WriteObjects, R"({"objects":[)" + object + R"(],"objects":[)" + object + "]}",
         token},
        {"the key of an object written", wire::WriteObjects,
         R"({"objects":[{"collection":"saves","key":"save_now","key":"save_info","value":"{}"}]})", token},
        {"the value of an object written", wire::WriteObjects,
         R"({"objects":[{"collection":"saves","key":"save_now","value":"{}","value":"{\"Level\":99}"}]})", token},
        {"a permission of the second object written", wire::WriteObjects,
         R"({"objects":[)" + object
             + R"(,{"collection":"saves","key":"save_info","value":"{}","writePermission":1,"writePermission":0}]})",
         token},
        {"a record's score", wire::WriteRecord, R"({"board":"cash","score":1,"score":999999})", token},
        {"a record's score, escaped the second time", wire::WriteRecord,
         R"({"board":"cash","score":1,"sc\u006fre":999999})", token},
        {"a record's metadata", wire::WriteRecord, R"({"board":"cash","score":7,"metadata":"{}","metadata":"{}"})",
         token},
        {"the owner of a listing", wire::ListAround, R"({"board":"cash","owner":")" + p + R"(","owner":")" + o + "\"}",
         token},
        {"the board of a deletion", wire::DeleteRecord, R"({"board":"cash","board":"cash"})", token},
        {"a procedure's id", wire::Procedure,
         R"({"id":"deleteLeaderboard","id":"banUser","payload":)" + Quoted(R"({"userId":")" + o + R"(","reason":"x"})")
             + "}",
         adminToken},
        {"a procedure's payload", wire::Procedure,
         R"({"id":"banUser","payload":"{}","payload":)" + Quoted(R"({"userId":")" + o + R"(","reason":"x"})") + "}",
         adminToken},
        {"the account of a ban", wire::Procedure,
         procedure("banUser", R"({"userId":")" + p + R"(","reason":"x","userId":")" + o + "\"}"), adminToken},
        {"a variable's value", wire::Procedure,
         procedure("setGlobalVariable", global + R"("value":"{}","readPermission":2,"writePermission":0,"value":"1"})"),
         adminToken},
        {"the goals inside a variable's value", wire::Procedure,
         procedure("setGlobalVariable",
                   global + R"("readPermission":2,"writePermission":0,"value":)"
                       + Quoted(R"({"communityGoals":{"Stars":{"goal":1,"progress":0}},"communityGoals":{}})") + "}"),
         adminToken},
        {"the goals of a call", wire::Procedure,
         procedure("updateCommunityGoals", global + R"("communityGoals":{"Stars":1},"communityGoals":{"Stars":50}})"),
         adminToken},
        {"a goal of a call", wire::Procedure,
         procedure("updateCommunityGoals", global + R"("communityGoals":{"Stars":1,"Stars":50}})"), adminToken},
        {"a goal inside the game's envelope", wire::Procedure,
         procedure("updateCommunityGoals", global + R"("readPermission":2,"writePermission":0,"value":)"
                                               + Quoted(global + R"("communityGoals":{"Stars":1,"Stars":50}})") + "}"),
         adminToken},
        {"the owner of a board's deletion", wire::Procedure,
         procedure("deleteLeaderboard", R"({"leaderboardId":"cash","ownerId":"nobody","ownerId":")" + p + "\"}"),
         adminToken},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so a change is laid to the case that made it and not to those
        // after it.
        std::string before = Tables(server);
        auto answer = client.Send(c.path, c.body, c.token);
        // Without an answer there is nothing to dereference below, so the test ends here.
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->status, 400) << c.what << ": " << answer->body;
        // A 400 could also come from a missing or malformed member; the word in the body ties it
        // to the repeated name.
        EXPECT_NE(answer->body.find("twice"), std::string::npos) << c.what << ": " << answer->body;
        // Compared as a truth value, so a failure prints the name of the case and not two dumps of
        // the whole database.
        EXPECT_TRUE(Tables(server) == before) << c.what << " changed what is stored";
    }
    // Each of them, named once, is served.
    EXPECT_EQ(client.Post(wire::WriteRecord, {{"board", "cash"}, {"score", 1}}, token).first, 200);
    // The same form as the refused goal calls, with Stars named once. It shows that the token, the
    // variable and the goal were all good, and that the repetition alone made the difference.
    EXPECT_EQ(
        client
            .Post(wire::Procedure,
                  {{"id", "updateCommunityGoals"},
                   {"payload",
                    json{{"collection", "global"}, {"key", "Cruise"}, {"communityGoals", {{"Stars", 1}}}}.dump()}},
                  adminToken)
            .first,
        200);
}

// The prefix is left empty, so the tests are told apart by the backend's name alone.
INSTANTIATE_TEST_SUITE_P(, NamedTwice, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
