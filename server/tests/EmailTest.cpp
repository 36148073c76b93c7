// An e-mail with a character nobody sees (a blank, a line break, a control or format character, before, after or
// inside it) makes no account, so that two e-mails that look alike can't be two accounts; an account that holds such
// an e-mail already signs in with it as before.
#include "Running.h"

namespace orvak::server {
namespace {

using UnseenInEmail = OnBoth;

json NewAccount(const std::string& email) {
    return {{"email", email}, {"password", "long enough now"}, {"displayName", "P"}};
}

TEST_P(UnseenInEmail, AnEmailWithAnUnseenCharacterMakesNoAccount) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    ASSERT_EQ(client.Post(wire::CreateAccount, NewAccount("lead@e.co")).first, 200);
    // Each at the start, at the end and inside: the blanks of every kind, line and paragraph separators, controls
    // (C0 ones, which the JSON reading refuses first, and C1 ones) and format characters.
    const char* unseen[] = {" ",
                            "\t",
                            "\r\n",
                            "\x7f",
                            "\xC2\x85",           // next line
                            "\xC2\xA0",           // no-break space
                            "\xC2\xAD",           // soft hyphen
                            "\xE1\x9A\x80",       // ogham space mark
                            "\xE1\xA0\x8E",       // Mongolian vowel separator
                            "\xE2\x80\x83",       // em space
                            "\xE2\x80\x8B",       // zero width space
                            "\xE2\x80\x8E",       // left-to-right mark
                            "\xE2\x80\xA8",       // line separator
                            "\xE2\x80\xA9",       // paragraph separator
                            "\xE2\x81\xA0",       // word joiner
                            "\xE3\x80\x80",       // ideographic space
                            "\xEF\xBB\xBF",       // zero width no-break space
                            "\xF3\xA0\x80\x81"};  // language tag
    std::size_t accounts = server.Query("SELECT id FROM accounts").size();
    for (const char* c : unseen)
        for (const std::string& email :
             {std::string(c) + "lead@e.co", "lead@e.co" + std::string(c), "le" + std::string(c) + "ad@e.co",
              std::string(c) + "new@e.co", "new@e.co" + std::string(c), "new" + std::string(c) + "@e.co"}) {
            auto [status, said] = client.Post(wire::CreateAccount, NewAccount(email));
            EXPECT_EQ(status, 400) << testing::PrintToString(email) << ": " << said;
        }
    EXPECT_EQ(server.Query("SELECT id FROM accounts").size(), accounts) << "no account was made";
    // Seen characters of other scripts are e-mails as before.
    EXPECT_EQ(client.Post(wire::CreateAccount, NewAccount("\xC3\xA9l\xC3\xA8ve@\xE4\xBE\x8B.co")).first, 200);
    auto [status, said] = client.Post(wire::CreateAccount, NewAccount(" lead@e.co"));
    EXPECT_NE(said.get<std::string>().find("blanks"), std::string::npos) << said;
}

TEST_P(UnseenInEmail, AnAccountThatHoldsSuchAnEmailAlreadySignsInAsBefore) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    ASSERT_EQ(client.Post(wire::CreateAccount, NewAccount("old@e.co")).first, 200);
    // As an older server kept it.
    OpenDatabase(server.backend, server.place)->Transaction([](Connection& connection) {
        connection.Exec("UPDATE accounts SET email = ' old@e.co' WHERE email = 'old@e.co'");
    });
    const json right = {{"email", " old@e.co"}, {"password", "long enough now"}};
    EXPECT_EQ(client.Post(wire::SignInEmail, right).first, 200);
    EXPECT_EQ(client.Post(wire::SignInEmail, {{"email", " OLD@e.co"}, {"password", "long enough now"}}).first, 200)
        << "in any letter case, as before";
    EXPECT_EQ(client.Post(wire::SignInEmail, {{"email", "old@e.co"}, {"password", "long enough now"}}).first, 401)
        << "the e-mail compares as it did: whole";
    EXPECT_EQ(client.Post(wire::SignInEmail, {{"email", " old@e.co"}, {"password", "a wrong one"}}).first, 401);
}

INSTANTIATE_TEST_SUITE_P(, UnseenInEmail, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
