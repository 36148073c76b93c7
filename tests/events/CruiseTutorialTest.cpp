#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/CruiseAboard.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "particles/BulkBuy.h"
#include "support/BDMatchers.h"

// The cruise's tutorials, played by taps from a new cruise: each at its occasion, its messages typed out and gone
// through, what they point at lifted over the panel and back, and the menus they open.

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

bool Finished(const MM& mm, TutorialName_SummerEvent step) {
    const auto found = mm.tutorialsCompleted_SummerEvent.find(step);
    return found != mm.tutorialsCompleted_SummerEvent.end() && found->second;
}

// Types the message out with a first tap on the panel, unless it is whole already, and goes on with a second. On the
// last message the first tap closes the tutorial.
void TapThrough(TestGame& game) {
    if (!game.Shows("tutorial/chat-box/tap-to-continue")) game.Tap("tutorial/continue");
    if (!game.Shows("tutorial")) return;
    ASSERT_TRUE(game.Shows("tutorial/chat-box/tap-to-continue"));
    game.Tap("tutorial/continue");
}

std::string Message(const TestGame& game) {
    return game.Text("tutorial/chat-box/message");
}

const Node& Ring(const TestGame& game) {
    return *game.Find("tutorial/highlights").Children().front();
}

class CruiseTutorial : public testing::Test {
protected:
    CruiseTutorial() { game.mm.BB->BBval = 1; }

    TestGame game = TestGame::AtLevel(1, true);
    MM& mm = game.mm;
};

TEST_F(CruiseTutorial, TheIntroTypesItsWordsGivesThePlinkiesAndWaitsForTheShipToBeBuilt) {
    Cruise& cruise = Board(game, Boarding::FirstTime);
    ASSERT_TRUE(game.Shows("tutorial"));
    EXPECT_EQ(game.Text("tutorial/chat-box/speaker"), "CAPTAIN CRUISE");
    const std::string welcome = "Welcome aboard! The station has lent us a ship for the summer, and you to run her.";
    EXPECT_THAT(Message(game).size(), testing::AllOf(testing::Gt(0u), testing::Lt(welcome.size())))
        << "still being typed";
    EXPECT_FALSE(game.CanTap("deck/ship/ship-box/buy")) << "the panel lies over the deck";

    EXPECT_FALSE(game.Shows("tutorial/chat-box/tap-to-continue"));
    game.Tap("tutorial/continue");
    EXPECT_EQ(Message(game), welcome);
    EXPECT_EQ(game.Text("tutorial/chat-box/tap-to-continue"), "TAP TO CONTINUE");
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(0)) << "the first tap only showed the whole text";

    game.Tap("tutorial/continue");
    EXPECT_EQ(game.Text("tutorial/chat-box/speaker"), "ASSISTANT");
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(1e20));
    Node& wallet = game.Find("deck/wallet/amounts");
    EXPECT_TRUE(wallet.IsLifted());
    EXPECT_EQ(Ring(game).Anchor(), &wallet);

    const std::size_t shipsPlace = game.Find("deck/ship/ship-box").Index();
    TapThrough(game);
    EXPECT_FALSE(wallet.IsLifted()) << "back with the next message";
    EXPECT_TRUE(game.Find("deck/ship/ship-box").IsLifted());
    game.Run(2s);
    EXPECT_EQ(game.Text("tutorial/chat-box/tap-to-continue"), "TAP THE PRICE");
    EXPECT_FALSE(game.CanTap("tutorial/continue")) << "only the ship's price goes on";

    game.Tap("deck/ship/ship-box/buy");
    EXPECT_EQ(mm.mainUpgradeLevel_SummerEvent, 1);
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(0)) << "the gift was the first level's price";
    EXPECT_THAT(Message(game).size(), testing::Lt(5u)) << "the next message is being typed";
    mm.plinkies_SummerEvent = 100;
    cruise.hooks.PlinkiesChanged();
    game.Tap("deck/ship/ship-box/buy");
    EXPECT_EQ(mm.mainUpgradeLevel_SummerEvent, 2);
    EXPECT_TRUE(game.Shows("tutorial")) << "the price went on only once, to the last message";

    TapThrough(game);
    EXPECT_FALSE(game.Shows("tutorial"));
    EXPECT_TRUE(Finished(mm, introTutorial));
    const Node& ship = game.Find("deck/ship/ship-box");
    EXPECT_FALSE(ship.IsLifted()) << "the last message's part is back";
    EXPECT_EQ(ship.Parent(), &game.Find("deck/ship"));
    EXPECT_EQ(ship.Index(), shipsPlace);
    EXPECT_TRUE(game.Find("tutorial/highlights").Children().empty());
    EXPECT_TRUE(game.CanTap("deck/ship/ship-box/buy"));
}

