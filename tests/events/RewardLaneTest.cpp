/*
 * Tests the reward lane at two depths: most build only the lane on a bare deck with a small
 * tuning, and the last boards the cruise in a whole game and opens the lane from its bar. In the
 * fixture, Make puts the rows and the goal into the tuning and builds the lane, and Open then sets
 * the stars and initializes it, so Make has to come first. From there the tests read texts and tap
 * buttons by path, and compare what mm holds: the claimed lists, the currencies and the skips.
 */
#include <gtest/gtest.h>

#include "core/MM.h"
#include "engine/Widgets.h"
#include "events/CruiseAboard.h"
#include "events/CruiseDeck.h"
#include "events/summer/RewardLane_SummerEvent.h"

// The cruise's reward lane: where its rows open as the stars grow, its bars and shades, what each half's claim pays
// the station, that a half pays once and only once the stars reach it, and the lane played by taps aboard.

namespace orvak {
namespace {

using enum RewardType;

// A lane of rows that each pay a crystal on their free half and a 3-minute skip on their premium one.
std::vector<RewardSO_SummerEvent> Plain(int rows) {
    // Parentheses pick the constructor that takes a count and a value: the braces make one row,
    // copied `rows` times. Outer braces would list elements instead.
    return std::vector<RewardSO_SummerEvent>(rows, {Crystals, 1, Timeskip03, 1});
}

struct Lane : CruiseDeck, testing::Test {
    // Called once, before Open, which uses the lane made here. The rows and the goal go into the
    // tuning first, and the lane gets the same widgets that were passed to the progress and the
    // rows on the stage.
    void Make(std::vector<RewardSO_SummerEvent> rows, double goal) {
        tuning.Rewards = std::move(rows);
        tuning.starsProgressGoal = goal;
        stage.Root().Add(LaneProgress(widgets));
        stage.Root().Add(LaneRows(widgets));
        lane = std::make_unique<RewardLane_SummerEvent>(cruise, widgets);
    }
    // The lane at `stars` gained in all, as it opens.
    void Open(double stars) {
        mm.stars_SummerEvent_AllTime = stars;
        lane->IntiailizeRewardLane();
    }
    // Paths count rows from 0, like the index ClaimReward takes, while the label on a row counts
    // from 1.
    static std::string Row(int index, std::string_view rest) { return fmt::format("rows/row-{}/{}", index, rest); }

