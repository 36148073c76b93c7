#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Widgets.h"
#include "events/CruiseAboard.h"
#include "events/CruiseDeck.h"
#include "events/summer/OfflinePanel_SummerEvent.h"
#include "events/summer/ReviewHandler_SummerEvent.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "harness/SampleState.h"
#include "loop/OfflineIncome.h"
#include "save/SaveDocument.h"
#include "support/Days.h"

// The guests' reviews: what a review is written from, the stars it pays once its box has come in, the ratings it
// leaves, and the large panel, where the newest reviews are answered, so many a day.

namespace orvak {
namespace {

using namespace std::chrono;

// The draws of the star roll on row 50, whose chances are 5, 10, 60, 10 and 15 in a hundred: where each star count
// lies.
constexpr double OneStar = 0.01, TwoStars = 0.1, ThreeStars = 0.5, FourStars = 0.8, FiveStars = 0.95;

struct Reviews : CruiseDeck, testing::Test {
    Reviews() {
        tuning.baseReviewRatingChance = 50;
        tuning.baseRepliesPerDay = 6;
        UpgradeSO_SummerEvent& dinner = tuning.Upgrades.at(ShopBonus::ReviewStars);
        dinner.calculationType = CalculationType::exponential;
        Node& root = stage.Root();
        root.Add(ReviewBox(widgets));
        root.Add(RatingCard(widgets));
        root.Add(ReviewList(widgets));
        reviews = std::make_unique<ReviewHandler_SummerEvent>(cruise, widgets);
        reviews->Initialize();
    }

    // The star bonus of the shop: one level at `step`.
    void Dinner(double step) {
        tuning.Upgrades.at(ShopBonus::ReviewStars).bonusPerLevel = step;
        Shop(ShopBonus::ReviewStars, 1);
    }

    // A review by a group of `group`, with its stars, its guest and its comment drawn where these say.
    void Write(double stars, int group = 1, double name = 0.5, double comment = 0.5) {
        platform.NextRandoms.insert(platform.NextRandoms.end(), {stars, name, comment});
        reviews->CreateReview(group);
    }

    // `count` reviews of three stars, the guests in the order of the names, from the second.
    void WriteMany(int count) {
        for (int k = 0; k < count; ++k) Write(ThreeStars, 1, (k + 1.5) / 94);
    }

    // `count` reviews kept, each by a guest of its own.
    void Keep(int count) {
        for (int k = 0; k < count; ++k) {
            mm.reviews_SummerEvent.push_back(
                {.nameIndex = k, .commentIndex = 0, .date = "POSTED: 5. July - 2026 at 14:03.", .starAmount = 4});
        }
    }

    std::string Text(std::string_view path) { return deck.Text(path); }