TEST_F(CruiseTutorial, LeftMidIntroAfterTheShipIsBuiltTheIntroComesAgainWithoutASecondGift) {
    Board(game, Boarding::FirstTime);
    for (int message = 0; message < 2; ++message) TapThrough(game);
    game.Tap("deck/ship/ship-box/buy");
    ASSERT_EQ(mm.mainUpgradeLevel_SummerEvent, 1);
    mm.plinkies_SummerEvent = 3;  // short of her second level's 5

    mm.EventSwitch->LoadMainSceneButton();
    game.Run(1.5s);
    ASSERT_FALSE(Aboard(game));
    EXPECT_FALSE(Finished(mm, introTutorial));
    Board(game, Boarding::FirstTime);
    EXPECT_EQ(game.Text("tutorial/chat-box/speaker"), "CAPTAIN CRUISE");
    TapThrough(game);
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(3));

    // The price can't be paid, so the panel goes on in its place.
    TapThrough(game);
    EXPECT_FALSE(game.CanTap("deck/ship/ship-box/buy"));
    game.Tap("tutorial/continue");
    EXPECT_EQ(game.Text("tutorial/chat-box/tap-to-continue"), "TAP TO CONTINUE") << "on the last message";
    game.Tap("tutorial/continue");
    EXPECT_TRUE(Finished(mm, introTutorial));
    EXPECT_EQ(mm.mainUpgradeLevel_SummerEvent, 1);
    EXPECT_FALSE(game.Find("deck/ship/ship-box").IsLifted());
}

// Past the intro: the first group to board brings the guests' tutorial, and nobody else boards while it runs.
TEST_F(CruiseTutorial, TheFirstBoardingBringsTheGuestsTutorialAndTheDeckWaitsForIt) {
    FinishTutorials(mm, {introTutorial});
    mm.mainUpgradeLevel_SummerEvent = 1;
    Board(game, Boarding::FirstTime);
    EXPECT_FALSE(game.Shows("tutorial"));
    game.Run(2.1s);
    ASSERT_TRUE(game.Shows("tutorial"));
    EXPECT_EQ(game.Text("tutorial/chat-box/speaker"), "RANDOM STRANGER");
    EXPECT_EQ(mm.currentGuestGroupSizes.size(), 1u);
    game.Run(12s);
    EXPECT_EQ(mm.currentGuestGroupSizes.size(), 1u) << "nobody boards or leaves meanwhile";

    TapThrough(game);
    EXPECT_TRUE(game.Find("deck/guests/guest-deck").IsLifted());
    TapThrough(game);
    EXPECT_TRUE(game.Find("deck/guests/guest-deck/groups").IsLifted());
    TapThrough(game);
    EXPECT_FALSE(game.Shows("tutorial"));
    EXPECT_TRUE(Finished(mm, guestsTutorial));
    EXPECT_FALSE(game.Find("deck/guests/guest-deck/groups").IsLifted());
    game.Run(2.1s);
    EXPECT_EQ(mm.currentGuestGroupSizes.size(), 2u);
}

// A tap on the chat box goes on as one on the veil around it does.
TEST_F(CruiseTutorial, ATapOnTheChatBoxGoesOn) {
    FinishTutorials(mm, {introTutorial});
    mm.mainUpgradeLevel_SummerEvent = 1;
    Board(game, Boarding::FirstTime);
    game.Run(2.1s);
    ASSERT_TRUE(game.Shows("tutorial"));
    const std::string first = Message(game);
    game.Tap("tutorial/chat-box");
    EXPECT_GT(Message(game).size(), first.size()) << "the first tap types the message out";
    EXPECT_TRUE(game.Shows("tutorial/chat-box/tap-to-continue"));
    game.Tap("tutorial/chat-box");
    EXPECT_TRUE(game.Find("deck/guests/guest-deck").IsLifted()) << "the second goes on";
}

