// Sessions that end, over the real socket on each database: a sign-out and a refresh token used twice each end a
// session, its refresh tokens and its access tokens, for reads and writes alike; a ban stops its renewals and writes.
#include "Running.h"

namespace orvak::server {
namespace {

using SessionsOverHttp = OnBoth;

struct Player {
    std::string token, refreshToken, id;
};

Player SessionOf(const json& answer) {
    return {answer.value("token", ""), answer.value("refreshToken", ""), answer.value("userId", "")};
}

Player SignUp(Client& client, const std::string& email) {
    auto [status, answer] =
        client.Post(wire::CreateAccount, {{"email", email}, {"password", "the right password"}, {"displayName", "P"}});
    EXPECT_EQ(status, 200) << answer;
    return SessionOf(answer);
}

const json save = {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", "{}"}}}}};

// What each way in answers with a player's tokens: a read that needs the session, an object write, a refresh.
struct Answers {
    int users, write, refresh;
    bool operator==(const Answers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answers& answers) {
    return out << "users " << answers.users << ", write " << answers.write << ", refresh " << answers.refresh;
}

// The refresh comes last, since a right one renews the session: what it answers is the only thing asked of it.
Answers Try(Client& client, const Player& player) {
    return {client.Post(wire::Users, {{"ids", {player.id}}}, player.token).first,
            client.Post(wire::WriteObjects, save, player.token).first,
            client.Post(wire::Refresh, {{"refreshToken", player.refreshToken}}).first};
}

constexpr Answers working{200, 200, 200}, ended{401, 401, 401};

TEST_P(SessionsOverHttp, ASignOutEndsTheSessionForItsTokensAndNoOther) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    Player first = SignUp(client, "player@example.org");
    auto [signedIn, answer] =
        client.Post(wire::SignInEmail, {{"email", "player@example.org"}, {"password", "the right password"}});
    ASSERT_EQ(signedIn, 200);
    Player other = SessionOf(answer);
    // A refreshed session is the one signed out: its newest tokens and its first.
    auto [renewed, fresh] = client.Post(wire::Refresh, {{"refreshToken", first.refreshToken}});
    ASSERT_EQ(renewed, 200);
    Player latest = SessionOf(fresh);

    auto [status, body] = client.Post(wire::SignOut, {{"refreshToken", latest.refreshToken}}, latest.token);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, json::object());
    EXPECT_EQ(Try(client, latest), ended);
    EXPECT_EQ(Try(client, first), ended);
    EXPECT_EQ(Try(client, other), working) << "the player's other session goes on";

    // Signed out again, with an ended session's tokens, it answers as before; a token not of this server, 401.
    EXPECT_EQ(client.Post(wire::SignOut, {{"refreshToken", latest.refreshToken}}, latest.token),
              std::make_pair(200, json::object()));
    EXPECT_EQ(client.Post(wire::SignOut, {{"refreshToken", first.refreshToken}}).first, 200);
    EXPECT_EQ(client.Post(wire::SignOut, {{"refreshToken", "not.a-token"}}).first, 401);
    EXPECT_EQ(client.Post(wire::SignOut, {{"refreshToken", other.token}}).first, 401) << "an access token";
}

TEST_P(SessionsOverHttp, ARefreshTokenUsedTwiceEndsItsWholeSession) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    Player stolen = SignUp(client, "player@example.org");
    auto [renewed, answer] = client.Post(wire::Refresh, {{"refreshToken", stolen.refreshToken}});
    ASSERT_EQ(renewed, 200);
    Player player = SessionOf(answer);
    EXPECT_EQ(player.id, stolen.id);
    EXPECT_NE(player.refreshToken, stolen.refreshToken);