    UnlockHandler_SummerEvent unlocks{cruise, UnlockWidgets{}};
    ReviewWidgets widgets;
    std::unique_ptr<ReviewHandler_SummerEvent> reviews;
};

TEST_F(Reviews, AReviewPaysItsStarsTimesTheGroupTheShopsBonusAndTheRatingOnceItsBoxIsIn) {
    const struct {
        double stars;
        int group;
        double dinner;
        std::vector<int> ratings;
        int ship;
        double paid;
    } cases[] = {
        {ThreeStars, 2, 0.25, {1, 2, 2, 1, 2}, 50, 12},       // 3 x 2 x 1.25 x 1.6
        {FourStars, 3, 0.15, {1, 2, 2, 1, 2}, 49, 13},        // 4 x 3 x 1.15 = 13.8, before the rating multiplies
        {FourStars, 3, 0, {2, 3}, 50, 30},                    // 4 x 3 x 2.5
        {FiveStars, 1, 0.1, {}, 1, 5},                        // 5.5, cut
        {FiveStars, 2'000'000'000, 0, {}, 1, 2'147'483'647},  // beyond a whole number's reach: as far as it goes
    };
    for (const auto& c : cases) {
        mm.stars_SummerEvent = mm.stars_SummerEvent_AllTime = 100;
        mm.last50ReviewsStarAmount = c.ratings;
        mm.mainUpgradeLevel_SummerEvent = c.ship;
        Dinner(c.dinner);
        Write(c.stars, c.group);
        // Out 160 and in 200, at 300 a second.
        deck.Run(1.1s);
        EXPECT_EQ(mm.stars_SummerEvent, 100) << c.paid << ": not while the box slides";
        deck.Run(0.2s);
        EXPECT_EQ(mm.stars_SummerEvent, 100 + c.paid) << c.paid;
        EXPECT_EQ(mm.stars_SummerEvent_AllTime, 100 + c.paid) << c.paid;
        EXPECT_EQ(mm.last50ReviewsStarAmount.size(), c.ratings.size() + 1) << c.paid;
        deck.Run(1.5s);
    }
}

TEST_F(Reviews, TheStarsCountUpAStarOfTheReviewAtATime) {
    mm.mainUpgradeLevel_SummerEvent = 50;
    mm.last50ReviewsStarAmount = {1, 2, 2, 1, 2};
    Dinner(0.25);
    Write(ThreeStars, 2);
    deck.Run(1.25s);
    ASSERT_EQ(mm.stars_SummerEvent, 12);
    EXPECT_EQ(Text("review-box/stars/count"), "0") << "the count starts a fifth of a second later";
    for (const std::string_view step : {"4", "8", "12"}) {
        deck.Run(0.2s);
        EXPECT_EQ(Text("review-box/stars/count"), step);
    }
    deck.Run(1s);
    EXPECT_EQ(Text("review-box/stars/count"), "12");
}

TEST_F(Reviews, TheBoxShowsTheReviewThatCameWithItsGuestItsDateAndItsStars) {
    EXPECT_TRUE(deck.Shows("review-box/waiting"));
    EXPECT_EQ(widgets.reviewParentTransform->Alpha(), 0) << "in its room, unseen";
    mm.OI->CurrentTime = sys_days{2026y / July / 5} + 12h + 3min + 40s;
    platform.Facts.ZoneOffset = 2h;
    Write(FourStars, 1, 3.5 / 94, 0.5);
    deck.Run(2s);
    EXPECT_FALSE(deck.Shows("review-box/waiting"));
    EXPECT_EQ(Text("review-box/review/name"), "ROGER WILKINS");
    // The 29th of the 57 good comments.
    EXPECT_EQ(Text("review-box/review/comment"),
              "I’ve never felt so pampered! The staff treated me like I was the king of the seas.");
    EXPECT_EQ(Text("review-box/review/date"), "POSTED: 5. July - 2026 at 14:03.");
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(deck.Shows("review-box/review/stars/star-" + std::to_string(star) + "/filled"), star <= 4) << star;
    EXPECT_EQ(widgets.reviewParentTransform->GetPose().Offset, Point{}) << "back home";
    EXPECT_EQ(widgets.reviewParentTransform->Alpha(), 1);
}

TEST_F(Reviews, TheDateIsWrittenInTheDevicesLanguageAndZone) {
    platform.Facts.MonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    const struct {
        sys_seconds trusted;
        hours zone;
        std::string_view date;
    } cases[] = {
        {sys_days{2026y / July / 5} + 12h + 3min, 2h, "POSTED: 5. Juli - 2026 at 14:03."},
        {sys_days{2026y / August / 31} + 23h + 5min, 1h, "POSTED: 1. September - 2026 at 00:05."},
        {sys_days{2026y / July / 1} + 4h + 9min, -5h, "POSTED: 30. Juni - 2026 at 23:09."},
    };
    for (const auto& c : cases) {
        mm.OI->CurrentTime = c.trusted;
        platform.Facts.ZoneOffset = c.zone;
        EXPECT_EQ(reviews->GetDateAndTimeAsString(), c.date);
    }
}

TEST_F(Reviews, ACommentComesFromTheTableOfItsStarsAndTheFirstGuestAlwaysWritesTheFirst) {
    const struct {
        double stars, name;
        std::string_view comment;
    } cases[] = {
        {FiveStars, 0, "Best vacation ever! The staff made me feel like royalty!"},
        {ThreeStars, 0, "It was fine. Nothing special, but I didn’t hate it."},
        {OneStar, 0, "It was a little too much.."},
        // The middle of each table: the 22nd of 42, the 21st of 40 and the 29th of 57.
        {TwoStars, 0.5, "The captain said 'Welcome aboard!' but forgot to mention we were sinking."},
        {ThreeStars, 0.5, "The ship was nice, but my bed felt like it was made of rocks."},
        {FourStars, 0.5, "I’ve never felt so pampered! The staff treated me like I was the king of the seas."},
    };
    for (const auto& c : cases) {
        platform.NextRandoms = {c.stars, c.name, 0.5, 0.25};
        reviews->CreateReview(1);
        const CruiseReview& review = mm.reviews_SummerEvent.back();
        EXPECT_EQ(ReviewHandler_SummerEvent::GetCommentString(review.starAmount, review.commentIndex), c.comment);
        // The first guest's review draws no comment: the next draw is still there.
        EXPECT_EQ(platform.NextRandoms.size(), c.name == 0 ? 2u : 1u) << c.comment;
        platform.NextRandoms.clear();
    }
    EXPECT_EQ(ReviewHandler_SummerEvent::GetCommentString(std::nan(""), 0), "FIREWORKS?");
    EXPECT_EQ(ReviewHandler_SummerEvent::GuestName(94), "TOBIAS MERRIDEW") << "a place beyond the table, from a save";
}

TEST_F(Reviews, TheListKeepsTheLatest25ReviewsAndTheRatingsTheLatest50) {
    WriteMany(26);
    ASSERT_EQ(mm.reviews_SummerEvent.size(), 25u);
    EXPECT_EQ(mm.reviews_SummerEvent.front().nameIndex, 2) << "the first has gone";
    EXPECT_EQ(mm.reviews_SummerEvent.back().nameIndex, 26);

    mm.last50ReviewsStarAmount.assign(50, 1);
    mm.last50ReviewsStarAmount.front() = 5;
    reviews->GiveStars(2.5, 10, false);
    EXPECT_EQ(mm.last50ReviewsStarAmount.size(), 50u);
    EXPECT_EQ(mm.last50ReviewsStarAmount.front(), 1) << "the oldest has gone";
    EXPECT_EQ(mm.last50ReviewsStarAmount.back(), 2) << "a half goes to the even neighbour";
    reviews->GiveStars(3.5, 10, false);
    EXPECT_EQ(mm.last50ReviewsStarAmount.back(), 4);
    reviews->GiveStars(1, 1, true);
    EXPECT_EQ(mm.last50ReviewsStarAmount.back(), 4) << "a reply rates nothing";
    EXPECT_EQ(mm.stars_SummerEvent, 21);
}

TEST_F(Reviews, OnlyTheNewestReviewsCanBeAnsweredAsManyAsTheDaysRepliesHaveLeft) {
    Keep(25);
    const double stars = mm.stars_SummerEvent;
    reviews->InitializeLargeReviewPanel();
    const auto answerable = [&] {
        std::vector<int> rows;
        for (int i = 0; i < 25; ++i) {
            const std::string row = "reviews/rows/review-" + std::to_string(i);
            if (stage.Root().Find(row) && deck.Shows(row) && deck.CanTap(row + "/reply")) rows.push_back(i);
        }
        return rows;
    };
    EXPECT_THAT(answerable(), testing::ElementsAre(19, 20, 21, 22, 23, 24));

    for (const int row : {24, 19, 22, 21}) deck.Tap("reviews/rows/review-" + std::to_string(row) + "/reply");
    EXPECT_EQ(mm.currentRepliesThisDay, 4);
    EXPECT_EQ(mm.stars_SummerEvent, stars + 4) << "a star a reply";
    EXPECT_EQ(mm.stars_SummerEvent_AllTime, stars + 4);
    EXPECT_EQ(mm.reviews_SummerEvent.size(), 21u);
    EXPECT_THAT(answerable(), testing::ElementsAre(20, 23)) << "the panel stands until it is built again";

    reviews->InitializeLargeReviewPanel();
    EXPECT_THAT(answerable(), testing::ElementsAre(19, 20));
    for (const int row : {19, 20}) deck.Tap("reviews/rows/review-" + std::to_string(row) + "/reply");
    reviews->InitializeLargeReviewPanel();
    EXPECT_THAT(answerable(), testing::ElementsAre()) << "the day's six are given";
    EXPECT_EQ(mm.currentRepliesThisDay, 6);
}

TEST_F(Reviews, AReplyToAReviewThatHasGoneStillPaysAndCounts) {
    tuning.baseRepliesPerDay = 25;
    Keep(25);
    reviews->InitializeLargeReviewPanel();
    const CruiseReview oldest = mm.reviews_SummerEvent.front();
    WriteMany(1);
    deck.Tap("reviews/rows/review-0/reply");
    EXPECT_EQ(mm.currentRepliesThisDay, 1);
    EXPECT_EQ(mm.stars_SummerEvent, 1);
    EXPECT_EQ(mm.reviews_SummerEvent.size(), 25u) << "nothing else goes";
    EXPECT_NE(mm.reviews_SummerEvent.front(), oldest);
}

TEST_F(Reviews, TheRatingIsTheMeanOfTheRatingsInTheDevicesNumbersAndMultipliesOnceTheShipOpensIt) {
    const struct {
        std::vector<int> ratings;
        int replies, ship;
        std::string mark, rating, multiplier;
    } cases[] = {
        {{3, 4}, 2, 50, ".", "3.5", "4.2"},  // 3.5 x 1.2
        {{4, 4, 4}, 3, 50, ".", "4.0", "5.2"}, {{4, 3}, 2, 50, ",", "3,5", "4,2"},
        {{}, 0, 50, ",", "0,0", "0,0"},        {{5, 4}, 2, 49, ".", "4.5", ""},  // not open yet
    };
    for (const auto& c : cases) {
        mm.last50ReviewsStarAmount = c.ratings;
        mm.currentRepliesThisDay = c.replies;
        mm.mainUpgradeLevel_SummerEvent = c.ship;
        platform.Facts.DecimalMark = c.mark;
        reviews->InitializeLargeReviewPanel();
        EXPECT_EQ(Text("rating/average"), c.rating);
        EXPECT_EQ(Text("rating/info"),
                  "Your overall rating serves as a multiplier to stars earned! Eache reply give X1.1 to the rating (X"
                      + c.multiplier + ")");
    }
}

TEST_F(Reviews, TheRefreshTurnsItsIconTwiceAndBuildsThePanelAgainOnce) {
    Keep(3);
    reviews->InitializeLargeReviewPanel();
    Keep(1);
    deck.Tap("rating/refresh");
    EXPECT_TRUE(reviews->reviewsGOs().empty()) << "the rows go as it turns";
    deck.Frame();
    deck.Frame();
    EXPECT_FLOAT_EQ(widgets.refreshImage->GetPose().Degrees, -60) << "a twentieth of a turn a frame";
    EXPECT_FALSE(deck.CanTap("rating/refresh")) << "greyed as it turns";
    for (int frame = 0; frame < 35; ++frame) deck.Frame();
    EXPECT_EQ(reviews->reviewsGOs().size(), 4u);
    EXPECT_FLOAT_EQ(widgets.refreshImage->GetPose().Degrees, 0);
    EXPECT_FALSE(reviews->refreshIconAnimating);
    EXPECT_EQ(stage.Root().Find("reviews/rows")->Children().size(), 4u) << "built once";
    EXPECT_TRUE(deck.CanTap("rating/refresh"));
}

TEST_F(Reviews, BoxesThatComeTogetherMoveTheOneBoxAndEachPays) {
    Write(ThreeStars);
    Write(FiveStars);
    deck.Run(5s);
    EXPECT_EQ(mm.stars_SummerEvent, 8);
    EXPECT_EQ(Text("review-box/stars/count"), "8");
    EXPECT_EQ(widgets.reviewParentTransform->GetPose().Offset, Point{});
    // The second's slide out ended first, as both moved the box, so the first's came in last.
    EXPECT_TRUE(deck.Shows("review-box/review/stars/star-3/filled"));
    EXPECT_FALSE(deck.Shows("review-box/review/stars/star-4/filled"));
}

// Aboard, with the tutorial and the way ashore.

TEST(ReviewsAboard, AReviewsStarsWaitForATutorialAndAreLostIfTheCruiseIsLeft) {
    TestGame game = TestGame::AtLevel(1, true);
    // The reviews' own tutorial done, so that the first review starts none and the way ashore stays open.
    FinishTutorials(game.mm, {TutorialName_SummerEvent::reviewsTutorial});
    Cruise& cruise = Board(game);
    cruise.Tutorial->tutorialOnGoing = true;
    cruise.Reviews->CreateReview(1);
    game.Run(5s);
    EXPECT_EQ(game.mm.stars_SummerEvent, 0) << "while the tutorial shows";
    cruise.Tutorial->tutorialOnGoing = false;
    game.Run(1.5s);
    const double paid = game.mm.stars_SummerEvent;
    EXPECT_GE(paid, 1);

    cruise.Reviews->CreateReview(1);
    game.Run(0.1s);
    GoAshore(game);
    EXPECT_EQ(game.mm.stars_SummerEvent, paid) << "the box hadn't come in";
    EXPECT_EQ(game.mm.reviews_SummerEvent.size(), 2u) << "the review stays";
}

TEST(ReviewsAboard, TheDeckShowsTheLatestReviewAndTheStarsOnBoarding) {
    TestGame game = TestGame::AtLevel(1, true);
    SummerEventState& state = game.mm;
    state.stars_SummerEvent = 1234.5;
    state.reviews_SummerEvent = {
        {.nameIndex = 1, .commentIndex = 0, .date = "POSTED: 4. July - 2026 at 10:00.", .starAmount = 2},
        {.nameIndex = 2, .commentIndex = 1, .date = "POSTED: 5. July - 2026 at 11:30.", .starAmount = 4}};
    Board(game);
    EXPECT_EQ(game.Text("deck/ship/review-box/stars/count"), "1234.5");
    EXPECT_FALSE(game.Shows("deck/ship/review-box/waiting"));
    EXPECT_EQ(game.Text("deck/ship/review-box/review/name"), "JANE FLETCHER");
    EXPECT_EQ(game.Text("deck/ship/review-box/review/comment"),
              "I loved every minute! The food, the staff, the pool – all amazing.");
    EXPECT_EQ(game.Text("deck/ship/review-box/review/date"), "POSTED: 5. July - 2026 at 11:30.");
}

TEST(ReviewsAboard, TheStarsEarnedAwayShowOnDeckAsTheWelcomeIsCollected) {
    TestGame game = TestGame::AtLevel(1, true);
    Cruise& cruise = Board(game);
    cruise.Offline->OpenOfflinePanel();
    cruise.Offline->SetOfflinePanel(3725, 0, 42.5, 0, false);
    game.mm.stars_SummerEvent += 42.5;
    EXPECT_EQ(game.Text("deck/ship/review-box/stars/count"), "0");
    game.Tap("offline/collect");
    EXPECT_EQ(game.Text("deck/ship/review-box/stars/count"), "42.5");
}

// A ship past the rating's multiplier, with three five-star reviews to answer and ratings of 5 and 4.
void ThreeReviewsToAnswer(TestGame& game) {
    FinishTutorials(game.mm, {TutorialName_SummerEvent::replyTutorial});
    game.mm.mainUpgradeLevel_SummerEvent = 60;
    game.mm.reviews_SummerEvent.assign(3, {.nameIndex = 5, .commentIndex = 2, .date = "POSTED", .starAmount = 5});
    game.mm.last50ReviewsStarAmount = {5, 4};
}

TEST(ReviewsAboard, TheReviewsOpenWithTheRepliesAndCloseWithoutTheirRows) {
    TestGame game = TestGame::AtLevel(1, true);
    ThreeReviewsToAnswer(game);
    Board(game);
    game.Tap("bar/reviews/open");
    EXPECT_TRUE(game.Shows("reviews-menu/rating/multiplier"));
    EXPECT_EQ(game.Text("reviews-menu/rating/multiplier/value"), "X4.5");
    game.Tap("reviews-menu/reviews/rows/review-2/reply");
    EXPECT_EQ(game.mm.stars_SummerEvent, 1);
    game.Tap("reviews-menu/close");
    EXPECT_TRUE(game.scene.Shown().Root().Find("reviews-menu/reviews/rows")->Children().empty());
}

// The panel says what the rating is of and what has moved it since it opened: a reply leaves it, the reviews that
// came in meanwhile move it. It says how many of the day's 25 replies are left.
TEST(ReviewsAboard, ThePanelSaysWhatMovedTheRatingAndTheRepliesLeft) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, {TutorialName_SummerEvent::replyTutorial});
    game.mm.reviews_SummerEvent.assign(6, {.nameIndex = 5, .commentIndex = 2, .date = "POSTED", .starAmount = 3});
    game.mm.last50ReviewsStarAmount = {4, 3, 3, 3, 3};  // 16 / 5
    Cruise& cruise = Board(game);
    game.Tap("bar/reviews/open");
    EXPECT_EQ(game.Text("reviews-menu/rating/average"), "3.2");
    EXPECT_EQ(game.Text("reviews-menu/rating/why"), "The average stars of the latest 5 reviews.");
    EXPECT_EQ(game.Text("reviews-menu/rating/replies-left"), "Replies left today: 25 of 25.");

