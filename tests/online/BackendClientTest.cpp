/*
 * Checks how the client turns account, storage and leaderboard calls into HTTP requests, and how
 * it turns answers into results or messages for the player. The first tests play the server
 * themselves: a call started on a Component leaves its request in the platform's list, the test
 * answers or fails it there, and a Frame passes before the result is looked at. The later tests
 * send their calls to a running local server and take each result through Outcome. In both
 * settings the log and the player's message are separate outputs, so a failure can be worded
 * differently in each.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "harness/LocalServer.h"
#include "harness/TestScene.h"
#include "online/BackendClient.h"
#include "online/BackendUtil.h"
#include "online/TroubleText.h"
#include "support/Outcome.h"

namespace orvak {
namespace {

using json = nlohmann::json;
using testing::HasSubstr;

// Shared by the tests that answer by hand. Its key, host and port come back in the header and the
// URL that the first test expects.
const ServerAddress Example{.Scheme = "https", .Host = "game.example", .Port = 7350, .Key = "k1"};

TEST(BackendClient, PostsJsonWithTheKeyAndTheSessionAndReadsTheAnswer) {
    TestScene ui;
    BackendClient client(ui.platform, Example);
    const ServerSession session{.Token = "t0", .RefreshToken = "r0", .UserId = "u1", .DisplayName = "Ada"};
    Component owner(ui.scene);
    // Two layers: the optional stays empty until the reply has come, and the Result inside it then
    // holds the objects or a failure. Hence the double dereference further down.
    std::optional<Result<std::vector<StorageObject>>> got;
    owner.Run(Await(client.ReadObjects(session, {{"saves", "save_now", "u1"}}), got));

    // Fatal on purpose, since front() on an empty list would be undefined behaviour.
    ASSERT_EQ(ui.platform.Requests.size(), 1u);
    const HttpRequest& sent = ui.platform.Requests.front().Request;
    EXPECT_EQ(sent.Method, "POST");
    EXPECT_EQ(sent.Url, "https://game.example:7350/v1/objects/read");
    EXPECT_EQ(sent.Timeout, 10s);
    // A superset match leaves the client free to send other headers as well.
    EXPECT_THAT(sent.Headers,
                testing::IsSupersetOf({std::pair<std::string, std::string>("X-Orvak-Key", "k1"),
                                       std::pair<std::string, std::string>("Authorization", "Bearer t0")}));
    // Both sides are parsed, so the order of keys and the spacing don't matter, only the content.
    EXPECT_EQ(json::parse(sent.Body),
              json::parse(R"({"objects":[{"collection":"saves","key":"save_now","owner":"u1"}]})"));

    ui.platform.Requests.front().Answer(200, R"({"objects":[{"collection":"saves","key":"save_now","owner":"u1",
        "value":"{}","readPermission":1,"writePermission":1}]})");
    ui.Frame();
    // Tests both layers: that a reply came by this frame, and that it is a success.
    ASSERT_TRUE(got && *got);
    ASSERT_EQ((*got)->size(), 1u);
    EXPECT_EQ((**got)[0].Value, "{}");
    EXPECT_EQ((**got)[0].PermissionWrite, 1);
}

// The status is 200 throughout, so the body alone makes the operation fail. The bodies go from no
// text, through text that isn't JSON and JSON that isn't an object, to an object lacking fields
// and one whose token is a number instead of a string.
TEST(BackendClient, AnAnswerThatIsNotTheJsonExpectedFailsTheOperation) {
    const std::string answers[] = {"", "<html>gateway</html>", "[]", R"({"token":"t"})",
                                   R"({"token":1,"refreshToken":"r","userId":"u","displayName":"n","expiresIn":3600})"};
    for (const std::string& answer : answers) {
        // A fresh scene for each answer keeps front() the request just sent, and the log free of
        // lines from earlier answers.
        TestScene ui;
        BackendClient client(ui.platform, Example);
        Component owner(ui.scene);
        std::optional<Result<ServerSession>> got;
        owner.Run(Await(client.SignInWithEmail("a@b.c", "0123456789"), got));
        ui.platform.Requests.front().Answer(200, answer);
        ui.Frame();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Failure().Message, UnreadableText) << answer;
        // An empty body is logged as the word "nothing", so that the line doesn't just end after
        // the colon.
        EXPECT_THAT(ui.platform.LogLines,
                    testing::Contains("The server's answer to /v1/account/sign-in/email isn't what the game expects: "
                                      + (answer.empty() ? "nothing" : answer)));
    }
}

// The player is told in the game's words, and the log has what the server said.
TEST(BackendClient, ARefusalIsToldInTheGamesWordsAndOneOfTheSessionSaysSo) {
    TestScene ui;
    BackendClient client(ui.platform, Example);
    int refused = 0;
    client.OnSessionRefused([&](bool) { ++refused; });
    const ServerSession session{.Token = "t0", .UserId = "u1"};
    Component owner(ui.scene);
    std::optional<Result<std::vector<User>>> users;
    std::optional<Result<ServerSession>> signIn, offline;
    // Three calls are under way at once. Requests are listed in the order the calls start, so
    // index 0 is the user lookup, 1 the wrong password and 2 the sign-in that gets no answer.
    owner.Run(Await(client.Users(session, {"u1"}), users));
    owner.Run(Await(client.SignInWithEmail("a@b.c", "wrong-password"), signIn));
    owner.Run(Await(client.SignInWithEmail("a@b.c", "0123456789"), offline));
    ASSERT_EQ(ui.platform.Requests.size(), 3u);
    ui.platform.Requests[0].Answer(401, "The session is invalid or has expired");
    // The line break at the end must not reach the log: the line expected below stops at "wrong".
    ui.platform.Requests[1].Answer(401, "The e-mail or the password is wrong\r\n");
    ui.platform.Requests[2].Fail("Connection refused");
    ui.Frame();
    EXPECT_EQ(users->Failure().Message, "Your sign-in has ended. Sign in again to use the cloud.");
    EXPECT_EQ(signIn->Failure().Message, "The e-mail or the password is wrong. Try again.");
    EXPECT_EQ(offline->Failure().Message, UnreachableText);
    EXPECT_THAT(ui.platform.LogLines,
                testing::IsSupersetOf({"The server answered 401 to /v1/users: The session is invalid or has expired",
                                       "The server answered 401 to /v1/account/sign-in/email: The e-mail or the "
                                       "password is wrong",
                                       "No answer to /v1/account/sign-in/email: Connection refused"}));
    // Two of the calls got a 401, but only the lookup carried a session, so the count is 1 and not
    // 2.
    EXPECT_EQ(refused, 1) << "a wrong password is no refused session";
}

TEST(BackendClient, ItsRepliesGoNowhereOnceItIsGone) {
    TestScene ui;
    // Held in an optional so that the client can be destroyed while the platform and its pending
    // request live on.
    std::optional<BackendClient> client(std::in_place, ui.platform, Example);
    int refused = 0;
    client->OnSessionRefused([&](bool) { ++refused; });
    // The reply is kept to the end of the test, so it is the client's end that is tried here and
    // not the reply's.
    Reply<std::vector<User>> reply = client->Users({.Token = "t"}, {"u"});
    client.reset();
    // The same status on a call with a session raised the count in the test above; here the
    // handler must stay silent.
    ui.platform.Requests.front().Answer(401, "expired");
    EXPECT_EQ(refused, 0);
}

TEST(BackendClient, StorageIdsNameTheSignedInAccount) {
    // Without a session there is no owner to name, so no id is made.
    EXPECT_FALSE(CreateReadStorageObject(std::nullopt, "saves", "save_now"));
    const Result<StorageObjectId> own = CreateReadStorageObject(ServerSession{.UserId = "u7"}, "saves", "save_now");
    EXPECT_EQ(std::tuple(own->Collection, own->Key, own->Owner), std::tuple("saves", "save_now", "u7"));
    const StorageObjectWrite write = CreateWriteStorageObject("slot1", "save_all", "{}");
    EXPECT_EQ(std::pair(write.PermissionRead, write.PermissionWrite), std::pair(1, 1));
}

// The real server, made for the test in a folder of its own.
class AgainstServer : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its server.
        ASSERT_TRUE(server.Running()) << server.Trouble();
        server.Serve(ui.platform);
    }
    ServerAddress Address() const { return {"https", server.Host(), server.Port(), server.Key()}; }

    // Declared before the scene, so it is built first and destroyed last, after the platform it
    // was given to.
    LocalServer server;
    TestScene ui;
};

TEST_F(AgainstServer, AnAccountIsMadeSignedInToAndKeepsItsObjects) {
    BackendClient client(ui.platform, Address());
    // Made with capitals in the e-mail and used in lower case from here on: both spellings must
    // lead to the same account.
    Result<ServerSession> made = Outcome(ui, client.CreateAccount("Ada@Example.org", "correct horse", "Ada"));
    ASSERT_TRUE(made) << made.Failure().Message;
    EXPECT_EQ(made->DisplayName, "Ada");
    // A minute short of an hour, so a session lasting an hour passes even if the clock has moved a
    // little.
    EXPECT_GT(made->Expiry, ui.platform.Clock + 59min);

    EXPECT_EQ(Outcome(ui, client.CreateAccount("ada@example.org", "another one", "Ada")).Failure().Message,
              "That e-mail has an account already. Sign in with it instead.");
    EXPECT_EQ(Outcome(ui, client.SignInWithEmail("ada@example.org", "wrong horse")).Failure().Message,
              "The e-mail or the password is wrong. Try again.");
    Result<ServerSession> session = Outcome(ui, client.SignInWithEmail("ada@example.org", "correct horse"));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->UserId, made->UserId);

    ASSERT_TRUE(
        Outcome(ui, client.WriteObjects(*session, {CreateWriteStorageObject("saves", "save_now", "{\"a\":1}")})));
    // Asks for two objects though only save_now was written. The other is no failure; the list is
    // just shorter.
    Result<std::vector<StorageObject>> read =
        Outcome(ui, client.ReadObjects(*session, {*CreateReadStorageObject(*session, "saves", "save_now"),
                                                  *CreateReadStorageObject(*session, "saves", "save_info")}));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u) << "a missing object is left out";
    EXPECT_EQ((*read)[0].Value, "{\"a\":1}");

    Result<std::vector<User>> users = Outcome(ui, client.Users(*session, {session->UserId}));
    ASSERT_TRUE(users && users->size() == 1);
    EXPECT_EQ((*users)[0].DisplayName, "Ada");
    Result<ServerSession> renewed = Outcome(ui, client.Refresh(*session));
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->UserId, session->UserId);

    Result<BoardRecord> kept = Outcome(ui, client.WriteRecord(*session, "cash", 12, 0, "{}"));
    ASSERT_TRUE(kept) << kept.Failure().Message;
    Result<BoardRecords> around = Outcome(ui, client.ListAround(*session, "cash", session->UserId));
    ASSERT_TRUE(around && around->Records.size() == 1);
    // The rank is text, not a number. This account's record is the only one listed, so it comes
    // first.
    EXPECT_EQ(around->Records[0].Rank, "1");
}

// The same client is used before, during and after the outage, with the address it was built with,
// so a restart has to keep that address. The account made before the kill must still be there too.
TEST_F(AgainstServer, AServerThatIsDownIsAFailureAndOneRestartedAnswersAgain) {
    BackendClient client(ui.platform, Address());
    ASSERT_TRUE(Outcome(ui, client.CreateAccount("bo@example.org", "correct horse", "Bo")));
    server.Kill();
    EXPECT_THAT(Outcome(ui, client.SignInWithEmail("bo@example.org", "correct horse")).Failure().Message,
                HasSubstr("can't be reached"));
    server.Restart();
    ASSERT_TRUE(server.Running()) << server.Trouble();
    EXPECT_TRUE(Outcome(ui, client.SignInWithEmail("bo@example.org", "correct horse")));

    // The e-mail and password are right, so the key alone can cause the refusal, and the message
    // must differ from that for a wrong password.
    BackendClient wrongKey(ui.platform, {"https", server.Host(), server.Port(), "not the key"});
    EXPECT_EQ(Outcome(ui, wrongKey.SignInWithEmail("bo@example.org", "correct horse")).Failure().Message,
              "The server didn't take the game's key. Check key under [server] in settings.ini.");
}

}  // namespace
}  // namespace orvak