// On the last message, still being typed, one tap closes the tutorial.
TEST_F(CruiseTutorial, TheLastMessageClosesAtOneTapWhileBeingTyped) {
    FinishTutorials(mm, {introTutorial});
    mm.mainUpgradeLevel_SummerEvent = 1;
    Board(game, Boarding::FirstTime);
    game.Run(2.1s);
    TapThrough(game);
    TapThrough(game);
    ASSERT_TRUE(game.Shows("tutorial"));
    ASSERT_FALSE(game.Shows("tutorial/chat-box/tap-to-continue")) << "the last message is being typed";
    game.Tap("tutorial/continue");
    EXPECT_FALSE(game.Shows("tutorial"));
    EXPECT_TRUE(Finished(mm, guestsTutorial));
}

// A tutorial whose occasion comes while the ship's price is pressed waits for the finger to lift: the price keeps
// its tap, and the panel comes up after.
TEST_F(CruiseTutorial, ATutorialThatComesUnderAPressedPriceWaitsForTheFingerToLift) {
    FinishTutorials(mm, {introTutorial});
    mm.mainUpgradeLevel_SummerEvent = 1;
    mm.plinkies_SummerEvent = 5;  // her second level's price
    Cruise& cruise = Board(game, Boarding::FirstTime);
    game.Press("deck/ship/ship-box/buy");
    game.Run(2.1s);
    ASSERT_EQ(mm.currentGuestGroupSizes.size(), 1u) << "the first group boarded";
    EXPECT_TRUE(cruise.Tutorial->tutorialOnGoing) << "the guests' tutorial has begun, and the deck waits";
    EXPECT_FALSE(game.Shows("tutorial")) << "but not under the finger";
    EXPECT_TRUE(game.CanTap("deck/ship/ship-box/buy"));
    game.Release();
    EXPECT_EQ(mm.mainUpgradeLevel_SummerEvent, 2) << "the tap was the price's";
    game.Frame();
    EXPECT_TRUE(game.Shows("tutorial"));
    EXPECT_EQ(game.Text("tutorial/chat-box/speaker"), "RANDOM STRANGER");
}

// The reviews' tutorial opens the lane, by its own message, and ends on the lane's button, which opens the lane.
TEST_F(CruiseTutorial, TheFirstReviewsTutorialOpensTheLaneWhoseButtonEndsIt) {
    FinishTutorials(mm, {introTutorial, guestsTutorial});
    mm.mainUpgradeLevel_SummerEvent = 1;
    Cruise& cruise = Board(game, Boarding::FirstTime);
    EXPECT_TRUE(game.Shows("bar/lane/lock"));
    cruise.Tutorial->CheckTutorial(reviewsTutorial, false, introTutorial);
    ASSERT_TRUE(cruise.Tutorial->tutorialOnGoing);
    TapThrough(game);
    EXPECT_FALSE(Finished(mm, reviewsTutorial));

    TapThrough(game);
    EXPECT_TRUE(Finished(mm, reviewsTutorial)) << "marked by its own message, before its end";
    EXPECT_FALSE(game.Shows("bar/lane/lock"));
    EXPECT_FALSE(game.Shows("tutorial/chat-box/tap-to-continue"));
    game.Tap("bar/lane/open");
    EXPECT_FALSE(cruise.Tutorial->tutorialOnGoing);
    EXPECT_FALSE(game.Shows("tutorial"));
    EXPECT_TRUE(game.Shows("lane-menu"));
    EXPECT_FALSE(game.Find("bar/lane").IsLifted());
}