    RewardLaneMenuWidgets widgets;
    // Null until Make has run. Declared after the widgets it is built with, so it is destroyed
    // before them.
    std::unique_ptr<RewardLane_SummerEvent> lane;
};

TEST_F(Lane, EightRowsToAGoalOf640NeedTheSquareOfTheirPlaceAndSayItOnBothHalves) {
    Make(Plain(8), 640);
    Open(0);
    // 640 x (n / 8)^2 = 10 n^2.
    const std::string needs[] = {"10", "40", "90", "160", "250", "360", "490", "640"};
    // Both halves of a row share one requirement, so a claim on either opens at the same star
    // count.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(deck.Text(Row(i, "free/requirement")), "Req: " + needs[i]) << i;
        EXPECT_EQ(deck.Text(Row(i, "premium/requirement")), "Req: " + needs[i]) << i;
        EXPECT_EQ(deck.Text(Row(i, "free/index")), fmt::format("#{}", i + 1));
    }
    EXPECT_EQ(deck.Text("progress/stars"), "0\n/\n640");
}

// Three rows to 100 stars give 100 x (1/3)^2 and 100 x (2/3)^2, written with 15 significant
// digits. The last row is always the goal itself, and as a whole number it shows no decimals.
TEST_F(Lane, ARequirementThatIsNoWholeNumberShowsAllItsDigits) {
    Make(Plain(3), 100);
    Open(0);
    EXPECT_EQ(deck.Text(Row(0, "free/requirement")), "Req: 11.1111111111111");  // 100 / 9
    EXPECT_EQ(deck.Text(Row(1, "free/requirement")), "Req: 44.4444444444444");  // 400 / 9
    EXPECT_EQ(deck.Text(Row(2, "free/requirement")), "Req: 100");
}

TEST_F(Lane, At100StarsThreeBarsAreFullTheFourthHasASeventhAndTheLastFourAreShaded) {
    Make(Plain(8), 640);
    Open(100);
    // Row 3 runs from 90 to 160 stars: 10 of its 70.
    const float fills[] = {1, 1, 1, 1 / 7.0f, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(lane->allRewards()[i].widgets.fillImage->Fill(), fills[i]) << i;
        // A row loses its shade once the stars reach the row before it, and can be claimed once
        // they reach its own need. At 100 stars row 3 is past row 2's 90 but short of its own 160,
        // so it is neither shaded nor open; row 4 still waits for that 160.
        EXPECT_EQ(deck.Shows(Row(i, "shade")), i >= 4) << "shaded while short of the row before: " << i;
        EXPECT_EQ(deck.CanTap(Row(i, "free/claim")), i < 3) << i;
        EXPECT_EQ(deck.CanTap(Row(i, "premium/claim")), i < 3) << i;
    }
    EXPECT_EQ(deck.Text("progress/stars"), "100\n/\n640");
}

TEST_F(Lane, EachHalfPaysItsOwnKindAndAmountIntoTheStationOnce) {
    Make({{Crystals, 25.9, Timeskip05, 2}, {Tokens, 100, TaskTickets, 3}, {Timeskip12, 1, Timeskip03, 4}}, 90);
    mm.S_TK_Level = 20;  // 1.2 tokens a token given
    // Three rows to 90 stars need 10, 40 and 90, so the last is met exactly and all six halves are
    // open.
    Open(90);
    EXPECT_EQ(deck.Text(Row(0, "free/amount")), "25.9");
    EXPECT_EQ(deck.Text(Row(0, "free/kind")), "Crystals");
    EXPECT_EQ(deck.Text(Row(1, "premium/kind")), "Tickets");
    EXPECT_EQ(lane->allRewards()[1].widgets.free.rewardIcon->GetSurface().Picture, theme::Tokens.Icon);

    // A copy taken after the lane has opened, so the differences below come from the six taps
    // alone.
    const GameState before = mm.State();
    for (int i = 0; i < 3; ++i)
        for (const std::string_view half : {"free", "premium"}) deck.Tap(Row(i, std::string(half) + "/claim"));
    EXPECT_EQ(mm.Premium - before.Premium, 25) << "a whole crystal count, cut toward zero";
    EXPECT_EQ(mm.AllTimePremiumGained - before.AllTimePremiumGained, 25);
    EXPECT_EQ(mm.crystalsFromHaulerAllTime - before.crystalsFromHaulerAllTime, 25)
        << "an event's, counted as the mine's";
    EXPECT_DOUBLE_EQ(mm.Tokens - before.Tokens, 120);
    EXPECT_DOUBLE_EQ(mm.AllTimeTokensGained - before.AllTimeTokensGained, 120);
    EXPECT_EQ(mm.TaskTickets - before.TaskTickets, 3);
    EXPECT_EQ(mm.AllTimeTaskTicketsGained - before.AllTimeTaskTicketsGained, 3);
    // Each length of skip has its own count. Two different rows pay 3-minute skips and crystals,
    // so a reward paid from the wrong half or row would show in these numbers.
    EXPECT_EQ(mm.TimeSkip03 - before.TimeSkip03, 4);
    EXPECT_EQ(mm.TimeSkip05 - before.TimeSkip05, 2);
    EXPECT_EQ(mm.TimeSkip12 - before.TimeSkip12, 1);
    EXPECT_EQ(mm.rewardsClaimedFree_SummerEvent, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(mm.rewardsClaimedPaid_SummerEvent, (std::vector<bool>{true, true, true}));
}

TEST_F(Lane, AClaimedHalfIsCoveredAndPaysNoMoreWhileTheOtherHalfStaysOpen) {
    Make(Plain(8), 640);
    Open(100);
    const int crystals = mm.Premium;
    // Row 1 needs 40 stars and is open at 100. Only its free half is tapped, so the premium half
    // must keep its own claim.
    deck.Tap(Row(1, "free/claim"));
    EXPECT_EQ(mm.Premium, crystals + 1);
    EXPECT_TRUE(deck.Shows(Row(1, "free/claimed")));
    EXPECT_FALSE(deck.CanTap(Row(1, "free/claim")));
    EXPECT_FALSE(deck.Shows(Row(1, "premium/claimed")));
    EXPECT_TRUE(deck.CanTap(Row(1, "premium/claim")));

    // Pressed otherwise than by its button, a claimed half or one beyond the stars pays nothing.
    const int skips = mm.TimeSkip03;
    // One case for each ground of refusal: row 1's free half is already claimed, rows 3 and 7 need
    // 160 and 640 stars against 100, and -1 and 8 lie just outside the eight rows.
    const struct {
        int index;
        bool isPaidReward;
    } refused[] = {{1, false}, {3, false}, {3, true}, {7, true}, {-1, false}, {8, true}};
    for (const auto& claim : refused) {
        EXPECT_FALSE(lane->ClaimReward(claim.index, claim.isPaidReward)) << claim.index;
        EXPECT_EQ(mm.Premium, crystals + 1) << claim.index;
        EXPECT_EQ(mm.TimeSkip03, skips) << claim.index;
    }
    EXPECT_EQ(mm.rewardsClaimedFree_SummerEvent,
              (std::vector<bool>{false, true, false, false, false, false, false, false}));
    // The refusals above must not have used up the half that is still open.
    EXPECT_TRUE(lane->ClaimReward(1, true));
    EXPECT_EQ(mm.TimeSkip03, skips + 1);
}

TEST_F(Lane, ClaimedListsOfAnotherLengthAreFittedToTheRowsAndKeepWhatTheyHad) {
    Make(Plain(8), 640);
    mm.rewardsClaimedFree_SummerEvent = {true};
    mm.rewardsClaimedPaid_SummerEvent = std::vector<bool>(10, true);
    // 40 stars reach rows 0 and 1 but not row 2, which needs 90. The short free list is filled up
    // with unclaimed rows, and the premium list of ten is cut to eight.
    Open(40);
    EXPECT_EQ(mm.rewardsClaimedFree_SummerEvent,
              (std::vector<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(mm.rewardsClaimedPaid_SummerEvent, std::vector<bool>(8, true));
    EXPECT_TRUE(deck.Shows(Row(0, "free/claimed")));
    EXPECT_TRUE(deck.CanTap(Row(1, "free/claim")));
    EXPECT_TRUE(deck.Shows(Row(1, "premium/claimed")));
    EXPECT_FALSE(deck.Shows(Row(2, "premium/claimed"))) << "a claim the stars don't reach shows no cover";
    EXPECT_FALSE(deck.CanTap(Row(2, "premium/claim")));
}

TEST_F(Lane, OpeningItAgainBuildsNoSecondSetOfRowsButRefreshesThem) {
    Make(Plain(8), 640);
    Open(0);
    EXPECT_FALSE(deck.CanTap(Row(0, "free/claim")));
    // Ten stars are exactly row 0's need, so its button has to light on this second opening.
    Open(10);
    EXPECT_EQ(widgets.layoutGroup->Children().size(), 8u);
    EXPECT_EQ(lane->allRewards().size(), 8u);
    EXPECT_TRUE(deck.CanTap(Row(0, "free/claim")));
    EXPECT_EQ(deck.Text("progress/stars"), "10\n/\n640");
}

// Aboard, every tutorial done, on the cruise's own lane.
TEST(RewardLaneAboard, TheLaneOpensFromTheBarAndFollowsTheStarsWhileItShows) {
    using enum TutorialName_SummerEvent;
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(
        game.mm, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, replyTutorial, upgradesTutorial});
    game.mm.mainUpgradeLevel_SummerEvent = 5;
    Cruise& cruise = Board(game);
    game.Tap("bar/lane/open");
    // Twenty rows to 500,000 stars: 1,250, 5,000, 11,250 and on.
    EXPECT_EQ(game.Text("lane-menu/rows/row-0/free/requirement"), "Req: 1250");
    EXPECT_EQ(game.Text("lane-menu/rows/row-19/premium/requirement"), "Req: 500000");
    EXPECT_FALSE(game.CanTap("lane-menu/rows/row-0/free/claim"));

    cruise.state.stars_SummerEvent_AllTime = 6000;
    // The stars are written straight into the state, so the test itself calls the hook that tells
    // the open lane of the change.
    cruise.hooks.StarsChanged();
    EXPECT_EQ(game.Text("lane-menu/progress/stars"), "6000\n/\n500000");
    const int crystals = game.mm.Premium;
    game.Tap("lane-menu/rows/row-0/free/claim");
    EXPECT_EQ(game.mm.Premium, crystals + 200) << "the first row's crystals";
    EXPECT_TRUE(game.Shows("lane-menu/rows/row-0/free/claimed"));
    // 6,000 stars pass row 1's 5,000 but not row 2's 11,250.
    EXPECT_TRUE(game.CanTap("lane-menu/rows/row-1/premium/claim"));
    EXPECT_FALSE(game.CanTap("lane-menu/rows/row-2/free/claim"));

    // Closed, it catches up as it opens again.
    game.Tap("lane-menu/close");
    cruise.state.stars_SummerEvent_AllTime = 12000;
    cruise.hooks.StarsChanged();
    // 12,000 stars pass row 2's 11,250. The change came while the menu was closed, so the opening
    // has to show both the new claim and the one made earlier.
    game.Tap("bar/lane/open");
    EXPECT_TRUE(game.CanTap("lane-menu/rows/row-2/free/claim"));
    EXPECT_TRUE(game.Shows("lane-menu/rows/row-0/free/claimed"));
}

}  // namespace
}  // namespace orvak
