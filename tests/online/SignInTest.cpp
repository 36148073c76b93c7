/*
 * Checks signing in, staying signed in and signing out, mostly as the account panel shows them.
 * Tests on the SignInAgainstServer fixture use a real local server, where AwaitServer waits for
 * its answers; the others leave requests in the platform's Requests until the test answers them by
 * hand, which lets it choose the replies and move the clock. A reply given by hand takes effect in
 * the next frame. A session outlives its game through the platform's Secrets, which Restart hands
 * to the next launch.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "harness/LocalServer.h"
#include "harness/TestGame.h"
#include "online/Authenticate.h"
#include "online/BackendCloud.h"
#include "online/CloudServiceAccountPanel.h"
#include "support/Outcome.h"

namespace orvak {
namespace {

using json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Starts from the main screen, with the settings closed.
void OpenAccountPanel(TestGame& game) {
    game.Tap("main/settings");
    game.Tap("settings/cloud");
}

// Types the form and sends it, and waits for what the server says.
void Submit(TestGame& game, std::string_view email, std::string_view password, std::string_view again = {}) {
    game.Type("cloud-account/form/email", email);
    game.Type("cloud-account/form/password", password);
    // The second password is asked for only while the form creates an account, so a plain sign-in
    // leaves the argument out.
    if (game.Shows("cloud-account/form/again")) game.Type("cloud-account/form/again", again);
    game.Tap("cloud-account/form/submit");
}

// Matches within one log line at a time, so the words looked for have to stand on a single line.
bool LogHolds(const TestGame& game, std::string_view words) {
    return std::ranges::any_of(game.platform.LogLines,
                               [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

// With no usable address no client is made, and the one reason is shown over the cloud controls,
// in the countdown's place and in place of the form, and is logged as well.
TEST(SignIn, WithoutAServerEachOnlineControlSaysWhy) {
    const struct {
        std::string Host, Port, Reason;
    } cases[] = {
        {"", "", "No server is set: settings.ini names no server host."},
        {"127.0.0.1", "80a", "The server's port \"80a\" isn't a whole number from 1 to 65535."},
    };
    for (const auto& [host, port, reason] : cases) {
        FakePlatform machine;
        machine.Settings = {{"server/host", host}, {"server/port", port}};
        TestGame game = TestGame::AfterTutorial(machine);
        OpenAccountPanel(game);
        EXPECT_FALSE(game.mm.Auth->client);
        EXPECT_EQ(game.Text("cloud-account/no-server/why"), reason);
        EXPECT_EQ(game.Text("cloud-account/cloud/cover/reason"), reason) << "over the cloud save and load";
        EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), reason);
        EXPECT_FALSE(game.Shows("cloud-account/form"));
        EXPECT_FALSE(game.CanTap("cloud-account/cloud/cloud-save"));
        EXPECT_FALSE(game.CanTap("cloud-account/cloud/auto-cloud"));
        EXPECT_TRUE(LogHolds(game, "Not signing in: " + reason));
        // Nothing may go out, not even the reads that a game with a server makes at start.
        EXPECT_TRUE(game.platform.Requests.empty());
    }
}

TEST(SignIn, TheFormRefusesWhatTheServerWouldBeforeSendingIt) {
    // Again is nullopt where the form has no second password, as when signing in; given, it has to
    // equal the first. The cases stand on both sides of the limits: 9 characters are refused and
    // 10 pass, 129 are refused and 128 pass.
    const struct {
        std::string Email, Password;
        std::optional<std::string> Again;
        std::string Refusal;
    } cases[] = {
        {"", "correct horse", std::nullopt, "Enter your e-mail address."},
        {"ada.example.org", "correct horse", std::nullopt, "That isn't an e-mail address."},
        {"@example.org", "correct horse", std::nullopt, "That isn't an e-mail address."},
        {"ada@", "correct horse", std::nullopt, "That isn't an e-mail address."},
        {"ada@example.org", "", std::nullopt, "Enter your password."},
        {"ada@example.org", "abc123", std::nullopt, "A password has at least 10 characters."},
        // Nine letters, each of two bytes, are nine characters.
        {"ada@example.org", "ééééééééé", std::nullopt, "A password has at least 10 characters."},
        {"ada@example.org", std::string(129, 'x'), std::nullopt, "That password is too long."},
        {"ada@example.org", "correct horse", "correct horse!", "The two passwords differ."},
    };
    for (const auto& [email, password, again, refusal] : cases)
        EXPECT_EQ(CloudServiceAccountPanel::FormRefusal(email, password, again), refusal) << email << " " << password;
    // Ten letters of two bytes each pass: with nine of them refused at 18 bytes, this shows that
    // characters are counted and not bytes.
    EXPECT_EQ(CloudServiceAccountPanel::FormRefusal("ada@example.org", "éééééééééé", "éééééééééé"), std::nullopt);
    EXPECT_EQ(CloudServiceAccountPanel::FormRefusal("ada@example.org", std::string(128, 'x'), std::nullopt),
              std::nullopt);
}

// Serve writes into the machine what a game needs to reach this server, so it has to run before
// the game is built from it.
FakePlatform PointedAt(const LocalServer& server) {
    FakePlatform machine;
    server.Serve(machine);
    return machine;
}

// The real server, in a folder of its own, and a game pointed at it.
class SignInAgainstServer : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so a server that didn't
        // start is reported once, with its own trouble, and not as a string of failed taps.
        ASSERT_TRUE(server.Running()) << server.Trouble();
        game.AwaitServer();  // the shared records that the game reads at start
    }

    // Declared before the game, which is built from the server's address. Members are destroyed in
    // reverse, so the server also outlasts the game that talks to it.
    LocalServer server;
    TestGame game = TestGame::AfterTutorial(PointedAt(server));
};

TEST_F(SignInAgainstServer, ByTapsAShortPasswordIsRefusedATakenEmailGetsTheServersLineAndThenTheAccountSignsIn) {
    TestGame& g = game;
    OpenAccountPanel(g);
    EXPECT_TRUE(g.Shows("cloud-account/form"));
    EXPECT_FALSE(g.Shows("cloud-account/signed-in"));
    EXPECT_FALSE(g.CanTap("cloud-account/cloud/cloud-save")) << "covered while signed out";
    EXPECT_EQ(g.Text("cloud-account/cloud/cover/reason"), "Sign in to keep your game in the cloud.");

    // The form opens ready to sign in; the switch turns it to creating an account, which also
    // brings up the second password field.
    g.Tap("cloud-account/form/switch");
    EXPECT_EQ(g.Text("cloud-account/form/submit"), "CREATE ACCOUNT");
    Submit(g, "ada@example.org", "abc123", "abc123");
    // Checked with no wait before it: the form refused the password itself, so no request may be
    // on its way.
    EXPECT_FALSE(g.platform.Online->Busy()) << "nothing was sent";
    EXPECT_EQ(g.Text("cloud-account/form/error"), "A password has at least 10 characters.");
    // Both password fields are emptied by a refusal, so Submit types them again for the next try.
    EXPECT_EQ(g.Find<TextField>("cloud-account/form/password").Text(), "");
    EXPECT_EQ(g.Find<TextField>("cloud-account/form/again").Text(), "");

    Submit(g, "ada@example.org", "correct horse", "correct horse");
    // Seen between the tap and the answer, so this check has to come before the wait.
    EXPECT_TRUE(g.Shows("cloud-account/form/busy"));
    g.AwaitServer();
    EXPECT_FALSE(g.Shows("cloud-account/form/busy"));
    ASSERT_TRUE(g.mm.Auth->session) << g.Text("cloud-account/form/error");
    EXPECT_EQ(g.mm.Auth->session->DisplayName, "SS-09") << "the player's name in the game";

    // Another game, whose machine keeps no sign-in, makes the same account again.
    g.platform.Secrets.clear();
    // The account stays on the server, while this launch finds no session to renew and so starts
    // signed out.
    TestGame other = g.Restart();
    other.PassStartUp();
    OpenAccountPanel(other);
    EXPECT_FALSE(other.mm.Auth->session) << "no sign-in was kept";
    other.Tap("cloud-account/form/switch");
    // The address differs from the first one only in its capitals and still counts as taken, so
    // case doesn't make a second account.
    Submit(other, "ADA@example.org", "another horse", "another horse");
    other.AwaitServer();
    EXPECT_EQ(other.Text("cloud-account/form/error"), "That e-mail has an account already. Sign in with it instead.");
    EXPECT_FALSE(other.mm.Auth->session);
    EXPECT_EQ(other.Find<TextField>("cloud-account/form/password").Text(), "");

    // Back to signing in, which hides the second password, so this Submit types only one.
    other.Tap("cloud-account/form/switch");
    EXPECT_EQ(other.Text("cloud-account/form/submit"), "SIGN IN");
    EXPECT_FALSE(other.Shows("cloud-account/form/again"));
    Submit(other, "ada@example.org", "correct horse");
    other.AwaitServer();
    ASSERT_TRUE(other.mm.Auth->session);
    EXPECT_TRUE(other.Shows("cloud-account/signed-in"));
    EXPECT_FALSE(other.Shows("cloud-account/form"));
    EXPECT_EQ(other.Text("cloud-account/signed-in/name"), "SS-09");
    EXPECT_TRUE(other.CanTap("cloud-account/cloud/cloud-save"));
    // The ID that the game shows its player is the server's user id, not one made on the device.
    EXPECT_EQ(other.mm.Auth->LumacornID, other.mm.Auth->session->UserId);
    EXPECT_EQ(other.mm.Auth->DeviceUsername, "SS-09");
    EXPECT_TRUE(other.mm.AutoCloud) << "the first sign-in of this save";
    EXPECT_TRUE(LogHolds(other, "Authentication with EmailLogin successful!"));
    EXPECT_TRUE(LogHolds(other, "The server answered 409 to /v1/account/create: That e-mail has an account already"));

    // Both accepted and refused passwords sent to the server contain "horse", so one search finds
    // either. The session's token is looked for in the saved files too, since it belongs in the
    // platform's secrets alone.
    for (const TestGame* played : {&g, &other}) {
        EXPECT_THAT(played->platform.LogLines, Not(Contains(HasSubstr("horse"))));
        for (const auto& [name, content] : played->platform.Files) {
            EXPECT_THAT(content, Not(HasSubstr("horse"))) << name;
            EXPECT_THAT(content, Not(HasSubstr(other.mm.Auth->session->Token))) << name;
        }
    }
}

TEST_F(SignInAgainstServer, AWrongPasswordSaysSoAndTheServerDownSaysItCantBeReached) {
    TestGame& g = game;
    OpenAccountPanel(g);
    // This address has no account, yet the line names both the e-mail and the password, so it
    // doesn't tell which of them was wrong.
    Submit(g, "nobody@example.org", "correct horse");
    g.AwaitServer();
    EXPECT_EQ(g.Text("cloud-account/form/error"), "The e-mail or the password is wrong. Try again.");
    EXPECT_TRUE(
        LogHolds(g, "The server answered 401 to /v1/account/sign-in/email: The e-mail or the password is wrong"));

    // The same form and the same input now meet a dead server, so the change of message comes from
    // the connection alone.
    server.Kill();
    Submit(g, "nobody@example.org", "correct horse");
    g.AwaitServer();
    EXPECT_THAT(g.Text("cloud-account/form/error"), HasSubstr("The server can't be reached"));
    EXPECT_FALSE(g.mm.Auth->session);
}

// At start the update check and the events' calendar read the server's shared records; the tests that answer the
// server by hand leave those unanswered.
void DropStartUpReads(TestGame& game) {
    // Only the reads are removed, and unanswered, so that a test can count on the next request in
    // the list being its own. It has to run before any check of the list's size or use of its
    // front.
    std::erase_if(game.platform.Requests, [](const FakePlatform::PendingRequest& pending) {
        return pending.Request.Url.ends_with("/v1/objects/read");
    });
}

// A phone's games service, and the server behind it answered by hand.
FakePlatform Phone(bool signedIn) {
    // HasGames is what makes the game sign in through the device's service and offer no e-mail
    // form; signedIn chooses whether the service already knows the player at launch.
    FakePlatform machine;
    machine.Settings = {{"server/host", "game.example"}, {"server/port", "7350"}, {"server/key", "k1"}};
    machine.HasGames = true;
    machine.Gaming.SignedIn = signedIn;
    machine.Gaming.Name = "Grace";
    return machine;
}

// The body of a successful sign-in or renewal. It expires in 3600 seconds, an hour on the
// platform's clock, which the renewal test counts from, and its short tokens are easy to search
// for in a log.
std::string SessionAnswer(std::string_view user, std::string_view name) {
    return json{{"token", "t-1"}, {"refreshToken", "r-1"}, {"userId", user}, {"displayName", name}, {"expiresIn", 3600}}
        .dump();
}

TEST(SignIn, APlayerAlreadySignedInToTheGamesServiceIsAskedForAFreshCode) {
    TestGame game = TestGame::AfterTutorial(Phone(true));
    DropStartUpReads(game);
    // A player the service already knows is asked for no sign-in: the game goes straight to the
    // code that its server needs.
    ASSERT_EQ(game.platform.Gaming.CodeRequests.size(), 1u);
    EXPECT_TRUE(game.platform.Gaming.CodeRequests.front().first) << "with force refresh";
    EXPECT_TRUE(game.platform.Gaming.SignIns.empty());
    // The service's code is the first half of the sign-in; only once it is in does the game send
    // anything to its own server.
    game.platform.Gaming.AnswerCodes("code-1");
    game.Frame();

    ASSERT_EQ(game.platform.Requests.size(), 1u);
    // A reference into the pending list, so it can't be used after the list is cleared below.
    const HttpRequest& sent = game.platform.Requests.front().Request;
    EXPECT_THAT(sent.Url, testing::EndsWith("/v1/account/sign-in/service"));
    EXPECT_EQ(json::parse(sent.Body), json({{"code", "code-1"}, {"username", "Grace"}}));
    // Answered before the list is cleared, since clearing removes the request along with the way
    // to answer it.
    game.platform.Requests.front().Answer(200, SessionAnswer("u-9", "Grace"));
    game.platform.Requests.clear();
    game.Frame();
    // The account has no cloud save, so this game's is the first; nor an exclusion record, which it then writes.
    const std::pair<const char*, const char*> none{"/v1/objects/read", R"({"objects":[]})"},
        written{"/v1/objects/write", R"({"acks":[]})"};
    // The steps follow one another, each sent once the one before is answered: read and write the
    // cloud save, then read and write the exclusion. A round answers the requests for its own path
    // and runs a frame, in which the game can send the next, so the rounds have to keep this
    // order.
    for (const auto& [path, answer] : {none, written, none, written}) {
        for (auto& request : game.platform.Requests) {
            if (request.Request.Url.ends_with(path)) request.Answer(200, answer);
        }
        game.Frame();
    }
    ASSERT_TRUE(game.mm.Auth->session);
    EXPECT_EQ(game.mm.Auth->DeviceUsername, "Grace");
    EXPECT_TRUE(game.mm.AutoCloud) << "its first sign-in turns auto-cloud on";
    // Neither the one-time code nor the session's token may reach the log, even though both passed
    // through this game.
    EXPECT_THAT(game.platform.LogLines, Not(Contains(HasSubstr("code-1"))));
    EXPECT_THAT(game.platform.LogLines, Not(Contains(HasSubstr("t-1"))));
}

TEST(SignIn, APlayerWhoTurnsTheGamesServiceDownStaysSignedOutAndTheButtonTriesAgain) {
    TestGame game = TestGame::AfterTutorial(Phone(false));
    // Unlike the player already signed in, this one is asked by the service at launch, and no code
    // is requested until that succeeds.
    ASSERT_EQ(game.platform.Gaming.SignIns.size(), 1u);
    game.platform.Gaming.AnswerSignIns(false);
    game.Frame();
    // A refusal ends the attempt there: without the service's sign-in there is no code to send to
    // the server.
    EXPECT_TRUE(game.platform.Gaming.CodeRequests.empty());
    EXPECT_TRUE(LogHolds(game, "Games service sign-in failed: CANCELED"));

    OpenAccountPanel(game);
    EXPECT_FALSE(game.Shows("cloud-account/form")) << "a phone has no e-mail form";
    // The button starts the same two steps again, and this time the service's yes leads to the
    // request for a code.
    game.Tap("cloud-account/games/games-sign-in");
    game.platform.Gaming.AnswerSignIns(true);
    game.Frame();
    EXPECT_EQ(game.platform.Gaming.CodeRequests.size(), 1u);
}

// No games service is set here, so the player signs in by the e-mail form.
FakePlatform WithServer() {
    FakePlatform machine;
    machine.Settings = {{"server/host", "game.example"}, {"server/port", "7350"}};
    return machine;
}

// Signs in by e-mail against a server answered by hand.
void SignIn(TestGame& game) {
    // Needs an empty list of pending requests, so DropStartUpReads comes first: the reply goes to
    // the front request, which has to be the sign-in. The account panel is left open, and what the
    // game asks for after signing in is pending when this returns.
    OpenAccountPanel(game);
    Submit(game, "ada@example.org", "correct horse");
    game.platform.Requests.front().Answer(200, SessionAnswer("u-1", "Ada"));
    game.platform.Requests.clear();
    game.Frame();
}

TEST(SignIn, TheSessionIsRenewedBeforeItExpiresAndDroppedWhenTheServerRefusesIt) {
    TestGame game = TestGame::AfterTutorial(WithServer());
    DropStartUpReads(game);
    SignIn(game);
    ASSERT_TRUE(game.mm.Auth->session);
    // Clearing it leaves the list empty, so that whatever turns up later can only have come with
    // the passing time.
    game.platform.Requests.clear();  // the name's lookup
    // The session lasts 60 minutes, and at 54 it is still left alone.
    game.Run(54min);
    EXPECT_TRUE(game.platform.Requests.empty()) << "six minutes are left";
    // At 55 minutes and 35 seconds, with less than five minutes left, the renewal has gone out.
    // The 35 seconds leave room for one whole round of the half-minute check.
    game.Run(1min + 35s);  // it is looked at every half a minute
    ASSERT_EQ(game.platform.Requests.size(), 1u);
    // A renewal sends the refresh token alone, not the e-mail or the password.
    EXPECT_EQ(json::parse(game.platform.Requests.front().Request.Body), json({{"refreshToken", "r-1"}}));
    game.platform.Requests.front().Answer(200, json::parse(SessionAnswer("u-1", "Ada")).dump());
    game.platform.Requests.clear();
    game.Frame();
    ASSERT_TRUE(game.mm.Auth->session);
    // The new hour counts from the renewal. The old expiry was under five minutes off, so this
    // can't pass on the first session's time.
    EXPECT_GT(game.mm.Auth->session->Expiry, game.platform.Clock + 59min);

    // Long enough to bring up the second session's renewal, which the server then refuses.
    game.Run(56min);
    ASSERT_EQ(game.platform.Requests.size(), 1u);
    game.platform.Requests.front().Answer(401, "The refresh token is invalid or has expired");
    game.platform.Requests.clear();
    game.Frame();
    // A refused renewal can't be mended by trying again with the same token, so the player is back
    // at the form.
    EXPECT_FALSE(game.mm.Auth->session);
    EXPECT_TRUE(game.Shows("cloud-account/form"));
}

TEST(SignIn, ARequestRefusedForItsSessionSignsOut) {
    TestGame game = TestGame::AfterTutorial(WithServer());
    DropStartUpReads(game);
    SignIn(game);
    ASSERT_FALSE(game.platform.Requests.empty());  // the name's lookup
    // These are ordinary requests and not renewals: a 401 to one of them ends the session just the
    // same, well before its expiry. Every pending request is answered, so it doesn't matter which
    // one the game sent first.
    for (const auto& request : game.platform.Requests) request.Answer(401, "The session is invalid or has expired");
    game.platform.Requests.clear();
    game.Frame();
    EXPECT_FALSE(game.mm.Auth->session);
    EXPECT_TRUE(game.Shows("cloud-account/form"));
    EXPECT_FALSE(game.CanTap("cloud-account/cloud/cloud-save"));
}

// Signed in by the form, the player is signed in at the next launch as well: the kept session is renewed there, which
// spends its refresh token, and the new one is kept in its place. No token is ever in the log or the files.
TEST_F(SignInAgainstServer, ASignInLastsAcrossARestartAndShowsTheEmail) {
    OpenAccountPanel(game);
    game.Tap("cloud-account/form/switch");
    Submit(game, "ada@example.org", "correct horse", "correct horse");
    // Creating the account sets off further reads and writes, each sent after an answer, so one
    // wait isn't enough. The first cloud save, checked below, is among them.
    for (int answered = 0; answered < 6; ++answered) game.AwaitServer();
    ASSERT_TRUE(game.mm.Auth->session) << game.Text("cloud-account/form/error");
    EXPECT_EQ(game.Text("cloud-account/signed-in/id"), "ada@example.org");
    ASSERT_TRUE(game.platform.Secrets.contains("session"));
    // A copy, so that the first tokens can still be compared and searched for after the next
    // launch has renewed them.
    const ServerSession first = *game.mm.Auth->session;
    ASSERT_EQ(game.mm.CloudAccount, first.UserId) << "the account's first cloud save";

    TestGame again = game.Restart();
    // The launch renews the kept session and then reads the account's records, so it too needs
    // several rounds.
    for (int answered = 0; answered < 6; ++answered) again.AwaitServer();
    again.PassStartUp();
    ASSERT_TRUE(again.mm.Auth->session);
    const ServerSession& renewed = *again.mm.Auth->session;
    EXPECT_EQ(renewed.UserId, first.UserId);
    // The first refresh token is spent by the renewal. Had the old one stayed in the secrets, the
    // launch after this one would be refused.
    EXPECT_NE(renewed.RefreshToken, first.RefreshToken);
    EXPECT_THAT(again.platform.Secrets.at("session"), HasSubstr(renewed.RefreshToken)) << "the new token is kept";
    OpenAccountPanel(again);
    EXPECT_TRUE(again.Shows("cloud-account/signed-in"));
    EXPECT_EQ(again.Text("cloud-account/signed-in/id"), "ada@example.org");
    EXPECT_TRUE(again.CanTap("cloud-account/cloud/cloud-save"));
    // Set by hand so that the check depends only on what a restarted game needs for its countdown:
    // a session and the account's cloud save, both carried over.
    again.mm.AutoCloud = true;
    again.mm.Cloud->CheckAutoCloudCondition();
    EXPECT_THAT(again.Text("cloud-account/cloud/next-save"), testing::StartsWith("Next save in"))
        << "no save by hand is waited for";

    // The spent tokens of the first session are looked for as well as the renewed ones, in both
    // games. Secrets isn't searched, because it is the one place where a session is kept.
    for (const TestGame* played : {&game, &again}) {
        for (const std::string& secret : {first.Token, first.RefreshToken, renewed.Token, renewed.RefreshToken}) {
            EXPECT_THAT(played->platform.LogLines, Not(Contains(HasSubstr(secret))));
            for (const auto& [name, content] : played->platform.Files) EXPECT_THAT(content, Not(HasSubstr(secret)));
        }
    }
}

// The kept session was ended on the server since (by a sign-out elsewhere with its token): the next launch is signed
// out, says so, and has the e-mail ready in the form.
TEST_F(SignInAgainstServer, ASignInEndedOnTheServerIsSignedOutAtTheNextLaunchAndSaysSo) {
    OpenAccountPanel(game);
    game.Tap("cloud-account/form/switch");
    Submit(game, "ada@example.org", "correct horse", "correct horse");
    for (int answered = 0; answered < 6; ++answered) game.AwaitServer();
    ASSERT_TRUE(game.mm.Auth->session) << game.Text("cloud-account/form/error");
    // Ends the session through the client and not by the panel's button, so the game isn't told:
    // its kept sign-in stays in the secrets, and the next launch tries to renew a session that the
    // server has already ended.
    ASSERT_TRUE(Outcome(game, game.mm.Auth->client->SignOut(*game.mm.Auth->session)));

    TestGame again = game.Restart();
    for (int answered = 0; answered < 4; ++answered) again.AwaitServer();
    again.PassStartUp();
    EXPECT_FALSE(again.mm.Auth->session);
    // Without this the same refused renewal would be tried again at every launch.
    EXPECT_FALSE(again.platform.Secrets.contains("session")) << "forgotten";
    OpenAccountPanel(again);
    EXPECT_TRUE(again.Shows("cloud-account/form"));
    EXPECT_THAT(again.Text("cloud-account/form/error"), testing::StartsWith("Your sign-in has ended on the server"));
    EXPECT_EQ(again.Find<TextField>("cloud-account/form/email").Text(), "ada@example.org");
}

// Sign out ends the session on the server too: its refresh token renews no more, and nothing is kept for the next
// launch.
TEST_F(SignInAgainstServer, SignOutEndsTheSessionHereAndOnTheServer) {
    OpenAccountPanel(game);
    game.Tap("cloud-account/form/switch");
    Submit(game, "ada@example.org", "correct horse", "correct horse");
    for (int answered = 0; answered < 6; ++answered) game.AwaitServer();
    ASSERT_TRUE(game.mm.Auth->session);
    // Copied before the tap, which clears the game's session at once; the copy is needed
    // afterwards to try the ended token.
    const ServerSession ending = *game.mm.Auth->session;

    game.Tap("cloud-account/signed-in/sign-out");
    // Checked before the server is waited for: the sign-out on this device doesn't depend on the
    // server's answer, which only decides the line shown later.
    EXPECT_FALSE(game.mm.Auth->session);
    EXPECT_FALSE(game.platform.Secrets.contains("session"));
    game.AwaitServer();
    game.Frame();
    EXPECT_TRUE(game.Shows("cloud-account/form"));
    EXPECT_FALSE(game.CanTap("cloud-account/cloud/cloud-save"));
    EXPECT_EQ(game.Text("cloud-account/form/error"), "Signed out, here and on the server.");
    EXPECT_EQ(game.Find<TextField>("cloud-account/form/email").Text(), "ada@example.org");

    // Tries the old refresh token directly, since the game itself no longer has one to send.
    const Result<ServerSession> renewed = Outcome(game, game.mm.Auth->client->Refresh(ending));
    EXPECT_FALSE(renewed) << "the server ended it";

    // With nothing in the secrets the next launch has no session to renew and stays signed out.
    TestGame again = game.Restart();
    for (int answered = 0; answered < 3; ++answered) again.AwaitServer();
    EXPECT_FALSE(again.mm.Auth->session);
}

// A kept sign-in that is there but can't be read back (a file the player may not open or a folder in its place, as the
// platform fails to read it, or a text that is no session) leaves the player signed out, and the account panel says so
// at every launch until the next sign-in, which is kept in its place. None kept at all says nothing.
TEST_F(SignInAgainstServer, AKeptSignInThatCantBeReadSaysSoAndTheNextSignInTakesItsPlace) {
    OpenAccountPanel(game);
    game.Tap("cloud-account/form/switch");
    Submit(game, "ada@example.org", "correct horse", "correct horse");
    for (int answered = 0; answered < 6; ++answered) game.AwaitServer();
    ASSERT_TRUE(game.mm.Auth->session);
    const std::string said =
        "Your saved sign-in couldn't be read, so you are signed out. Sign in again to use the cloud.";

    // Spoil damages the kept sign-in on the machine before a launch; Said is the warning expected
    // then, empty where none is.
    struct Case {
        const char* Name;
        std::function<void(FakePlatform&)> Spoil;
        std::string Said;
    };
    // The first four leave something under the name "session" that can't be used, even an empty
    // text, and are reported. The last removes the entry, which is the same as never having signed
    // in, and stays silent.
    const Case cases[] = {
        {"unreadable", [](FakePlatform& machine) { machine.UnreadableSecrets.insert("session"); }, said},
        {"garbage", [](FakePlatform& machine) { machine.Secrets["session"] = "\x13\x7f{not a session"; }, said},
        {"empty", [](FakePlatform& machine) { machine.Secrets["session"] = ""; }, said},
        {"a session's half", [](FakePlatform& machine) { machine.Secrets["session"] = R"({"token":"t"})"; }, said},
        {"missing", [](FakePlatform& machine) { machine.Secrets.erase("session"); }, ""},
    };
    // Each case starts from a working sign-in: the first from the one made above, the later ones
    // from the platform handed back at the end of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Spoil(game.platform);
        // No one signs in during the first launch, so the second has to give the same warning
        // again. Only the second goes on to sign in and put a good session in place.
        for (int launch = 0; launch < 2; ++launch) {
            TestGame again = game.Restart();
            for (int answered = 0; answered < 4; ++answered) again.AwaitServer();
            // Where the player looks as the game starts, whether or not they ever open the panel.
            EXPECT_EQ(again.Shows("save-failure"), !c.Said.empty()) << "launch " << launch;
            if (!c.Said.empty()) {
                EXPECT_EQ(again.Text("save-failure"), c.Said);
            }
            again.PassStartUp();
            EXPECT_FALSE(again.mm.Auth->session);
            OpenAccountPanel(again);
            EXPECT_TRUE(again.Shows("cloud-account/form"));
            // The panel repeats the warning in the form's error line, or leaves that line empty
            // where nothing was kept.
            EXPECT_EQ(again.Text("cloud-account/form/error"), c.Said) << "launch " << launch;
            if (launch == 0) continue;

            Submit(again, "ada@example.org", "correct horse");
            for (int answered = 0; answered < 6; ++answered) again.AwaitServer();
            ASSERT_TRUE(again.mm.Auth->session) << again.Text("cloud-account/form/error");
            // A sign-in that works clears the warning.
            EXPECT_EQ(again.Text("cloud-account/form/error"), "");
            // Keeping the new session also replaces an entry that couldn't be read; otherwise the
            // next launch would fail on it again.
            EXPECT_FALSE(again.platform.UnreadableSecrets.contains("session"));
            ASSERT_TRUE(again.platform.Secrets.contains("session"));
            EXPECT_THAT(again.platform.Secrets.at("session"), HasSubstr(again.mm.Auth->session->RefreshToken));

            // One more launch shows that what was written can be read back and renewed, beyond
            // merely containing the token.
            TestGame kept = again.Restart();
            for (int answered = 0; answered < 6; ++answered) kept.AwaitServer();
            kept.PassStartUp();
            EXPECT_TRUE(kept.mm.Auth->session) << "the new sign-in lasts";
            // The last launch has spent the refresh token it found and kept a new one, so its
            // platform, and not an earlier one, holds the sign-in that still works for the next
            // case.
            game.platform = kept.platform;
        }
    }
}

}  // namespace
}  // namespace orvak