// By the cruise's own play: the review that the first group to leave writes brings the reviews' tutorial, and the
// sixth review the reply one.
TEST_F(CruiseTutorial, TheFirstReviewBringsTheReviewsTutorialAndTheSixthTheReplyOne) {
    FinishTutorials(mm, {introTutorial, guestsTutorial, particleTutorial, upgradesTutorial});
    mm.mainUpgradeLevel_SummerEvent = 1;
    Board(game, Boarding::FirstTime);
    const auto untilATutorial = [this] {
        for (int second = 0; second < 900 && !game.Shows("tutorial"); ++second) game.Run(1s);
    };
    untilATutorial();
    ASSERT_TRUE(game.Shows("tutorial")) << "no review in a quarter of an hour";
    EXPECT_EQ(mm.reviews_SummerEvent.size(), 1u);
    // The guest who speaks over the first review names no stars but its own, in the message typed out whole.
    if (!game.Shows("tutorial/chat-box/tap-to-continue")) game.Tap("tutorial/continue");
    const std::string counts[] = {"One star", "Two stars", "Three stars", "Four stars", "Five stars"};
    for (int stars = 1; stars <= 5; ++stars) {
        if (Message(game).find(counts[stars - 1]) != std::string::npos) {
            EXPECT_EQ(mm.reviews_SummerEvent.front().starAmount, stars) << Message(game);
        }
    }
    game.Tap("tutorial/continue");
    TapThrough(game);
    game.Tap("bar/lane/open");
    EXPECT_TRUE(Finished(mm, reviewsTutorial));
    EXPECT_TRUE(game.Shows("lane-menu"));
    game.Tap("lane-menu/close");

    untilATutorial();
    ASSERT_TRUE(game.Shows("tutorial"));
    EXPECT_EQ(mm.reviews_SummerEvent.size(), 6u);
    TapThrough(game);
    TapThrough(game);
    game.Tap("bar/reviews/open");
    EXPECT_TRUE(Finished(mm, replyTutorial));
    EXPECT_TRUE(game.Shows("reviews-menu"));
}

// The ship's tenth level brings the sun's tutorial, whose button opens the sun's menu and whose last message points
// into it; the twentieth brings the shop's.
TEST_F(CruiseTutorial, TheShipsMilestonesBringTheSunsAndTheShopsTutorialsEachOpeningItsMenu) {
    FinishTutorials(mm, {introTutorial, guestsTutorial, reviewsTutorial});
    mm.mainUpgradeLevel_SummerEvent = 9;
    mm.plinkies_SummerEvent = 1e6;
    Board(game, Boarding::FirstTime);
    game.Tap("deck/ship/ship-box/buy");
    ASSERT_EQ(mm.mainUpgradeLevel_SummerEvent, 10);
    ASSERT_TRUE(game.Shows("tutorial"));
    TapThrough(game);
    EXPECT_TRUE(Finished(mm, particleTutorial));
    EXPECT_FALSE(game.CanTap("tutorial/continue"));
    game.Tap("bar/sun/open");
    EXPECT_TRUE(game.Shows("sun-menu"));
    EXPECT_TRUE(game.Find("sun-menu/spawn-rate").IsLifted());
    TapThrough(game);
    EXPECT_FALSE(game.Shows("tutorial"));
    EXPECT_FALSE(game.Find("sun-menu/spawn-rate").IsLifted());
    game.Tap("sun-menu/spawn-rate/buy");
    EXPECT_EQ(mm.artSun(SunStat::SR), 1);
    game.Tap("sun-menu/close");

    mm.mainUpgradeLevel_SummerEvent = 19;
    game.Tap("deck/ship/ship-box/buy");
    ASSERT_EQ(mm.mainUpgradeLevel_SummerEvent, 20);
    ASSERT_TRUE(game.Shows("tutorial"));
    EXPECT_TRUE(game.Shows("bar/shop/lock"));
    TapThrough(game);
    EXPECT_TRUE(Finished(mm, upgradesTutorial));
    game.Tap("bar/shop/open");
    EXPECT_TRUE(game.Shows("shop-menu"));
    EXPECT_FALSE(game.Shows("tutorial"));
}

