#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/CruiseDeck.h"
#include "events/summer/GuestHandler_SummerEvent.h"
#include "events/summer/TutorialPanel.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "support/BDMatchers.h"

// The cruise's guests: a group boards when its time comes and there is room, pays as it boards, and leaves with its
// circle when its stay is over; the groups aboard outlast the cruise's scene.

namespace orvak {
namespace {

struct Guests : CruiseDeck, testing::Test {
    Guests() {
        mm.mainUpgradeLevel_SummerEvent = 1;  // the ship is built
        stage.Root().Add(GuestDeck(widgets));
    }

    // The handler as a new visit makes it, from what the state holds.
    GuestHandler_SummerEvent& Board() {
        guests = std::make_unique<GuestHandler_SummerEvent>(cruise, widgets);
        guests->Initialize();
        return *guests;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            guests->GuestAddingTick();
            guests->GuestsStayTick();
        }
    }

    // The sizes on the circles, in their order.
    std::vector<std::string> Circles() const {
        std::vector<std::string> sizes;
        for (const auto& circle : widgets.guestCircles->Children()) {
            sizes.push_back(static_cast<Label&>(*circle->Find("size")).Text());
        }
        return sizes;
    }

    // The tutorial, with no table of messages: it starts nothing.
    CruiseTutorialWidgets TutorialOnStage() {
        CruiseTutorialWidgets panel;
        stage.Root().Add(TutorialPanel(panel));
        return panel;
    }

    GuestWidgets widgets;
    std::unique_ptr<GuestHandler_SummerEvent> guests;
    CruiseTutorialWidgets tutorialWidgets = TutorialOnStage();
    Tutorial_SummerEvent tutorial{cruise, tutorialWidgets};
};

TEST_F(Guests, AGroupBoardsWhenItsTimeComesPaysAndLeavesWhenItsStayIsOver) {
    Board();
    // Two seconds between groups, ten aboard; before groups open, each is one guest. It pays 1 to 4 plinkies, drawn,
    // times 1.05 for the ship's level: the middle of the draw, 2.5, makes 2.625.
    platform.NextRandoms = {0.5};
    Steps(99);
    EXPECT_EQ(mm.currentGuestAmount_SummerEvent, 0);
    EXPECT_NEAR(widgets.nextGuestFill->Fill(), 0.99, 1e-4);
    Steps(3);
    ASSERT_EQ(guests->currentGuests().size(), 1u) << "boarded at about 2 s";
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(2.625));
    EXPECT_EQ(mm.plinkies_SummerEvent_AllTime, BD(2.625));
    EXPECT_EQ(deck.Text("guest-deck/aboard"), "1 / 5");
    EXPECT_EQ(deck.Text("guest-deck/all-time"), "1");
    EXPECT_EQ(Circles(), std::vector<std::string>{"1"});
    EXPECT_EQ(mm.currentGuestGroupSizes, std::vector<int>{1});

    Steps(480);  // about 9.6 s aboard, and a second group has come
    ASSERT_EQ(mm.currentGuestLeaveTimes.size(), mm.currentGuestGroupSizes.size());
    EXPECT_NEAR(mm.currentGuestLeaveTimes[0], 9.62, 0.03);
    ASSERT_EQ(guests->currentGuests().size(), 5u) << "one a little over every 2 s";
    Steps(25);
    EXPECT_EQ(guests->currentGuests().size(), 4u) << "the first group left after 10 s";
    EXPECT_EQ(Circles().size(), 4u) << "its circle went with it";
}