    game.Tap("reviews-menu/reviews/rows/review-5/reply");
    EXPECT_EQ(game.Text("reviews-menu/rating/average"), "3.2") << "a reply leaves the rating";
    EXPECT_EQ(game.Text("reviews-menu/rating/replies-left"), "Replies left today: 24 of 25.");

    // Two one-star reviews come in meanwhile: 18 / 7.
    cruise.Reviews->GiveStars(1, 1, false);
    cruise.Reviews->GiveStars(1, 1, false);
    game.Tap("reviews-menu/reviews/rows/review-4/reply");
    EXPECT_EQ(game.Text("reviews-menu/rating/average"), "2.6");
    EXPECT_EQ(game.Text("reviews-menu/rating/why"),
              "The average stars of the latest 7 reviews. Down from 3.2 with 2 new reviews.");
    EXPECT_EQ(game.Text("reviews-menu/rating/replies-left"), "Replies left today: 23 of 25.");

    cruise.state.currentRepliesThisDay = 25;
    game.Tap("reviews-menu/rating/refresh");
    EXPECT_FALSE(game.CanTap("reviews-menu/rating/refresh")) << "greyed as it turns";
    EXPECT_EQ(game.Text("reviews-menu/rating/replies-left"),
              "No replies left today: more come with the next day. Fetching the latest reviews.");
    game.Run(1s);
    EXPECT_TRUE(game.CanTap("reviews-menu/rating/refresh"));
    EXPECT_EQ(game.Text("reviews-menu/rating/replies-left"), "No replies left today: more come with the next day.");
}

