/*
 * Checks the score board through the server's own calls, once on each storage backend, and checks
 * apart from them the arithmetic that sorts scores into buckets. Each board test starts its own
 * server, signs players up, writes scores with their tokens and reads ranks back through the list
 * around an owner. The steps of a test build on one another, since later ranks depend on the
 * records written and deleted before.
 */
#include "Fixture.h"

namespace orvak::server {
namespace {

using Board = OnBoth;

json Around(Served& served, const std::string& token, const std::string& owner) {
    return served.Call(wire::ListAround, {{"board", "cash"}, {"owner", owner}}, token);
}

// Without a limit, the first record listed is expected to be the owner's own, so its rank is read
// from there. Ranks and counts come as strings, scores as numbers.
std::string RankOf(Served& served, const std::string& token, const std::string& owner) {
    json around = Around(served, token, owner);
    return around["records"].empty() ? "none" : around["records"][0]["rank"].get<std::string>();
}

TEST_P(Board, RanksHighestFirstKeepsEachBestAndBreaksTiesByWhoCameFirst) {
    Served served(GetParam());
    auto a = served.SignUp("a@example.org"), b = served.SignUp("b@example.org"), c = served.SignUp("c@example.org");
    std::int64_t clock = NowMicros();
    // Every reading of the clock is a millisecond past the last, so A's and C's equal scores get
    // different times and the tie has one right order.
    served.api.now = [&] { return clock += 1000; };
    auto post = [&](const Served::Player& player, std::int64_t score) {
        return served.Call(wire::WriteRecord, {{"board", "cash"}, {"score", score}, {"metadata", R"({"Cash":"x"})"}},
                           player.token);
    };
    post(a, 27212);
    EXPECT_EQ(post(a, 27100)["score"], 27212) << "a lower score keeps the best";
    post(b, 26950);
    post(c, 27212);

    EXPECT_EQ(RankOf(served, a.token, a.id), "1");
    EXPECT_EQ(RankOf(served, a.token, c.id), "2") << "C reached 27,212 after A";
    EXPECT_EQ(RankOf(served, a.token, b.id), "3");
    json around = Around(served, b.token, b.id);
    EXPECT_EQ(around["count"], "3");
    EXPECT_EQ(around["records"][0]["score"], 26950);

    EXPECT_EQ(served.Call(wire::DeleteRecord, {{"board", "cash"}}, b.token)["deleted"], true);
    EXPECT_EQ(Around(served, a.token, a.id)["count"], "2");
    EXPECT_EQ(RankOf(served, b.token, b.id), "none") << "an owner without a record gets none";

    // A raise across a thousand moves the record to another kept count: A rises, C falls to 2 still.
    post(c, 31000);
    EXPECT_EQ(RankOf(served, a.token, c.id), "1");
    EXPECT_EQ(RankOf(served, a.token, a.id), "2");
    // The raise replaces C's record, so the count stays at 2.
    EXPECT_EQ(Around(served, a.token, a.id)["count"], "2");
}

TEST_P(Board, ListsTheNeighboursAroundAnOwnerInRankOrder) {
    Served served(GetParam());
    std::vector<Served::Player> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(served.SignUp("p" + std::to_string(i) + "@example.org"));
        // Scores 4000, 3000, 2000, 1000, -1000: five buckets, one a negative one.
        std::int64_t score = i < 4 ? 4000 - 1000 * i : -1000;
        served.Call(wire::WriteRecord, {{"board", "cash"}, {"score", score}}, players.back().token);
    }
    // The owner asked for is third, so a limit of 3 gives one neighbour on each side: ranks 2, 3
    // and 4.
    json around =
        served.Call(wire::ListAround, {{"board", "cash"}, {"owner", players[2].id}, {"limit", 3}}, players[0].token);
    ASSERT_EQ(around["records"].size(), 3u);
    EXPECT_EQ(around["records"][0]["rank"], "2");
    EXPECT_EQ(around["records"][0]["owner"], players[1].id);
    EXPECT_EQ(around["records"][1]["rank"], "3");
    EXPECT_EQ(around["records"][2]["rank"], "4");
    EXPECT_EQ(around["records"][2]["score"], 1000);
    EXPECT_EQ(RankOf(served, players[0].token, players[4].id), "5");
}

// Division in C++ rounds toward zero, which would put -1 in bucket 0 and -1001 in -1; rounding
// down gives -1 and -2, so that bucket 0 holds just 0 to 999.
TEST(BoardBuckets, AThousandAPieceRoundedDown) {
    for (auto [score, bucket] : {std::pair<std::int64_t, std::int64_t>{0, 0},
                                 {999, 0},
                                 {1000, 1},
                                 {27212, 27},
                                 {-1, -1},
                                 {-1000, -1},
                                 {-1001, -2}})
        EXPECT_EQ(Bucket(score), bucket) << score;
}

INSTANTIATE_TEST_SUITE_P(, Board, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace orvak::server