TEST_F(Guests, AtCapacityEightWithSixAboardADrawnGroupOfFourBoardsTwo) {
    Shop(ShopBonus::GuestCapacity, 3);  // 5 + 3
    Shop(ShopBonus::GroupSize, 10);     // groups of up to 3 x round(1 + 0.1 x 10) = 6, not included
    mm.mainUpgradeLevel_SummerEvent = 30;
    mm.currentGuestGroupSizes = {3, 3};
    mm.currentGuestLeaveTimes = {1, 2};
    mm.allTimeGuestAmount_SummerEvent = 6;
    Board();
    ASSERT_EQ(deck.Text("guest-deck/aboard"), "6 / 8");

    mm.currentGuestArriveTime = 2;  // the next group is due
    platform.NextRandoms = {0.7};   // 1 + the floor of 0.7 x 5: a group of 4
    Steps(1);
    EXPECT_EQ(mm.currentGuestAmount_SummerEvent, 8);
    EXPECT_EQ(mm.allTimeGuestAmount_SummerEvent, 8) << "the two that fitted";
    EXPECT_EQ(mm.currentGuestGroupSizes, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(Circles(), (std::vector<std::string>{"3", "3", "2"}));
    EXPECT_EQ(deck.Text("guest-deck/aboard"), "8 / 8");

    // Full: the arrival fill shows full, and the time gathered waits for room.
    mm.currentGuestArriveTime = 1.5f;
    Steps(10);
    EXPECT_EQ(widgets.nextGuestFill->Fill(), 1);
    EXPECT_EQ(mm.currentGuestArriveTime, 1.5f);
}

TEST_F(Guests, ANewVisitBoardsTheGroupsAgainWithTheirTimesWithoutPayingOrCountingThem) {
    Shop(ShopBonus::GuestCapacity, 3);
    mm.currentGuestGroupSizes = {3, 1, 2};
    mm.currentGuestLeaveTimes = {9.99f, 5, 1};
    mm.allTimeGuestAmount_SummerEvent = 6;
    mm.plinkies_SummerEvent = 7;
    Board();
    EXPECT_EQ(Circles(), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(deck.Text("guest-deck/aboard"), "6 / 8");
    EXPECT_EQ(mm.plinkies_SummerEvent, BD(7));
    EXPECT_EQ(mm.allTimeGuestAmount_SummerEvent, 6);

    Steps(1);
    EXPECT_EQ(mm.currentGuestGroupSizes, (std::vector<int>{1, 2}));
    ASSERT_EQ(mm.currentGuestLeaveTimes.size(), 2u);
    EXPECT_FLOAT_EQ(mm.currentGuestLeaveTimes[0], 5.02f);
    EXPECT_FLOAT_EQ(mm.currentGuestLeaveTimes[1], 1.02f);
    EXPECT_EQ(Circles(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(deck.Text("guest-deck/aboard"), "3 / 8");

    // Another visit, from those lists: two circles, three guests.
    Board();
    EXPECT_EQ(Circles(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(mm.currentGuestAmount_SummerEvent, 3);
}

TEST_F(Guests, AGroupThatNoLongerFitsIsDroppedFromTheListsOnANewVisit) {
    // Five aboard fill the ship, and the last list entry has no room.
    mm.currentGuestGroupSizes = {3, 2, 1};
    mm.currentGuestLeaveTimes = {1, 2, 3, 4};  // one time too many, cut
    Board();
    EXPECT_EQ(mm.currentGuestGroupSizes, (std::vector<int>{3, 2}));
    EXPECT_EQ(mm.currentGuestLeaveTimes, (std::vector<float>{1, 2}));
    EXPECT_EQ(Circles().size(), 2u);
}

TEST_F(Guests, NobodyBoardsBeforeTheShipIsBuiltAndTheTutorialHoldsEveryTimer) {
    mm.mainUpgradeLevel_SummerEvent = 0;
    Board();
    Steps(300);
    EXPECT_EQ(mm.currentGuestAmount_SummerEvent, 0);
    EXPECT_EQ(mm.currentGuestArriveTime, 0);
    EXPECT_EQ(widgets.nextGuestFill->Fill(), 1) << "full, while nobody can board";

    mm.mainUpgradeLevel_SummerEvent = 1;
    mm.currentGuestGroupSizes = {1};
    mm.currentGuestLeaveTimes = {4};
    mm.currentGuestArriveTime = 0.5f;
    Board();
    tutorial.tutorialOnGoing = true;
    Steps(300);
    EXPECT_EQ(mm.currentGuestArriveTime, 0.5f);
    EXPECT_EQ(mm.currentGuestLeaveTimes, std::vector<float>{4});
    EXPECT_EQ(guests->currentGuests().size(), 1u);
}

}  // namespace
}  // namespace orvak