// What a reply does is said once, in the same words by the tutorial and by the panel, and it is what a reply does: at
// ship level 60 with a rating of 3.0 a reply pays a star, leaves the rating and lifts the multiplier from X3.0 to X3.3.
TEST(ReviewsAboard, TheTutorialAndThePanelSayTheSameOfAReplyAndItHolds) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, {TutorialName_SummerEvent::reviewsTutorial});
    game.mm.mainUpgradeLevel_SummerEvent = 60;
    game.mm.reviews_SummerEvent.assign(6, {.nameIndex = 5, .commentIndex = 2, .date = "POSTED", .starAmount = 3});
    game.mm.last50ReviewsStarAmount = {3, 3, 3, 3, 3, 3};
    Cruise& cruise = Board(game);
    cruise.Tutorial->CheckTutorial(TutorialName_SummerEvent::replyTutorial, true,
                                   TutorialName_SummerEvent::reviewsTutorial);
    for (int tap = 0; tap < 3; ++tap) game.Tap("tutorial/continue");  // the second message, typed out
    const std::string told = game.Text("tutorial/chat-box/message");
    EXPECT_THAT(told, testing::StartsWith("A reply pays 1 star. From the ship's level 50,"));
    game.Tap("tutorial/continue");
    game.Tap("bar/reviews/open");
    game.Run(1s);
    EXPECT_EQ(game.Text("reviews-menu/rating/reply-rule"), told);

    const double stars = game.mm.stars_SummerEvent;
    EXPECT_EQ(game.Text("reviews-menu/rating/multiplier/value"), "X3.0");
    game.Tap("reviews-menu/reviews/rows/review-5/reply");
    EXPECT_EQ(game.mm.stars_SummerEvent, stars + 1);
    EXPECT_EQ(game.Text("reviews-menu/rating/average"), "3.0");
    EXPECT_EQ(game.Text("reviews-menu/rating/multiplier/value"), "X3.3");
}

