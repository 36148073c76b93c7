// The limits and the refusals as an attacker meets them: many requests at once over the real socket, on each
// database, and texts and numbers that a database could not keep whole.
#include <atomic>
#include <cstdio>
#include <latch>
#include <limits>
#include <thread>

#include "Running.h"

namespace orvak::server {
namespace {

using OverHttp = OnBoth;
using namespace std::string_literals;

const json account = {{"email", "player@example.org"}, {"password", "the right password"}, {"displayName", "P"}};
const json right = {{"email", "player@example.org"}, {"password", "the right password"}};

// A newcomer's `i`th account, asked for from an address of its own that no test's flood uses.
std::pair<int, json> SignUpNewcomer(Running& server, int i) {
    json creation = {{"email", "newcomer" + std::to_string(i) + "@example.org"},
                     {"password", "the newcomer's own"},
                     {"displayName", "N"}};
    return server.Connect("127.16.0." + std::to_string(1 + i)).Post(wire::CreateAccount, creation);
}

// The statuses of `count` requests sent at the same moment, each on a connection of its own from `from`.
std::map<int, int> AtOnce(const Running& server, int count, const std::string& from,
                          const std::function<json(int)>& body, std::string_view path = wire::SignInEmail) {
    std::mutex mutex;
    std::map<int, int> statuses;
    std::latch ready(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            Client client = server.Connect(from);
            ready.arrive_and_wait();
            int status = client.Post(path, body(i)).first;
            std::lock_guard lock(mutex);
            ++statuses[status];
        });
    for (std::thread& thread : threads) thread.join();
    return statuses;
}

// Enough room to hash every attempt at once, so that only the limits under test refuse.
const json roomToHash = {{"limits", {{"hashing", 64}}}};

TEST_P(OverHttp, WrongPasswordsAtOnceStopAtTheAccountsLimitAndTheOwnerStillSignsInFromElsewhere) {
    Running server(GetParam(), roomToHash);
    ASSERT_NE(server.Port(), 0) << server.Log();
    ASSERT_EQ(server.Connect().Post(wire::CreateAccount, account).first, 200);
    auto statuses = AtOnce(server, 40, "127.0.0.5", [](int i) {
        return json{{"email", "player@example.org"}, {"password", "wrong guess " + std::to_string(i)}};
    });
    EXPECT_EQ(statuses[401], 10) << "no more tried than the limit";
    EXPECT_EQ(statuses[429], 30);
    // Limited, the address that failed is refused even the right password; one that hasn't failed signs in.
    EXPECT_EQ(server.Connect("127.0.0.5").Post(wire::SignInEmail, right).first, 429);
    EXPECT_EQ(server.Connect("127.0.0.6").Post(wire::SignInEmail, right).first, 200);
}

// Nobody else's failures count against the owner's own address: neither the owner's typo with another's tries, nor
// guesses from many addresses.
TEST_P(OverHttp, NoFailuresOfOthersLockTheOwnerOutOfItsOwnAddress) {
    Running server(GetParam(), {{"limits", {{"hashing", 64}, {"failuresPerAccountAnHour", 20}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string owner = "127.0.0.20";
    ASSERT_EQ(server.Connect(owner).Post(wire::CreateAccount, account).first, 200);
    auto guess = [](int i) {
        return json{{"email", "player@example.org"}, {"password", "wrong guess " + std::to_string(i)}};
    };
    // A typo of the owner's, then tries from another address at once, up to their own limit.
    EXPECT_EQ(server.Connect(owner).Post(wire::SignInEmail, guess(0)).first, 401);
    auto statuses = AtOnce(server, 16, "127.0.0.21", guess);
    EXPECT_EQ(statuses[401], 10);
    EXPECT_EQ(statuses[429], 6);
    EXPECT_EQ(server.Connect(owner).Post(wire::SignInEmail, right).first, 200);

    // One guess each from many addresses: 20 in the hour are checked, 11 of them already; the rest are refused before
    // their hash, but for the owner's address, made or signed in from.
    std::map<int, int> many;
    for (int i = 1; i <= 40; ++i)
        ++many[server.Connect("127.0.1." + std::to_string(i)).Post(wire::SignInEmail, guess(i)).first];
    EXPECT_EQ(many[401], 9);
    EXPECT_EQ(many[429], 31);
    EXPECT_EQ(server.Connect(owner).Post(wire::SignInEmail, right).first, 200);
    EXPECT_EQ(server.Connect("127.0.1.99").Post(wire::SignInEmail, right).first, 429)
        << "past that limit, an address that has never signed in to the account can't be told from a guesser's";
}

// Account creations from ever new addresses, as many as the server takes: the real player's sign-ins all get through,
// on hashing of their own.
TEST_P(OverHttp, AFloodOfAccountCreationsLeavesSignInsTheirShareOfHashing) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    ASSERT_EQ(server.Connect("127.0.0.30").Post(wire::CreateAccount, account).first, 200);
    std::atomic<bool> flooding = true;
    std::atomic<int> made = 0, busy = 0;
    std::vector<std::thread> flood;
    for (int t = 0; t < 32; ++t)
        flood.emplace_back([&, t] {
            for (int k = 0; flooding; ++k) {
                json creation = {{"email", "f" + std::to_string(t) + "-" + std::to_string(k) + "@example.org"},
                                 {"password", "a flood of them"},
                                 {"displayName", "F"}};
                int status = server.Connect("127.2." + std::to_string(t) + "." + std::to_string(k % 250 + 1))
                                 .Post(wire::CreateAccount, creation)
                                 .first;
                (status == 200 ? made : busy) += status == 200 || status == 429;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int signedIn = 0;
    const int tries = SlowerUnderCheck > 1 ? 5 : 20;  // a hash under the checkers takes seconds
    for (int i = 0; i < tries; ++i)
        signedIn += server.Connect("127.0.0.30").Post(wire::SignInEmail, right).first == 200;
    flooding = false;
    for (std::thread& thread : flood) thread.join();
    EXPECT_EQ(signedIn, tries);
    EXPECT_GT(busy, 0) << "the flood was more than the hashing takes";
    std::printf("a player's sign-ins under the flood: %d of %d; accounts made %d, refused as busy %d\n", signedIn,
                tries, made.load(), busy.load());
}

// Wrong passwords from 64 clients at once on ever new addresses, most for e-mails of nobody's and a quarter for the
// player's own, past what the hashing takes: the player at an address it signed in from before still signs in, its
// hashes going before theirs. Hashing two at a time, so that the flood is many times the hashing on any machine.
TEST_P(OverHttp, AFloodOfWrongPasswordsLeavesThePlayerAtAKnownAddressItsSignIns) {
    Running server(GetParam(), {{"limits", {{"hashing", 2}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string home = "127.0.0.60";
    ASSERT_EQ(server.Connect(home).Post(wire::CreateAccount, account).first, 200);
    std::atomic<bool> flooding = true;
    std::atomic<int> tried = 0, busy = 0;
    std::vector<std::thread> flood;
    for (int t = 0; t < 64; ++t)
        flood.emplace_back([&, t] {
            for (int k = 0; flooding; ++k) {
                std::string email = k % 4 == 0 ? "player@example.org" : "nobody" + std::to_string(k) + "@example.org";
                int status = server.Connect("127.5." + std::to_string(t) + "." + std::to_string(k % 250 + 1))
                                 .Post(wire::SignInEmail, {{"email", email}, {"password", "wrong guess"}})
                                 .first;
                tried += status == 401;
                busy += status == 429;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int signedIn = 0;
    const int tries = SlowerUnderCheck > 1 ? 5 : 20;
    for (int i = 0; i < tries; ++i) signedIn += server.Connect(home).Post(wire::SignInEmail, right).first == 200;
    flooding = false;
    for (std::thread& thread : flood) thread.join();
    EXPECT_GE(signedIn, tries - 1);
    EXPECT_GT(busy, tried) << "the flood was more than the hashing takes";
    std::printf("a player's sign-ins at home under the flood: %d of %d; wrong passwords checked %d, refused %d\n",
                signedIn, tries, tried.load(), busy.load());
}

// An attacker's own account makes its addresses the account's: its right passwords from 64 clients at once on two of
// them go first only 30 times an address in 15 minutes, and then queue with everyone else, while the player at home
// still goes first.
TEST_P(OverHttp, AnAttackersOwnAccountGoesFirstOnlySoOftenFromAnAddress) {
    Running server(GetParam(), {{"limits", {{"hashing", 2}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string home = "127.0.0.63", theirs[] = {"127.0.0.64", "127.0.0.65"};
    const json attacker = {{"email", "attacker@example.org"}, {"password", "their own password"}};
    ASSERT_EQ(server.Connect(home).Post(wire::CreateAccount, account).first, 200);
    json made = attacker;
    made["displayName"] = "A";
    ASSERT_EQ(server.Connect(theirs[0]).Post(wire::CreateAccount, made).first, 200);
    ASSERT_EQ(server.Connect(theirs[1]).Post(wire::SignInEmail, attacker).first, 200);
    std::atomic<bool> flooding = true;
    std::atomic<int> signedInThere = 0;
    std::vector<std::thread> flood;
    for (int t = 0; t < 64; ++t)
        flood.emplace_back([&, t] {
            while (flooding)
                signedInThere += server.Connect(theirs[t % 2]).Post(wire::SignInEmail, attacker).first == 200;
        });
    // Once the attacker's addresses have gone first all they may.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30 * SlowerUnderCheck);
    while (signedInThere < 60 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int signedIn = 0;
    const int tries = SlowerUnderCheck > 1 ? 5 : 20;
    for (int i = 0; i < tries; ++i) signedIn += server.Connect(home).Post(wire::SignInEmail, right).first == 200;
    flooding = false;
    for (std::thread& thread : flood) thread.join();
    EXPECT_GE(signedIn, tries - 1);
    std::printf("a player's sign-ins at home beside an attacker's own: %d of %d; the attacker's %d\n", signedIn, tries,
                signedInThere.load());
}

// Attackers sign into their own accounts from 200 addresses, each one of its account's own (13 accounts, each made
// from one address and signed into from 15 more), from 64 clients at once, hashing two at a time: what each address
// sends costs its own turns, so the player at home, asking less than any of them, still signs in. Their accounts are
// made at a bound on accounts that lets them be made at once, as the sign-ins are what is weighed here: at the default
// bound, 13 accounts asked for again and again from one block go one a second, and under the thread checker the
// sign-ins after them didn't all get in within the minute.
TEST_P(OverHttp, AttackersSigningIntoTheirOwnAccountsFromManyAddressesLeaveThePlayerItsSignIns) {
    Running server(GetParam(), {{"limits", {{"hashing", 2}, {"creationsAMinute", 100000}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string home = "127.0.0.66";
    ASSERT_EQ(server.Connect(home).Post(wire::CreateAccount, account).first, 200);
    auto from = [](int a) { return "127.4.0." + std::to_string(a + 1); };
    auto theirs = [](int a) {
        return json{{"email", "attacker" + std::to_string(a / 16) + "@example.org"},
                    {"password", "their own password"}};
    };
    // Each account made first, then signed into from its other addresses; each again while the hashing is busy.
    std::atomic<int> made = 0;
    // 200 hashes, two at a time: under the thread checker, on five cores beside twice their load, a minute made 194.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60 * SlowerUnderCheck);
    for (bool creating : {true, false}) {
        std::vector<std::thread> making;
        for (int first = 0; first < 200; first += 16)
            making.emplace_back([&, first] {
                for (int a = creating ? first : first + 1; a < std::min(creating ? first + 1 : first + 16, 200); ++a) {
                    json body = theirs(a);
                    if (creating) body["displayName"] = "A";
                    int status = 429;
                    while (status == 429 && std::chrono::steady_clock::now() < deadline)
                        if ((status = server.Connect(from(a))
                                          .Post(creating ? wire::CreateAccount : wire::SignInEmail, body)
                                          .first)
                            == 429)
                            std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    made += status == 200;
                }
            });
        for (std::thread& thread : making) thread.join();
    }
    ASSERT_EQ(made, 200);
    std::atomic<bool> flooding = true;
    std::atomic<int> signedInThere = 0, busy = 0;
    std::vector<std::thread> flood;
    for (int t = 0; t < 64; ++t)
        flood.emplace_back([&, t] {
            for (int k = t; flooding; k += 64) {
                int status = server.Connect(from(k % 200)).Post(wire::SignInEmail, theirs(k % 200)).first;
                signedInThere += status == 200;
                busy += status == 429;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int signedIn = 0;
    const int tries = SlowerUnderCheck > 1 ? 5 : 20;
    for (int i = 0; i < tries; ++i) {
        signedIn += server.Connect(home).Post(wire::SignInEmail, right).first == 200;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    flooding = false;
    for (std::thread& thread : flood) thread.join();
    EXPECT_GE(signedIn, tries - 1);
    EXPECT_GT(busy, signedInThere) << "the flood was more than the hashing takes";
    std::printf(
        "a player's sign-ins at home beside attackers' own from 200 addresses: %d of %d; theirs %d, refused %d\n",
        signedIn, tries, signedInThere.load(), busy.load());
}

// Accounts made in all are bounded (`creationsAMinute`), and an address that has made some has less of the bound: a
// few addresses asking again and again fill only its bottom, and a new player's first account still finds room. Each
// address is of a network and a block of its own, so that only its own asks weigh on it.
TEST_P(OverHttp, AccountsMadeInAllAreBoundedAndANewPlayerStillFindsRoom) {
    Running server(GetParam(), {{"limits", {{"creationsAMinute", 6}, {"hashing", 64}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    int n = 0;
    auto create = [&](const std::string& from) {
        json body = {{"email", "new" + std::to_string(n++) + "@example.org"},
                     {"password", "the right password"},
                     {"displayName", "N"}};
        Client client = server.Connect(from);
        auto result = client.http.Post(std::string(wire::CreateAccount), {{std::string(wire::KeyHeader), server.key}},
                                       body.dump(), "application/json");
        return std::pair{result ? result->status : 0, result ? result->get_header_value("Retry-After") : ""};
    };
    // Each account made puts the bound's clearing 10 s on; an address that has made m, or asked m + 1 times lately,
    // makes another while the bound clears within 60 / (m + 1) s, the next one counted.
    struct Case {
        std::string from;
        int asks, made;
    };
    const Case cases[] = {
        {"127.4.0.1", 10, 2},  // clear by 10 s of 60, then 20 of 30; not 30 of 20, nor with the asks after
        {"127.5.0.1", 10, 1},  // 30 of 60; not 40 of 30
        {"127.6.0.1", 10, 1},  // 40 of 60
        {"127.7.0.1", 1, 1},   // a new player's first: 50 of 60
        {"127.8.0.1", 1, 1},   // 60 of 60
        {"127.9.0.1", 1, 0},   // the bound in all is full: 70 of 60, to try again in 10 s
    };
    for (const Case& c : cases) {
        int made = 0;
        for (int i = 0; i < c.asks; ++i) {
            auto [status, retryAfter] = create(c.from);
            made += status == 200;
            if (status != 200) {
                EXPECT_EQ(status, 429) << c.from;
                EXPECT_GE(std::atoi(retryAfter.c_str()), 1) << c.from;
                EXPECT_LE(std::atoi(retryAfter.c_str()), 60) << c.from;
            }
        }
        EXPECT_EQ(made, c.made) << c.from;
    }
    EXPECT_EQ(server.Query("SELECT count(*) FROM accounts").at(0)[0].value_or(""), "6");
}

// Accounts asked for from 2,000 addresses (127.3.0.1 to 127.3.7.250) by 32 threads, each try from the next address, so
// that the flood asks from one network of 250 addresses after another; and a newcomer trying every 1.25 s, each time
// from an address the server hasn't seen. Twice: the flood as fast as the server answers, the newcomer beginning once
// it has taken hold; and the flood at some 100 asks a second, as a busy server answers it, the newcomer beginning with
// it, a second after its start, so that it meets the flood's first pass over its networks, each of which the server
// sees for the first time.
// The flood makes the bound's most at once, 60 (fewer, as its block weighs), and then, every address of it weighing by
// its network's and its block's asks, none but while the bound is clear; the newcomer signs up each time. (Before, a
// network's first sixteen asks weighed nothing, and each had the whole minute's share: the paced flood's first pass
// kept the bound full, made 78 accounts and left the newcomer 13 and 14 of 16. The build before that gave the flood's
// first accounts the bound for a whole minute, and the newcomer got in 0 of 16 times.)
TEST_P(OverHttp, ANewcomerSignsUpBesideAFloodOfCreationsFromTwoThousandAddresses) {
    for (const bool paced : {false, true}) {
        Running server(GetParam());
        ASSERT_NE(server.Port(), 0) << server.Log();
        const auto began = std::chrono::steady_clock::now();
        std::atomic<bool> flooding = true;
        std::atomic<int> asked = 0;
        std::vector<std::thread> flood;
        for (int t = 0; t < 32; ++t)
            flood.emplace_back([&, t] {
                for (int k = t; flooding; k += 32) {
                    const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(320);
                    const int a = k % 2000;
                    json creation = {{"email", "flood" + std::to_string(k) + "@example.org"},
                                     {"password", "a flood of them"},
                                     {"displayName", "F"}};
                    server.Connect("127.3." + std::to_string(a / 250) + "." + std::to_string(1 + a % 250))
                        .Post(wire::CreateAccount, creation);
                    ++asked;
                    if (paced) std::this_thread::sleep_until(next);
                }
            });
        // Fast, the flood takes hold: its networks have asked hundreds of times each. Paced, it has begun: its very
        // first asks, from a block and a network that the server has never seen, can't be told from a newcomer's.
        for (auto deadline = began + std::chrono::seconds(60);
             !paced && asked < 2000 && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (paced) std::this_thread::sleep_for(std::chrono::seconds(1));
        const int tries = SlowerUnderCheck > 1 ? 5 : 16;  // a hash under the checkers takes seconds
        int signedUp = 0;
        std::string missed;
        const auto first = std::chrono::steady_clock::now();
        for (int i = 0; i < tries; ++i) {
            std::this_thread::sleep_until(first + i * std::chrono::milliseconds(1250));
            auto [status, body] = SignUpNewcomer(server, i);
            signedUp += status == 200;
            if (status != 200) missed += " (" + std::to_string(i) + ") " + std::to_string(status) + " " + body.dump();
        }
        flooding = false;
        for (std::thread& thread : flood) thread.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        const int accounts = std::stoi(server.Query("SELECT count(*) FROM accounts").at(0)[0].value_or("0"));
        EXPECT_GE(signedUp, tries - 1) << (paced ? "paced" : "fast") << ", missed:" << missed;
        // 60 at once, then one a second.
        EXPECT_LE(accounts, 60 + static_cast<int>(seconds) + 1);
        std::printf("a newcomer's sign-ups beside the %s flood: %d of %d%s%s; %d accounts made in %.1f s of %d asked\n",
                    paced ? "paced" : "fast", signedUp, tries, missed.empty() ? "" : ", refused:", missed.c_str(),
                    accounts, seconds, asked.load());
    }
}

// Attackers sign into 200 accounts of their own, each from the one address it was made from (127.4.1.1 to .200), each
// address once a second, less often than the player, who signs in every half second, so that no count by address or
// by account tells them from it; 200 a second, past what the hashing takes two at a time. The player at home still
// signs in, as the attackers' addresses, of one network, weigh together; and a newcomer signs up beside them, as new
// accounts get a hash of their own while any waits. (The build before let the player sign in 4 to 9 times of 20, and
// the newcomer 0 of 10.)
TEST_P(OverHttp, TwoHundredAccountsSigningInFromTheirOwnAddressesLeaveThePlayerItsSignInsAndANewcomerItsAccount) {
    Running server(GetParam(), {{"limits", {{"hashing", 64}, {"creationsAMinute", 100000}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    const std::string home = "127.0.0.67";
    ASSERT_EQ(server.Connect(home).Post(wire::CreateAccount, account).first, 200);
    auto from = [](int a) { return "127.4.1." + std::to_string(a + 1); };
    auto theirs = [](int a) {
        return json{{"email", "attacker" + std::to_string(a) + "@example.org"}, {"password", "their own password"}};
    };
    std::atomic<int> made = 0;
    std::vector<std::thread> making;
    for (int t = 0; t < 8; ++t)
        making.emplace_back([&, t] {
            for (int a = t; a < 200; a += 8) {
                json body = theirs(a);
                body["displayName"] = "A";
                made += server.Connect(from(a)).Post(wire::CreateAccount, body).first == 200;
            }
        });
    for (std::thread& thread : making) thread.join();
    ASSERT_EQ(made, 200);
    server.Restart({{"limits", {{"hashing", 2}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    std::atomic<bool> flooding = true;
    std::atomic<int> signedInThere = 0, busy = 0;
    std::vector<std::thread> flood;
    for (int a = 0; a < 200; ++a)
        flood.emplace_back([&, a] {
            for (auto next = std::chrono::steady_clock::now(); flooding; next += std::chrono::seconds(1)) {
                std::this_thread::sleep_until(next);
                int status = server.Connect(from(a)).Post(wire::SignInEmail, theirs(a)).first;
                signedInThere += status == 200;
                busy += status == 429;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int signedIn = 0, signedUp = 0;
    const int tries = SlowerUnderCheck > 1 ? 6 : 20;
    const auto first = std::chrono::steady_clock::now();
    for (int i = 0; i < tries; ++i) {
        std::this_thread::sleep_until(first + i * std::chrono::milliseconds(500));
        signedIn += server.Connect(home).Post(wire::SignInEmail, right).first == 200;
        if (i % 2) continue;
        signedUp += SignUpNewcomer(server, i).first == 200;
    }
    flooding = false;
    for (std::thread& thread : flood) thread.join();
    EXPECT_GE(signedIn, tries - 1);
    EXPECT_GE(signedUp, tries / 2 - 1);
    EXPECT_GT(busy, signedInThere) << "the flood was more than the hashing takes";
    std::printf(
        "beside 200 accounts signing in from their own addresses, a player's sign-ins at home: %d of %d, a newcomer's "
        "sign-ups %d of %d; theirs %d, refused %d\n",
        signedIn, tries, signedUp, tries / 2, signedInThere.load(), busy.load());
}

// An address becomes the account's own by the right password alone, and the account keeps its latest 16.
TEST_P(OverHttp, OnlyTheRightPasswordMakesAnAddressTheAccountsOwnAndItKeepsItsLatest16) {
    Running server(GetParam(), roomToHash);
    ASSERT_NE(server.Port(), 0) << server.Log();
    ASSERT_EQ(server.Connect("127.0.0.61").Post(wire::CreateAccount, account).first, 200);
    const json wrong = {{"email", "player@example.org"}, {"password", "a wrong guess"}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(server.Connect("127.0.0.62").Post(wire::SignInEmail, wrong).first, 401);
    auto known = [&] {
        std::vector<std::string> addresses;
        for (const Row& row : server.Query("SELECT address FROM known_addresses ORDER BY at"))
            addresses.push_back(*row[0]);
        return addresses;
    };
    EXPECT_EQ(known(), std::vector<std::string>{"127.0.0.61"});
    std::vector<std::string> latest;
    for (int i = 1; i <= 20; ++i) {
        std::string address = "127.0.3." + std::to_string(i);
        ASSERT_EQ(server.Connect(address).Post(wire::SignInEmail, right).first, 200);
        if (i > 4) latest.push_back(address);
    }
    EXPECT_EQ(known(), latest);
}

TEST_P(OverHttp, WrongPasswordsAtOnceFromOneAddressStopAtItsLimit) {
    Running server(GetParam(), roomToHash);
    ASSERT_NE(server.Port(), 0) << server.Log();
    auto statuses = AtOnce(server, 64, "127.0.0.7", [](int i) {
        return json{{"email", "nobody" + std::to_string(i) + "@example.org"}, {"password", "wrong guess"}};
    });
    EXPECT_EQ(statuses[401], 50);
    EXPECT_EQ(statuses[429], 14);
}

TEST_P(OverHttp, AccountCreationCountsTowardItsAddressWhateverItsAnswer) {
    Running server(GetParam(), {{"limits", {{"creationsPerAddress", 5}, {"hashing", 64}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    ASSERT_EQ(server.Connect("127.0.0.8").Post(wire::CreateAccount, account).first, 200);
    // A taken e-mail answers 409, and counts: four more, then the limit, for any e-mail.
    auto statuses = AtOnce(
        server, 12, "127.0.0.8", [](int) { return account; }, wire::CreateAccount);
    EXPECT_EQ(statuses[409], 4);
    EXPECT_EQ(statuses[429], 8);
    json other = {{"email", "other@example.org"}, {"password", "the right password"}, {"displayName", "O"}};
    EXPECT_EQ(server.Connect("127.0.0.8").Post(wire::CreateAccount, other).first, 429);
    EXPECT_EQ(server.Connect("127.0.0.9").Post(wire::CreateAccount, other).first, 200);
}

// Behind proxies, X-Forwarded-For names the client from the right: the nearest address that isn't one of ours, all its
// lines taken together in order. What a client writes to the left of that, in a line of its own or not, counts for
// nothing: with one failure allowed an address, each case's wrong password is counted against the client named here.
TEST_P(OverHttp, BehindProxiesTheClientIsTheNearestAddressThatIsntOneOfThem) {
    Running server(GetParam(),
                   {{"proxies", {"127.0.0.1", "10.0.0.2"}}, {"limits", {{"failuresPerAddress", 1}, {"hashing", 64}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    struct Case {
        std::vector<std::string> lines;
        std::string client, from = "127.0.0.1";
    };
    const Case cases[] = {
        {{"203.0.113.1", "192.0.2.1"}, "192.0.2.1"},              // the client's own line before the proxy's
        {{"203.0.113.2, 192.0.2.2"}, "192.0.2.2"},                //
        {{"192.0.2.3, 10.0.0.2"}, "192.0.2.3"},                   // through two proxies of ours
        {{"203.0.113.4", "192.0.2.4 ,\t10.0.0.2"}, "192.0.2.4"},  //
        {{"192.0.2.5"}, "127.0.0.3", "127.0.0.3"},                // from a peer that isn't a proxy
    };
    int n = 0;
    auto wrongPassword = [&](const std::string& from, const std::vector<std::string>& lines) {
        Client client = server.Connect(from);
        httplib::Headers headers = {{std::string(wire::KeyHeader), server.key}};
        for (const std::string& line : lines) headers.emplace("X-Forwarded-For", line);
        json body = {{"email", "nobody" + std::to_string(n++) + "@example.org"}, {"password", "wrong guess"}};
        auto result = client.http.Post(std::string(wire::SignInEmail), headers, body.dump(), "application/json");
        return result ? result->status : 0;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrongPassword(c.from, c.lines), 401) << c.client;
        bool direct = c.from != "127.0.0.1";
        EXPECT_EQ(wrongPassword(c.from, direct ? std::vector<std::string>{} : std::vector{c.client}), 429)
            << "the first failure was counted against " << c.client;
    }
}

// An IPv6 client counts by its /64 (`ipv6PrefixBits`), whichever address of it a request comes from: behind a proxy
// that names them, clients of one /64 share one address's failures, and of the next /64 have their own.
TEST_P(OverHttp, IpV6ClientsOfOneNetworkShareTheirLimits) {
    for (int bits : {64, 128}) {
        Running server(GetParam(),
                       {{"proxies", {"127.0.0.1"}},
                        {"limits", {{"failuresPerAddress", 1}, {"hashing", 64}, {"ipv6PrefixBits", bits}}}});
        ASSERT_NE(server.Port(), 0) << server.Log();
        int n = 0;
        auto wrongPassword = [&](const std::string& client) {
            Client connection = server.Connect("127.0.0.1");
            json body = {{"email", "nobody" + std::to_string(n++) + "@example.org"}, {"password", "wrong guess"}};
            auto result =
                connection.http.Post(std::string(wire::SignInEmail),
                                     {{std::string(wire::KeyHeader), server.key}, {"X-Forwarded-For", client}},
                                     body.dump(), "application/json");
            return result ? result->status : 0;
        };
        EXPECT_EQ(wrongPassword("2001:db8:1:2::1"), 401);
        for (const char* sameNetwork : {"2001:db8:1:2::2", "2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2:a::9"})
            EXPECT_EQ(wrongPassword(sameNetwork), bits == 64 ? 429 : 401) << sameNetwork << " /" << bits;
        EXPECT_EQ(wrongPassword("2001:db8:1:3::1"), 401) << "another /64 is another client";
        EXPECT_EQ(wrongPassword("192.0.2.1"), 401);
    }
}

TEST(OverHttpHashing, PastItsBoundAHashIsRefusedAtOnceWithRetryAfter) {
    Running server(Backend::Sqlite, {{"limits", {{"hashing", 1}}}});
    ASSERT_NE(server.Port(), 0) << server.Log();
    std::mutex mutex;
    int busy = 0, wrong = 0;
    std::latch ready(16);
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i)
        threads.emplace_back([&, i] {
            Client client = server.Connect();
            ready.arrive_and_wait();
            auto result = client.Send(
                wire::SignInEmail,
                json{{"email", "p" + std::to_string(i) + "@example.org"}, {"password", "wrong guess"}}.dump());
            std::lock_guard lock(mutex);
            if (result && result->status == 429 && result->get_header_value("Retry-After") == "1") ++busy;
            if (result && result->status == 401) ++wrong;
        });
    for (std::thread& thread : threads) thread.join();
    // One hashes and one waits at a time: the others are refused rather than queued behind them.
    EXPECT_GE(busy, 1);
    EXPECT_GE(wrong, 2);
    EXPECT_EQ(busy + wrong, 16);
}

TEST_P(OverHttp, ATextWithANulOrAControlCharacterIsRefusedAndNothingOfItIsKept) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    auto [made, player] = client.Post(wire::CreateAccount, account);
    ASSERT_EQ(made, 200);
    const std::string token = player["token"], id = player["userId"];
    auto object = [](const std::string& value) {
        return json{{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"value", value}}}}};
    };
    auto stored = [&] {
        auto [status, read] = client.Post(
            wire::ReadObjects, {{"objects", {{{"collection", "saves"}, {"key", "save_now"}, {"owner", id}}}}}, token);
        return read["objects"].empty() ? std::string("(none)") : read["objects"][0]["value"].get<std::string>();
    };
    const std::string save = std::string(10009, 'a') + '\0' + std::string(10002, 'b');
    struct Case {
        std::string_view path;
        json body;
    };
    const Case refused[] = {
        {wire::WriteObjects, object(save)},
        {wire::WriteObjects, object("{\"bell\":\"\x07\"}")},
        {wire::CreateAccount, {{"email", "a\0b@example.org"s}, {"password", "long enough now"}, {"displayName", "P"}}},
        {wire::CreateAccount, {{"email", "c@example.org"}, {"password", "long enough now"}, {"displayName", "P\x1b"}}},
        {wire::WriteRecord, {{"board", "cash"}, {"score", 1}, {"metadata", "{\"x\":\"\0\"}"s}}},
        {wire::ListAround, {{"board", "cash"}, {"owner", id + '\0'}}},
    };
    for (const Case& c : refused) EXPECT_EQ(client.Post(c.path, c.body, token).first, 400) << c.body.dump();
    EXPECT_EQ(stored(), "(none)");
    EXPECT_TRUE(client.Post(wire::ListAround, {{"board", "cash"}, {"owner", id}}, token).second["records"].empty());

    // A value's JSON keeps its line breaks and tabs, and a long one comes back whole.
    EXPECT_EQ(client.Post(wire::WriteObjects, object("{\n\t\"a\": 1\r\n}"), token).first, 200);
    EXPECT_EQ(stored(), "{\n\t\"a\": 1\r\n}");
    const std::string whole = std::string(10009, 'a') + std::string(10003, 'b');
    EXPECT_EQ(client.Post(wire::WriteObjects, object(whole), token).first, 200);
    EXPECT_EQ(stored(), whole);
}

TEST_P(OverHttp, ScoresOutsideTheSigned64BitRangeAreRefusedAndRanksAreRightAtBothEnds) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    std::vector<std::pair<std::string, std::string>> players;  // token, id
    for (int i = 0; i < 4; ++i) {
        json made = account;
        made["email"] = "p" + std::to_string(i) + "@example.org";
        auto [status, answer] = client.Post(wire::CreateAccount, made);
        ASSERT_EQ(status, 200);
        players.emplace_back(answer["token"], answer["userId"]);
    }
    const std::string& token = players[0].first;
    for (const char* score : {"9223372036854775808", "18446744073709551615", "-9223372036854775809", "1e19"}) {
        auto result = client.Send(wire::WriteRecord, std::string(R"({"board":"cash","score":)") + score + "}", token);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << score;
    }
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max(),
                           least = std::numeric_limits<std::int64_t>::min();
    const std::int64_t scores[] = {most, most - 1, least + 1, least};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(client.Post(wire::WriteRecord, {{"board", "cash"}, {"score", scores[i]}}, players[i].first).first,
                  200);
    for (int i = 0; i < 4; ++i) {
        auto [status, around] =
            client.Post(wire::ListAround, {{"board", "cash"}, {"owner", players[i].second}, {"limit", 1}}, token);
        ASSERT_EQ(status, 200);
        EXPECT_EQ(around["count"], "4");
        EXPECT_EQ(around["records"][0]["rank"], std::to_string(i + 1)) << scores[i];
        EXPECT_EQ(around["records"][0]["score"], scores[i]);
    }
}

TEST_P(OverHttp, AnEMailLongerThanAnyIsRefusedBeforeItIsLookedUpOrKept) {
    Running server(GetParam());
    ASSERT_NE(server.Port(), 0) << server.Log();
    Client client = server.Connect();
    const std::string longest = std::string(254 - 12, 'e') + "@example.org";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(client
                      .Post(wire::SignInEmail,
                            {{"email", std::string(1 << 20, 'x') + "@example.org"}, {"password", "wrong guess"}})
                      .first,
                  400);
        EXPECT_EQ(client.Post(wire::SignInEmail, {{"email", "x" + longest}, {"password", "wrong guess"}}).first, 400);
    }
    EXPECT_EQ(client.Post(wire::SignInEmail, {{"email", longest}, {"password", "wrong guess"}}).first, 401);
    // The one failure that was counted keeps neither e-mail: by a digest, three rows, each short.
    Rows attempts = server.Query("SELECT count(*), max(length(subject)) FROM attempts");
    EXPECT_EQ(*attempts[0][0], "3");
    EXPECT_LE(std::stoi(*attempts[0][1]), 80);
}

INSTANTIATE_TEST_SUITE_P(, OverHttp, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
