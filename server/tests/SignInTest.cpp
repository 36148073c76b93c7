#include "Fixture.h"

namespace orvak::server {
namespace {

using SignIn = OnBoth;

Response EmailSignIn(Served& served, const std::string& email, const std::string& password,
                     const std::string& peer = "127.0.0.1") {
    return served.Raw(wire::SignInEmail, json{{"email", email}, {"password", password}}.dump(), "", peer);
}

TEST_P(SignIn, ByEmailNeverCreatesAndAnswersAnUnknownEmailAsAWrongPassword) {
    Served served(GetParam());
    auto player = served.SignUp("Player@Example.org", "correct horse battery");
    Response right = EmailSignIn(served, "player@example.org", "correct horse battery");
    ASSERT_EQ(right.status, 200) << right.body;
    EXPECT_EQ(json::parse(right.body)["userId"], player.id) << "an e-mail is found in any letter case";

    Response wrong = EmailSignIn(served, "player@example.org", "correct horse battery!");
    Response unknown = EmailSignIn(served, "nobody@example.org", "correct horse battery");
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(unknown.status, wrong.status);
    EXPECT_EQ(unknown.body, wrong.body);
    EXPECT_TRUE(served.store.Accounts({}).empty());
    EXPECT_FALSE(served.store.AccountByEmail("nobody@example.org"));

    EXPECT_EQ(
        served
            .Raw(wire::CreateAccount,
                 json{{"email", "player@example.org"}, {"password", "another password"}, {"displayName", "P"}}.dump())
            .status,
        409);
}

// A database of the step before the known addresses had its accounts' own addresses among the attempts, as
// "address account": the upgrade keeps each, as of its latest use, and nothing of them stays among the attempts.
TEST_P(SignIn, AnUpgradeKeepsTheAddressesThatAccountsSignedInFrom) {
    const std::string place = FreshPlace(GetParam()), account(64, 'c');
    const std::int64_t now = 1'800'000'000'000'000;
    Store(OpenDatabase(GetParam(), place)).Db().Transaction([&](Connection& connection) {
        connection.Exec("DROP TABLE known_addresses");
        connection.Exec("DELETE FROM schema_migrations WHERE version = 9");  // the step that made them
        for (std::int64_t at : {now - 2'000'000, now - 1'000'000})
            connection.Exec("INSERT INTO attempts (kind, subject, at) VALUES ('own-address', $1, $2)",
                            {"127.0.0.9 " + account, at});
        connection.Exec("INSERT INTO attempts (kind, subject, at) VALUES ('failure-account', $1, $2)", {account, now});
    });
    Store store(OpenDatabase(GetParam(), place));
    EXPECT_TRUE(store.KnownAddress(account, "127.0.0.9", now));
    EXPECT_FALSE(store.KnownAddress(account, "127.0.0.1", now));
    EXPECT_FALSE(store.KnownAddress(std::string(64, 'd'), "127.0.0.9", now));
    Rows rows = store.Db().Read([](Connection& connection) {
        return connection.Exec(
            "SELECT k.at, (SELECT count(*) FROM attempts WHERE kind = 'own-address'), (SELECT "
            "count(*) FROM attempts) FROM known_addresses AS k");
    });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(*rows[0][0], std::to_string(now - 1'000'000));
    EXPECT_EQ(*rows[0][1], "0");
    EXPECT_EQ(*rows[0][2], "1") << "the other attempts stay";
}

TEST_P(SignIn, TakesPasswordsOfTenCharactersTo128Bytes) {
    Served served(GetParam());
    struct Case {
        std::string password;
        int status;
    };
    const Case cases[] = {
        {"123456789", 400},                  // nine characters
        {"1234567890", 200},                 //
        {"ééééééééé", 400},                  // nine characters, eighteen bytes
        {"éééééééééé", 200},                 // ten characters
        {std::string(128, 'x'), 200},        //
        {std::string(129, 'x'), 400},        //
        {std::string(64, '\0') + "x", 200},  // any bytes at all
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string email = "p" + std::to_string(n++) + "@example.org";
        Response response = served.Raw(wire::CreateAccount,
                                       json{{"email", email}, {"password", c.password}, {"displayName", "P"}}.dump());
        EXPECT_EQ(response.status, c.status) << c.password.size() << " bytes";
        if (c.status == 200) {
            EXPECT_EQ(EmailSignIn(served, email, c.password).status, 200);
        }
    }
}

// The 11th wrong password in 15 minutes is refused even when right, with failures counted in the database, so that
// two instances count together.
TEST_P(SignIn, TheEleventhAttemptIn15MinutesIsRefusedEvenWhenRightAcrossInstances) {
    std::string place = FreshPlace(GetParam());
    Served one(GetParam(), place), two(GetParam(), place);
    const std::string password = "a password nobody guesses";
    one.SignUp("player@example.org", password);
    std::int64_t start = NowMicros(), clock = start;
    one.api.now = two.api.now = [&] { return clock; };
    for (int i = 0; i < 10; ++i) {
        clock += 1000000;
        Served& instance = i % 2 ? two : one;
        EXPECT_EQ(EmailSignIn(instance, "player@example.org", "wrong " + std::to_string(i)).status, 401) << i;
    }
    Response refused = EmailSignIn(one, "player@example.org", password);
    EXPECT_EQ(refused.status, 429);
    // The first failure was at start + 1 s, so its window ends at start + 901 s: 891 s after the 11th attempt, at start
    // + 10 s.
    EXPECT_EQ(refused.retryAfter, 891);
    EXPECT_EQ(EmailSignIn(two, "player@example.org", password).status, 429);

    clock = start + 901 * 1000000LL;
    EXPECT_EQ(EmailSignIn(two, "player@example.org", password).status, 200) << "the first failure has gone";

    // The password is nowhere in the database: only its salted hash.
    EXPECT_EQ(one.Dump().find(password), std::string::npos);
    EXPECT_NE(one.Dump().find("$argon2id$v=19$m=19456,t=2,p=1$"), std::string::npos);
}

TEST_P(SignIn, CountsFailuresAndCreationsByAddress) {
    Config config = Served::TestConfig();
    config.limits.failuresPerAddress = 3;
    config.limits.creationsPerAddress = 2;
    config.proxies = {"10.0.0.1"};
    Served served(GetParam(), config);
    auto create = [&](const std::string& email, const std::string& peer, std::optional<std::string> forwarded = {}) {
        Request request{.path = std::string(wire::CreateAccount),
                        .body = json{{"email", email}, {"password", "long enough now"}, {"displayName", "P"}}.dump(),
                        .serverKey = served.config.serverKey,
                        .forwardedFor = forwarded,
                        .peer = peer};
        return served.api.Handle(request).status;
    };
    EXPECT_EQ(create("a@example.org", "192.0.2.1"), 200);
    EXPECT_EQ(create("b@example.org", "192.0.2.1"), 200);
    EXPECT_EQ(create("c@example.org", "192.0.2.1"), 429);
    // A proxy named in the configuration says whose request it passes on; anyone else's header counts for nothing.
    EXPECT_EQ(create("c@example.org", "192.0.2.2", "192.0.2.1"), 200);
    EXPECT_EQ(create("d@example.org", "10.0.0.1", "198.51.100.7, 192.0.2.1"), 429);
    EXPECT_EQ(create("d@example.org", "10.0.0.1", "192.0.2.1, 198.51.100.7"), 200);

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            EmailSignIn(served, "user" + std::to_string(i) + "@example.org", "not the password", "192.0.2.9").status,
            401);
    EXPECT_EQ(EmailSignIn(served, "a@example.org", "long enough now", "192.0.2.9").status, 429);
    EXPECT_EQ(EmailSignIn(served, "a@example.org", "long enough now", "192.0.2.8").status, 200);
}

// The bound on accounts made in all, 6 a minute here, as the store keeps it: each account made puts the time the bound
// is clear 10 s on, and an address that weighs w (the most of the accounts it made in the hour, of what it asked
// lately less one and of what its block asked) makes one while that time stays within 60 / (w + 1) s, the one it makes
// counted; or while the bound is clear, whatever it weighs.
TEST_P(SignIn, TheBoundOnAccountsMadeInAllLeavesAnAddressAShareByWhatItMadeAndAsked) {
    Served served(GetParam());
    const std::int64_t start = 1'800'000'000'000'000, second = 1'000'000;
    struct Case {
        std::int64_t at;  // s from the start
        std::string address;
        double asked;
        std::int64_t wait;  // s to try again; 0: made
        const char* why;
        double blockAsked = 0;
    };
    const Case cases[] = {
        {0, "a", 0, 0, "clear by 10 s of 60"},
        {0, "b", 3, 0, "20 of 20, as it weighs 2"},
        {0, "c", 3, 10, "not 30 of 20"},
        {0, "d", 1, 0, "30 of 60: an ask lately is anyone's"},
        {0, "e", 100, 30, "40 of 10: weighing 99, it has only what one takes"},
        {30, "e", 100, 0, "clear: room for one"},
        {30, "f", 0, 0, "20 of 60"},
        {30, "g", 0, 0, "30"},
        {30, "h", 0, 0, "40"},
        {30, "i", 0, 0, "50"},
        {30, "j", 0, 0, "60"},
        {30, "k", 0, 10, "70 of 60: at most 6 at once"},
        {31, "k", 0, 9, "69 of 60"},
        {40, "k", 0, 0, "60 of 60: one each 10 s"},
        {40, "a", 0, 40, "70 of 30, as it has made one"},
        {40, "n", 0, 40, "70 of 30: new, but of a block that has asked 256 times", 1},
    };
    const CreationLimits limits{.window = 3600 * second, .perAddress = 20, .allWindow = 60 * second, .inAll = 6};
    for (const Case& c : cases) {
        CreationLimits mine = limits;
        mine.asked = c.asked;
        mine.blockAsked = c.blockAsked;
        std::int64_t wait = served.store.RecordCreation(c.address, start + c.at * second, mine);
        EXPECT_EQ(wait, c.wait * second) << c.at << " s, " << c.address << ": " << c.why;
    }
    // An attempt whose hashing's place was taken gives its part of the bound back.
    served.store.WithdrawCreation("k", start + 40 * second, limits);
    EXPECT_EQ(served.store.RecordCreation("l", start + 40 * second, limits), 0);
    EXPECT_EQ(served.store.RecordCreation("m", start + 40 * second, limits), 10 * second);
}

TEST_P(SignIn, ARefreshRenewsBothTokensWhileTheAccountExists) {
    Served served(GetParam());
    auto player = served.SignUp("player@example.org");
    std::int64_t clock = NowMicros() + 2 * 3600 * 1000000LL;  // the session has expired, the refresh token not
    served.api.now = [&] { return clock; };
    EXPECT_EQ(served.Raw(wire::Users, json{{"ids", {player.id}}}.dump(), player.token).status, 401);

    json renewed = served.Call(wire::Refresh, {{"refreshToken", player.refreshToken}});
    EXPECT_EQ(renewed["userId"], player.id);
    json users = served.Call(wire::Users, {{"ids", {player.id, "no-such-id"}}}, renewed["token"]);
    ASSERT_EQ(users["users"].size(), 1u);
    EXPECT_EQ(users["users"][0]["displayName"], "player@example.org");

    EXPECT_EQ(served.Raw(wire::Refresh, json{{"refreshToken", player.token}}.dump()).status, 401)
        << "a session is no refresh token";
    std::string orphan = Sessions("test-signing-key").Sign({"no-such-id", TokenKind::Refresh, clock / 1000000 + 60});
    EXPECT_EQ(served.Raw(wire::Refresh, json{{"refreshToken", orphan}}.dump()).status, 401)
        << "an account that doesn't exist gets no session";
}

class FakeService : public ServiceVerifier {
public:
    std::optional<std::string> Verify(const std::string& code) override {
        if (code.rfind("good-", 0) != 0) return std::nullopt;
        return "player-" + code.substr(5);
    }
};

TEST_P(SignIn, ByGamesServiceChecksTheCodeMakesTheAccountOnceAndFindsItAgain) {
    std::string place = FreshPlace(GetParam());
    {
        Served without(GetParam(), place);
        EXPECT_EQ(without.Raw(wire::SignInService, json{{"code", "good-7"}, {"username", "Seven"}}.dump()).status, 403);
        EXPECT_EQ(without.Dump(), "") << "no account is made";
    }
    FakeService service;
    Served served(GetParam(), place, Served::TestConfig(), &service);
    json first = served.Call(wire::SignInService, {{"code", "good-7"}, {"username", "Seven"}});
    json again = served.Call(wire::SignInService, {{"code", "good-7"}, {"username", "Renamed"}});
    EXPECT_EQ(again["userId"], first["userId"]);
    EXPECT_EQ(again["displayName"], "Seven");
    EXPECT_NE(served.Call(wire::SignInService, {{"code", "good-8"}, {"username", "Eight"}})["userId"], first["userId"]);
    EXPECT_EQ(served.Raw(wire::SignInService, json{{"code", "forged"}, {"username", "Seven"}}.dump()).status, 401);

    // The account has its exclusion record from the start.
    json read = served.Call(wire::ReadObjects,
                            {{"objects", {{{"collection", "ban"}, {"key", "exclusion"}, {"owner", first["userId"]}}}}},
                            first["token"]);
    EXPECT_EQ(read["objects"][0]["value"], "{\"IsExcluded\":\"False\"}");
}

INSTANTIATE_TEST_SUITE_P(, SignIn, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