// Beside the panel's own words for a reply, that it gives X1.1 to the rating, the rule says the same and no more,
// and it holds: a rating of 4.0 is multiplied by 1.1 after one reply (X4.4) and by 1.2 after two (X4.8), and the
// average itself never moves.
TEST(ReviewsAboard, TheRuleAgreesWithThePanelsOwnWordsAndWithTheReplies) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, {TutorialName_SummerEvent::reviewsTutorial, TutorialName_SummerEvent::replyTutorial});
    game.mm.mainUpgradeLevel_SummerEvent = 60;
    game.mm.reviews_SummerEvent.assign(6, {.nameIndex = 5, .commentIndex = 2, .date = "POSTED", .starAmount = 4});
    game.mm.last50ReviewsStarAmount = {4, 4, 4, 4, 4, 4};
    Board(game);
    game.Tap("bar/reviews/open");
    EXPECT_THAT(game.Text("reviews-menu/rating/info"), testing::HasSubstr("Eache reply give X1.1 to the rating"));
    EXPECT_EQ(game.Text("reviews-menu/rating/reply-rule"),
              "A reply pays 1 star. From the ship's level 50, each reply today also raises the multiplier on stars: "
              "X1.1 the rating after one reply, X1.2 after two.");
    const struct { std::string_view Row, Multiplier; } replies[] = {{"review-5", "X4.4"}, {"review-4", "X4.8"}};
    for (const auto& [row, multiplier] : replies) {
        game.Tap("reviews-menu/reviews/rows/" + std::string(row) + "/reply");
        EXPECT_EQ(game.Text("reviews-menu/rating/average"), "4.0");
        EXPECT_EQ(game.Text("reviews-menu/rating/multiplier/value"), multiplier);
    }
}

