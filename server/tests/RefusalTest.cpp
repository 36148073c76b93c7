#include "Fixture.h"

namespace orvak::server {
namespace {

using Refusals = OnBoth;

json Id(const std::string& collection, const std::string& key, const std::string& owner) {
    return {{"collection", collection}, {"key", key}, {"owner", owner}};
}

json Write(const std::string& collection, const std::string& key, const std::string& value = "{}") {
    return {{"objects", {{{"collection", collection}, {"key", key}, {"value", value}}}}};
}

// Each bad request is refused with its 4xx, and leaves every table as it was.
TEST_P(Refusals, BadRequestsChangeNothing) {
    Served served(GetParam());
    auto player = served.SignUp("player@example.org"), other = served.SignUp("other@example.org");
    auto admin = served.SignUp("admin@example.org"), excluded = served.SignUp("excluded@example.org");
    served.config.administrators = {admin.id};
    served.Call(wire::Procedure,
                {{"id", "banUser"}, {"payload", json{{"userId", excluded.id}, {"reason", "cheating"}}.dump()}},
                admin.token);
    served.Call(wire::WriteObjects, Write("saves", "save_now", "{\"Level\":3}"), other.token);

    const std::string token = player.token;
    json seventeen = json::array();
    for (int i = 0; i < 17; ++i) seventeen.push_back(Id("saves", "k" + std::to_string(i), player.id));
    std::int64_t now = NowMicros() / 1000000;
    std::string expired = Sessions("test-signing-key").Sign({player.id, TokenKind::Session, now - 1});
    std::string foreign = Sessions("another-key").Sign({player.id, TokenKind::Session, now + 3600});
    std::string altered = token;
    altered[3] = altered[3] == 'A' ? 'B' : 'A';
    std::string refresh = player.refreshToken;

    json pair = {{"board", "cash"}, {"score", 5}};
    json readPermission2 = Write("saves", "save_now");
    readPermission2["objects"][0]["readPermission"] = 2;
    json otherOwner = Write("saves", "save_now");
    otherOwner["objects"][0]["owner"] = other.id;

    struct Case {
        const char* what;
        std::string_view path;
        std::string body;
        std::string token;
        int status;
        bool withKey = true;
    };
    const Case cases[] = {
        {"invalid JSON", wire::WriteObjects, "{\"objects\": [", token, 400},
        {"a wrong type", wire::WriteRecord, json{{"board", "cash"}, {"score", "27212"}}.dump(), token, 400},
        {"a missing member", wire::WriteRecord, json{{"board", "cash"}}.dump(), token, 400},
        {"an unknown member", wire::ReadObjects,
         json{{"objects", {Id("saves", "save_now", player.id)}}, {"extra", 1}}.dump(), token, 400},
        {"a body a byte over", wire::WriteObjects, std::string(served.config.limits.bodyBytes + 1, ' '), token, 413},
        {"17 ids", wire::ReadObjects, json{{"objects", seventeen}}.dump(), token, 400},
        {"SQL in a collection", wire::WriteObjects, Write("saves'; DROP TABLE objects;--", "save_now").dump(), token,
         400},
        {"a path for a key", wire::ReadObjects, json{{"objects", {Id("saves", "../saves", player.id)}}}.dump(), token,
         400},
        {"a NUL in a key", wire::WriteObjects, Write("saves", std::string("save\0now", 8)).dump(), token, 400},
        {"a token expired by a second", wire::WriteObjects, Write("saves", "save_now").dump(), expired, 401},
        {"a token signed with another key", wire::WriteObjects, Write("saves", "save_now").dump(), foreign, 401},
        {"an altered token", wire::WriteObjects, Write("saves", "save_now").dump(), altered, 401},
        {"a refresh token for a session", wire::WriteObjects, Write("saves", "save_now").dump(), refresh, 401},
        {"no server key", wire::WriteObjects, Write("saves", "save_now").dump(), token, 401, false},
        {"a write naming another owner", wire::WriteObjects, otherOwner.dump(), token, 403},
        {"a read of another player's saves", wire::ReadObjects,
         json{{"objects", {Id("saves", "save_now", other.id)}}}.dump(), token, 403},
        {"a read of the caller's objects without a session", wire::ReadObjects,
         json{{"objects", {Id("saves", "save_now", player.id)}}}.dump(), "", 401},
        {"read permission 2 from a client", wire::WriteObjects, readPermission2.dump(), token, 400},
        {"an excluded account's post", wire::WriteRecord, pair.dump(), excluded.token, 403},
        {"a non-administrator's procedure", wire::Procedure,
         json{{"id", "banUser"}, {"payload", json{{"userId", other.id}, {"reason", "x"}}.dump()}}.dump(), token, 403},
        {"a procedure of no name", wire::Procedure, json{{"id", "dropEverything"}, {"payload", "{}"}}.dump(),
         admin.token, 404},
        {"a global variable outside \"global\"", wire::Procedure,
         json{{"id", "setGlobalVariable"},
              {"payload", json{{"collection", "saves"},
                               {"key", "save_now"},
                               {"value", "{}"},
                               {"readPermission", 2},
                               {"writePermission", 0}}
                              .dump()}}
             .dump(),
         admin.token, 400},
        {"an unknown board", wire::WriteRecord, json{{"board", "energy"}, {"score", 5}}.dump(), token, 404},
        {"five objects in a write", wire::WriteObjects,
         json{{"objects",
               json::array({Write("a", "1")["objects"][0], Write("a", "2")["objects"][0], Write("a", "3")["objects"][0],
                            Write("a", "4")["objects"][0], Write("a", "5")["objects"][0]})}}
             .dump(),
         token, 400},
        {"no such operation", "/v1/objects/drop", "{}", token, 404},
    };
    for (const Case& bad : cases) {
        std::string before = served.Dump();
        Request request{.path = std::string(bad.path), .body = bad.body, .peer = "127.0.0.1"};
        if (bad.withKey) request.serverKey = served.config.serverKey;
        if (!bad.token.empty()) request.authorization = "Bearer " + bad.token;
        Response response = served.api.Handle(request);
        EXPECT_EQ(response.status, bad.status) << bad.what << ": " << response.body;
        EXPECT_FALSE(response.body.empty()) << bad.what << " says why";
        EXPECT_EQ(served.Dump(), before) << bad.what;
    }
    // And the tables still hold what they held.
    EXPECT_EQ(served.Call(wire::ReadObjects, {{"objects", {Id("saves", "save_now", other.id)}}},
                          other.token)["objects"][0]["value"],
              "{\"Level\":3}");
}

TEST_P(Refusals, APairWithTheExclusionRecordWritesNeither) {
    Served served(GetParam());
    auto player = served.SignUp("player@example.org");
    json pair = {{"objects",
                  {{{"collection", "saves"}, {"key", "save_now"}, {"value", "{\"Level\":9}"}},
                   {{"collection", "ban"}, {"key", "exclusion"}, {"value", "{\"IsExcluded\":\"False\"}"}}}}};
    std::string before = served.Dump();
    EXPECT_EQ(served.Raw(wire::WriteObjects, pair.dump(), player.token).status, 403);
    EXPECT_EQ(served.Dump(), before);

    json read = served.Call(wire::ReadObjects,
                            {{"objects", {Id("saves", "save_now", player.id), Id("ban", "exclusion", player.id)}}},
                            player.token);
    ASSERT_EQ(read["objects"].size(), 1u) << "the save isn't there, the record is";
    EXPECT_EQ(read["objects"][0]["value"], "{\"IsExcluded\":\"False\"}");
    EXPECT_EQ(read["objects"][0]["writePermission"], 0);
}

INSTANTIATE_TEST_SUITE_P(, Refusals, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