// The reply tutorial waits for the reviews' one however many reviews come, and with it the missions open.
TEST_F(CruiseTutorial, TheReplyTutorialWaitsForTheReviewsOneAndOpensTheReviewsAndTheMissions) {
    FinishTutorials(mm, {introTutorial, guestsTutorial, particleTutorial});
    mm.mainUpgradeLevel_SummerEvent = 10;
    Cruise& cruise = Board(game, Boarding::FirstTime);
    cruise.Tutorial->CheckTutorial(replyTutorial, true, reviewsTutorial);
    EXPECT_FALSE(cruise.Tutorial->tutorialOnGoing);

    FinishTutorials(mm, {reviewsTutorial});
    cruise.Tutorial->CheckTutorial(replyTutorial, true, reviewsTutorial);
    ASSERT_TRUE(cruise.Tutorial->tutorialOnGoing);
    cruise.Tutorial->CheckTutorial(upgradesTutorial, false, introTutorial);
    EXPECT_FALSE(Finished(mm, upgradesTutorial)) << "one at a time";
    EXPECT_FALSE(game.CanTap("bar/missions/open"));
    TapThrough(game);
    TapThrough(game);
    EXPECT_TRUE(game.Find("bar/reviews").IsLifted());
    EXPECT_TRUE(game.Find("bar/missions").IsLifted());
    game.Tap("bar/reviews/open");
    EXPECT_FALSE(game.Shows("tutorial"));
    EXPECT_TRUE(cruise.Unlocks->missionsUnlocked());
    EXPECT_TRUE(game.CanTap("bar/missions/open"));

    // The offer turned down earlier is made again at the next occasion.
    cruise.Tutorial->CheckTutorial(upgradesTutorial, false, introTutorial);
    EXPECT_TRUE(cruise.Tutorial->tutorialOnGoing);
}

// While the sun is still shut, the reply tutorial doesn't promise the missions with the replies alone: it names the
// sun too, and the lit Missions tab's lock names the ship's level that brings it, before and after.
TEST_F(CruiseTutorial, TheReplyTutorialSaysTheMissionsWaitForTheSunToo) {
    FinishTutorials(mm, {introTutorial, guestsTutorial, reviewsTutorial});
    mm.mainUpgradeLevel_SummerEvent = 4;
    Cruise& cruise = Board(game, Boarding::FirstTime);
    cruise.Tutorial->CheckTutorial(replyTutorial, true, reviewsTutorial);
    TapThrough(game);
    TapThrough(game);
    game.Run(3s);  // typed out: the message waits for the Reviews tab
    EXPECT_THAT(Message(game), testing::StartsWith("You have a few replies a day. The missions open with them and the "
                                                   "sun."));
    EXPECT_TRUE(game.Find("bar/missions").IsLifted());
    EXPECT_EQ(game.Text("bar/missions"), "Missions | Missions | Level 10");
    game.Tap("bar/reviews/open");
    EXPECT_FALSE(cruise.Unlocks->missionsUnlocked());
    EXPECT_EQ(game.Text("bar/missions"), "Missions | Missions | Level 10");
}

// The table itself: every tutorial has messages, a first message only speaks, and what a message points at or waits
// for is on the cruise's screen by that path.
TEST(CruiseTutorialMessages, EveryTutorialSpeaksAndPointsAtWhatTheCruiseHas) {
    TestGame game = TestGame::AtLevel(1, true);
    Board(game, Boarding::FirstTime);
    const auto& table = CruiseTutorialMessages();
    ASSERT_EQ(std::ranges::distance(table.Keys()), TutorialStepCount);
    for (int step = 0; step < TutorialStepCount; ++step) {
        const auto messages = table.GetValue(TutorialName_SummerEvent(step));
        ASSERT_FALSE(messages.empty()) << step;
        const auto& first = messages.front();
        EXPECT_FALSE(first.highlightUI || first.useActionButton || first.runMethodAfterMessage) << step;
        for (const auto& message : messages) {
            EXPECT_FALSE(message.message.empty()) << step;
            EXPECT_EQ(message.highlightUI, !message.highlightedUI.empty()) << message.message;
            for (const std::string& part : message.highlightedUI) EXPECT_NO_THROW(game.Find(part)) << message.message;
            if (message.useActionButton) {
                EXPECT_NO_THROW(game.Find<Button>(message.actionContinueButton));
            }
            EXPECT_EQ(message.runMethodAfterMessage, message.messageMethod != nullptr) << message.message;
        }
    }
}

}  // namespace
}  // namespace orvak