// A card without a Reply button says why: the day's replies go to the newest reviews, as many as are left, and once
// they are spent none is left for any.
TEST(ReviewsAboard, ACardWithoutAReplySaysWhy) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, {TutorialName_SummerEvent::replyTutorial});
    game.mm.reviews_SummerEvent.assign(25, {.nameIndex = 5, .commentIndex = 2, .date = "POSTED", .starAmount = 3});
    Board(game);
    game.mm.currentRepliesThisDay = 5;  // 20 left, for the newest 20
    game.Tap("bar/reviews/open");
    for (const int row : {0, 4}) {
        const std::string card = fmt::format("reviews-menu/reviews/rows/review-{}", row);
        EXPECT_FALSE(game.Shows(card + "/reply")) << row;
        EXPECT_EQ(game.Text(card + "/no-reply"), "Only the newest 20 can be answered today.") << row;
    }
    EXPECT_TRUE(game.CanTap("reviews-menu/reviews/rows/review-5/reply"));
    EXPECT_FALSE(game.Shows("reviews-menu/reviews/rows/review-5/no-reply"));

    game.mm.currentRepliesThisDay = 25;
    game.Tap("reviews-menu/close");
    game.Tap("bar/reviews/open");
    EXPECT_EQ(game.Text("reviews-menu/reviews/rows/review-24/no-reply"), "No replies left today.");
}

