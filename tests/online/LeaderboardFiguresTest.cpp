/*
 * Feeds tables of hand-worked cases to the conversions between the game's values and the texts and
 * numbers that the board and the administrator's calls carry. The conversions are called without a
 * game, a platform or a server, so the tests share no state and can run in any order. A refused
 * input comes back as a Result that tests false.
 */
#include <gmock/gmock.h>

#include "online/Bans.h"
#include "online/GlobalVariable.h"
#include "online/Leaderboards.h"

// The Cash board's figures, worked by hand: the score, the record's words, the percentile and the version number.

namespace orvak {
namespace {

TEST(LeaderboardFigures, TheScoreIsTheExponentInThousandsAndTheMantissaRoundedHalfToEven) {
    // Score is 1000 times the exponent plus 100 times the mantissa, rounded: 2.125e27 gives 27,000
    // + 212. The ties end in eighths, which a double holds exactly, so they test the rounding rule
    // itself and not an error in the last digit.
    const struct {
        BD Cash;
        std::int64_t Score;
    } cases[] = {
        {BD(2.125, 27), 27'212},   // 212.5 goes down to the even 212
        {BD(2.375, 27), 27'238},   // 237.5 goes up to the even 238
        {BD(1.2345, 15), 15'123},  // 123.45
        {BD(9.9996, 15), 16'000},  // 999.96 rounds to a whole thousand
        {BD(1.125, 0), 112},      {BD(1.375, 4000), 4'000'138}, {BD(), 0},
    };
    for (const auto& [cash, score] : cases) EXPECT_EQ(Leaderboards::Score(cash), score) << cash.m << "e" << cash.e;
}

TEST(LeaderboardFigures, TheRecordsWordsAreTheShortCashUpTo1e36AndTheNumbersOwnTextAbove) {
    EXPECT_EQ(Leaderboards::getMetaData(BD(5, 40)), R"({"Cash":"5.00e40"})");
    EXPECT_EQ(Leaderboards::getMetaData(BD(2.5, 15)), R"({"Cash":"2.50qa"})");
    EXPECT_EQ(Leaderboards::getMetaData(BD(1.5, 3)), R"({"Cash":"1.50k"})");
}

TEST(LeaderboardFigures, ThePercentileKeepsTwoDecimalsUnderTenOneUnderAHundredAndNoneAtIt) {
    // The percentile is 100 times the rank over the count: 3 of 40 is 7.5, under ten, so "7.50";
    // 37 of 40 is 92.5, with one decimal.
    const struct {
        float Rank, Count;
        std::string Text;
    } cases[] = {
        {3, 40, "7.50"},   {37, 40, "92.5"}, {1, 1000, "0.10"}, {5, 1000, "0.50"},
        {15, 100, "15.0"}, {1, 1, "100"},    {40, 40, "100"},
    };
    for (const auto& [rank, count, text] : cases) EXPECT_EQ(Leaderboards::PercentileOf(rank, count), text);
}

TEST(LeaderboardFigures, AVersionIsFivePiecesPaddedOnTheRightToThreeDigits) {
    // Missing pieces count as 000, so "0.95" reads 000 950 000 000 000.
    const struct {
        std::string_view Version;
        std::int64_t Number;
    } cases[] = {
        {"1.2.3", 100'200'300'000'000},
        {"0.0.0.0.0", 0},
        {"0.95", 950'000'000'000},
        {"1.1", 100'100'000'000'000},
        {"1.10", 100'100'000'000'000},
        {"1.9", 100'900'000'000'000},
        {"0.9.0", 900'000'000'000},
        {"0.10", 100'000'000'000},
        {"1.2.3.4.5.6", 100'200'300'400'500},  // the sixth piece is ignored
        {"1.2345", 1'002'345'000'000'000},     // a long piece is used as it stands
    };
    for (const auto& [version, number] : cases) {
        const Result<std::int64_t> read = Leaderboards::ProcessVersionNumber(version);
        ASSERT_TRUE(read) << version;
        EXPECT_EQ(*read, number) << version;
    }
    // Zeros on the right make the second pieces 900 and 100, so 1.9 ranks above 1.10, which equals
    // 1.1.
    EXPECT_GT(*Leaderboards::ProcessVersionNumber("1.9"), *Leaderboards::ProcessVersionNumber("1.10"));
    // The last one would join to 25 digits, more than a 64-bit integer holds, and is refused just
    // as the malformed ones are.
    for (std::string_view notOne : {"1.x", "v1.2", "1.-2", "12345.12345.12345.12345.12345"})
        EXPECT_FALSE(Leaderboards::ProcessVersionNumber(notOne)) << notOne;
}

TEST(LeaderboardFigures, AnExclusionReadsTrueOrFalseInAnyCaseAndNothingElse) {
    const struct {
        std::string_view Record;
        std::optional<bool> Excluded;
    } cases[] = {
        {R"({"IsExcluded":"False"})", false},
        {R"({"IsExcluded":"True"})", true},
        {R"({"IsExcluded":" tRue "})", true},
        {R"({"IsExcluded":"yes"})", std::nullopt},
        {R"({"IsExcluded":true})", std::nullopt},
        {R"({"Excluded":"True"})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& [record, excluded] : cases) {
        const Result<bool> read = Bans::ReadExclusion(record);
        // A failed read becomes nullopt, so one column can tell a false from a record that can't
        // be read.
        EXPECT_EQ(read ? std::optional(*read) : std::nullopt, excluded) << record;
    }
}

TEST(LeaderboardFigures, TheAdministratorsPayloadsKeepTheirMembersInOrder) {
    EXPECT_EQ(Bans::ToJson(Bans::BanObject{"u1", "Manual Ban"}), R"({"userId":"u1","reason":"Manual Ban"})");
    EXPECT_EQ(Bans::ToJson(Bans::LeaderboardObject{"cash", "u1"}), R"({"leaderboardId":"cash","ownerId":"u1"})");

    // A goal named again adds to its total and keeps its first place: 100 + 100 stars come out as
    // 200.0, ahead of the lifeboats.
    GlobalVariable::EventProgressObject progress("global", "SummerCruise");
    progress.AddCommunityGoalProgress("Stars", 100);
    progress.AddCommunityGoalProgress("Lifeboats", 10);
    progress.AddCommunityGoalProgress("Stars", 100);
    EXPECT_EQ(progress.ToJson(),
              R"({"collection":"global","key":"SummerCruise","communityGoals":{"Stars":200.0,"Lifeboats":10.0}})");
}

}  // namespace
}  // namespace orvak
