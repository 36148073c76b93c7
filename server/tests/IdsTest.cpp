// Ids and names that a request takes, as an attacker sends them over the real socket on each database: one longer
// than any the server makes is refused before it is looked up.
#include "Running.h"

namespace orvak::server {
namespace {

using Ids = OnBoth;

const json account = {{"email", "player@example.org"}, {"password", "the right password"}, {"displayName", "P"}};
const json right = {{"email", "player@example.org"}, {"password", "the right password"}};

// An account's id is 36 characters, as the server makes them: a longer one, where a request names an account, is
// refused before anything is looked up; 16 of 100,000 characters were answered 200, after as many lookups.
TEST_P(Ids, AnAccountIdLongerThanAnyTheServerMakesIsRefused) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    auto [made, player] = server.Connect().Post(wire::CreateAccount, account);
    ASSERT_EQ(made, 200);
    const std::string id = player["userId"];
    ASSERT_EQ(id.size(), 36u);
    server.Restart({{"administrators", {id}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    const std::string token = client.Post(wire::SignInEmail, right).second["token"];
    const std::string huge(100000, 'u'), oneMore = id + "0";
    auto procedure = [](const char* name, const json& payload) {
        return json{{"id", name}, {"payload", payload.dump()}};
    };
    struct Case {
        std::string_view path;
        json body;
        int status;
    };
    const Case cases[] = {
        {wire::Users, {{"ids", std::vector<std::string>(16, huge)}}, 400},
        {wire::Users, {{"ids", {id, oneMore}}}, 400},
        {wire::ListAround, {{"board", "cash"}, {"owner", huge}}, 400},
        {wire::ListAround, {{"board", "cash"}, {"owner", oneMore}}, 400},
        {wire::Procedure, procedure("banUser", {{"userId", huge}, {"reason", "r"}}), 400},
        {wire::Procedure, procedure("deleteLeaderboard", {{"leaderboardId", "cash"}, {"ownerId", huge}}), 400},
        // Objects name the caller's own, or the shared ones: any other owner, long or not, is refused as such.
        {wire::ReadObjects, {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"owner", huge}}}}}, 403},
        {wire::WriteObjects,
         {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", "{}"}, {"owner", huge}}}}},
         403},
        // The longest that is made is looked up as before.
        {wire::Users, {{"ids", {id, std::string(36, '0')}}}, 200},
        {wire::ListAround, {{"board", "cash"}, {"owner", id}}, 200},
    };
    for (const Case& c : cases) {
        auto [status, answer] = client.Post(c.path, c.body, token);
        EXPECT_EQ(status, c.status) << c.path << " " << c.body.dump().substr(0, 120);
        if (c.path == wire::Users && status == 200) {
            EXPECT_EQ(answer["users"].size(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Ids, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