// With the panel open at the daily reset, the day's replies are offered again at once, and its multiplier drops to
// no replies.
TEST(ReviewsAboard, AnOpenPanelOffersTheNewDaysRepliesAtTheReset) {
    TestGame game = TestGame::AtLevel(1, true);
    ThreeReviewsToAnswer(game);
    SleepUntil(game, game.mm.DailyResetTime - 4s);
    Cruise& cruise = Board(game);
    cruise.state.currentRepliesThisDay = 25;  // after the day that boarding began
    game.Tap("bar/reviews/open");
    EXPECT_FALSE(game.CanTap("reviews-menu/reviews/rows/review-2/reply")) << "the day's 25 are spent";
    EXPECT_EQ(game.Text("reviews-menu/rating/multiplier/value"), "X15.8") << "4.5, times 3.5 for 25 replies";

    game.Run(8s);  // past midnight, and the rollover's check
    EXPECT_EQ(cruise.state.currentRepliesThisDay, 0);
    for (const char* row : {"review-0", "review-1", "review-2"})
        EXPECT_TRUE(game.CanTap(std::string("reviews-menu/reviews/rows/") + row + "/reply")) << row;
    // The mean of 5 and 4, times no replies yet.
    EXPECT_EQ(game.Text("reviews-menu/rating/multiplier/value"), "X4.5");
}

