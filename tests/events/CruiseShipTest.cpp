/*
 * Sets the ship's level and the plinkies straight in the game's state, buys through her box, then
 * reads both the state and the box's texts back. Each test that moors her goes aboard first, since
 * the helper reaches the cruise through the event switch. The last test needs no game at all, as
 * its sentence comes from a static method.
 */
#include <gtest/gtest.h>

#include "CruiseAboard.h"
#include "events/summer/MainUpgrade_SummerEvent.h"

// The cruise ship, by taps on her box: built with the tutorial's plinkies, then raised level by level towards the
// milestones that open the cruise.

namespace orvak {
namespace {

using enum MainUpgradeMilestoneEnums;

// The ship at `level`, with `plinkies`, as her box shows her.
void Moor(TestGame& game, int level, BD plinkies) {
    game.mm.mainUpgradeLevel_SummerEvent = level;
    game.mm.plinkies_SummerEvent = plinkies;
    // Comes after both writes, so that what answers the hook finds the new level and the new
    // plinkies together.
    CruiseOf(game.mm.EventSwitch->Aboard())->hooks.PlinkiesChanged();
}

TEST(CruiseShip, TheTutorialsPlinkiesBuildHerAndNothingIsLeft) {
    TestGame game = TestGame::AtLevel(1, true);
    Board(game);
    EXPECT_TRUE(game.Shows("deck/ship/ship-box/build-box"));
    EXPECT_EQ(game.Text("deck/ship/ship-box/requirement"), "AT LEVEL 1:");
    EXPECT_EQ(game.Text("deck/ship/ship-box/bonus"), "BUILD CRUISE SHIP");
    EXPECT_FALSE(game.CanTap("deck/ship/ship-box/buy")) << "no plinkies yet";

    // The first level costs 1e20, which the button writes as 100.00Qu, so paying it leaves exactly
    // 0.
    Moor(game, 0, BD(1e20));
    EXPECT_EQ(game.Text("deck/ship/ship-box/buy"), "100.00Qu");
    game.Tap("deck/ship/ship-box/buy");
    EXPECT_EQ(game.mm.mainUpgradeLevel_SummerEvent, 1);
    EXPECT_EQ(game.mm.plinkies_SummerEvent, BD(0));
    EXPECT_FALSE(game.Shows("deck/ship/ship-box/build-box"));
    EXPECT_EQ(game.Text("deck/ship/ship-box/bonus-box"), "1 / 100 | X1.05 PLINKIES PER GUEST");
    EXPECT_EQ(game.Text("deck/ship/ship-box/requirement"), "AT LEVEL 10:");
    EXPECT_EQ(game.Text("deck/ship/ship-box/bonus"), "UNLOCK THE ARTIFICIAL SUN");
    EXPECT_FALSE(game.CanTap("deck/ship/ship-box/buy")) << "the next level costs 5, and none are left";
}

TEST(CruiseShip, EachLevelCostsItsShareOfTheWayToTheNextMilestone) {
    TestGame game = TestGame::AtLevel(1, true);
    // The first row buys level 10, which would bring the sun's tutorial, and its panel would lie
    // over the deck and take the later taps.
    FinishTutorials(game.mm, {TutorialName_SummerEvent::particleTutorial, TutorialName_SummerEvent::upgradesTutorial});
    Board(game);
    // The share is the level over the next milestone's level, counted from 0 and not from the last
    // milestone. At 40 that is 500 + 9,500 × 40 / 50 = 8,100, and at 99 it is 10,000 + 90,000 × 99
    // / 100 = 99,100.
    const struct {
        int level;
        double plinkies, left;  // with a thousand to spend, as the level costs 1000 - left
        std::string_view requirement, opens;
    } cases[] = {
        {9, 1000, 955, "AT LEVEL 10:", "UNLOCK THE ARTIFICIAL SUN"},     // 5 a level up to the sun
        {10, 1000, 950, "AT LEVEL 20:", "UNLOCK THE UPGRADE MENU"},      // the milestone's own price
        {11, 1000, 922.5, "AT LEVEL 20:", "UNLOCK THE UPGRADE MENU"},    // 50 + 50 × 11 / 20
        {21, 1000, 620, "AT LEVEL 30:", "GUESTS CAN ARRIVE IN GROUPS"},  // 100 + 400 × 21 / 30
        {40, 10'000, 1'900, "AT LEVEL 50:", "YOUR OVERALL REVIEW RATING BECOMES A MULTIPLIER TO STARS EARNED"},
        {99, 100'000, 900, "AT LEVEL 100:", "10% CHANCE TO CRIT X2 PLINKIES PER GUEST"},
    };
    for (const auto& ship : cases) {
        Moor(game, ship.level, BD(ship.plinkies));
        EXPECT_EQ(game.Text("deck/ship/ship-box/requirement"), ship.requirement) << ship.level;
        EXPECT_EQ(game.Text("deck/ship/ship-box/bonus"), ship.opens) << ship.level;
        game.Tap("deck/ship/ship-box/buy");
        EXPECT_EQ(game.mm.mainUpgradeLevel_SummerEvent, ship.level + 1);
        EXPECT_NEAR(game.mm.plinkies_SummerEvent.ToDouble(), ship.left, 1e-9) << ship.level;
    }
}

TEST(CruiseShip, AtHerTopSheIsFinishedWhateverThePlinkies) {
    TestGame game = TestGame::AtLevel(1, true);
    MainUpgrade_SummerEvent& ship = *Board(game).Ship;
    Moor(game, 100, BD(1e30));
    EXPECT_TRUE(game.Shows("deck/ship/ship-box/max"));
    EXPECT_FALSE(game.CanTap("deck/ship/ship-box/buy"));
    // Called directly, past the button that can't be tapped, to show that the method itself
    // refuses.
    ship.BuyUpgrade();
    EXPECT_EQ(game.mm.mainUpgradeLevel_SummerEvent, 100) << "no level past the top";
    // With no milestone left the key falls back to the first, the same answer as at level 0, so
    // the key alone can't tell a finished ship from an unbuilt one.
    EXPECT_EQ(ship.GetMilestoneKey(KeyType::next), buildCruiseShip);

    Moor(game, 0, BD(0));
    EXPECT_EQ(ship.GetMilestoneKey(KeyType::next), buildCruiseShip);
    EXPECT_EQ(ship.GetMilestoneKey(KeyType::current), buildCruiseShip) << "the first, when the next is the first";
    // A milestone's own level counts as reached: at 30 the groups are already the previous one.
    Moor(game, 30, BD(0));
    EXPECT_EQ(ship.GetMilestoneKey(KeyType::next), overallRatingMult);
    EXPECT_EQ(ship.GetMilestoneKey(KeyType::previous), unlockGroups);
    EXPECT_FALSE(game.Shows("deck/ship/ship-box/max"));
}

TEST(CruiseShip, SaysHowManyLevelsAreStillToGo) {
    EXPECT_EQ(MainUpgrade_SummerEvent::LevelsToGo(4, 15), "Get an additional 11 levels in the Main Upgrade.");
    EXPECT_EQ(MainUpgrade_SummerEvent::LevelsToGo(7, 20), "Get an additional 13 levels in the Main Upgrade.");
}

}  // namespace
}  // namespace orvak