    // The thief's copy comes back: refused, and the player's newer tokens with it.
    EXPECT_EQ(client.Post(wire::Refresh, {{"refreshToken", stolen.refreshToken}}).first, 401);
    EXPECT_EQ(Try(client, player), ended);
}

TEST_P(SessionsOverHttp, ABannedAccountCanNeitherRefreshNorWriteNorSignIn) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Player player, administrator;
    {
        Client client = server.Connect();
        player = SignUp(client, "player@example.org");
        administrator = SignUp(client, "admin@example.org");
    }
    server.Restart({{"administrators", {administrator.id}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    auto [renewed, answer] = client.Post(wire::Refresh, {{"refreshToken", player.refreshToken}});
    ASSERT_EQ(renewed, 200);
    player = SessionOf(answer);
    ASSERT_EQ(client.Post(wire::WriteObjects, save, player.token).first, 200);

    json ban = {{"id", "banUser"}, {"payload", json{{"userId", player.id}, {"reason", "cheating"}}.dump()}};
    ASSERT_EQ(client.Post(wire::Procedure, ban, administrator.token).first, 200);
    // Its session still reads, the exclusion record above all, so that the game can say why; nothing else.
    EXPECT_EQ(Try(client, player), (Answers{200, 403, 401}));
    EXPECT_EQ(
        client.Post(wire::SignInEmail, {{"email", "player@example.org"}, {"password", "the right password"}}).first,
        403);
    EXPECT_EQ(client.Post(wire::SignInEmail, {{"email", "player@example.org"}, {"password", "a wrong password"}}).first,
              401)
        << "a wrong password learns nothing of the ban";
}

// An exclusion record as an operator may have left it by hand: a write reads it as a sign-in does, on each database.
TEST_P(SessionsOverHttp, AWriteReadsAnExclusionRecordAsASignInDoes) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    Player player = SignUp(client, "player@example.org");
    const char* records[] = {R"({"IsExcluded":"True"})",
                             R"({"IsExcluded":" tRUE\n"})",
                             R"({"IsExcluded":"False"})",
                             R"({"IsExcluded":true})",
                             R"({"IsExcluded":"yes"})",
                             R"(["True"])",
                             R"("True")",
                             "not a record",
                             R"({"isExcluded":"True"})",
                             R"({"IsExcluded":"False","IsExcluded":"True"})"};
    int excluded = 0;
    for (const char* record : records) {
        OpenDatabase(GetParam(), server.place)->Transaction([&](Connection& connection) {
            connection.Exec(
                "UPDATE objects SET value = $1 WHERE collection = 'ban' AND key = 'exclusion' AND owner = $2",
                {std::string(record), player.id});
        });
        const int signIn =
            client.Post(wire::SignInEmail, {{"email", "player@example.org"}, {"password", "the right password"}}).first;
        ASSERT_TRUE(signIn == 200 || signIn == 403) << record << ": " << signIn;
        EXPECT_EQ(client.Post(wire::WriteObjects, save, player.token).first, signIn == 200 ? 200 : 403) << record;
        excluded += signIn == 403;
    }
    EXPECT_EQ(excluded, 3) << "the records that exclude";
}

// A database of the release before sessions were kept: its accounts and objects stay, and they sign in.
TEST_P(SessionsOverHttp, ADatabaseOfTheLastReleaseMigratesWithItsAccountsAndObjects) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Player player;
    {
        Client client = server.Connect();
        player = SignUp(client, "player@example.org");
        ASSERT_EQ(client.Post(wire::WriteObjects, save, player.token).first, 200);
    }
    server.server.reset();
    OpenDatabase(GetParam(), server.place)->Transaction([](Connection& connection) {
        connection.Exec("DROP TABLE sessions");
        connection.Exec("DELETE FROM schema_migrations WHERE version = 6");
    });
    server.Restart();
    ASSERT_NE(server.Port(), 0) << server.Log();
    EXPECT_EQ(*server.Query("SELECT max(version) FROM schema_migrations")[0][0],
              std::to_string(Store::SchemaVersion()));
    Client client = server.Connect();
    auto [status, answer] =
        client.Post(wire::SignInEmail, {{"email", "player@example.org"}, {"password", "the right password"}});
    ASSERT_EQ(status, 200);
    EXPECT_EQ(answer["userId"], player.id);
    auto [read, objects] = client.Post(
        wire::ReadObjects, {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"owner", player.id}}}}},
        answer["token"]);
    ASSERT_EQ(read, 200);
    EXPECT_EQ(objects["objects"].size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, SessionsOverHttp, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