// The save keeps the reviews as they were written, and no more of them than the cruise would.
TEST(ReviewsSave, KeepsEachReviewAndOnlyTheLatestReviewsAndRatings) {
    GameState saved;
    SummerEventState& cruise = saved;
    cruise = FieldChanger::SampleCruise(0);
    for (int k = 0; k < 30; ++k)
        cruise.reviews_SummerEvent.push_back({.nameIndex = k, .commentIndex = 1, .date = "POSTED", .starAmount = 4});
    cruise.reviews_SummerEvent.back().commentIndex = -3;
    cruise.last50ReviewsStarAmount.assign(60, 3);
    cruise.last50ReviewsStarAmount.back() = 5;
    const auto loaded = DecodeDocument(EncodeDocument(saved).Json, GameState{});
    ASSERT_TRUE(loaded);
    const SummerEventState& read = loaded->State;
    ASSERT_EQ(read.reviews_SummerEvent.size(), 25u);
    EXPECT_EQ(read.reviews_SummerEvent.front(),
              (CruiseReview{.nameIndex = 5, .commentIndex = 1, .date = "POSTED", .starAmount = 4}));
    EXPECT_EQ(read.reviews_SummerEvent.back().commentIndex, 0) << "no place before the first";
    ASSERT_EQ(read.last50ReviewsStarAmount.size(), 50u);
    EXPECT_EQ(read.last50ReviewsStarAmount.back(), 5);
}

}  // namespace
}  // namespace orvak
