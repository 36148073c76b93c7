/*
 * Tests the shop's entries on a bare deck, with four upgrades, one for each kind of calculation. A
 * test writes levels, sun output and the ship's level into mm, then calls InitializeUpgrades,
 * which makes the entries and fits the list of levels to the shop. Purchases go through the
 * buttons or straight through BuyUpgrade; after a later change made directly in mm, the test calls
 * the matching refresh before it looks at the entries again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Widgets.h"
#include "events/CruiseDeck.h"
#include "events/summer/Upgrades_SummerEvent.h"
#include "support/BDMatchers.h"

// The cruise's shop, by taps: its entries' texts for each kind of bonus, the purchase in sun output up to the last
// level, and the lock of an entry that the ship hasn't reached.

namespace orvak {
namespace {

using enum CalculationType;

struct Shop : CruiseDeck, testing::Test {
    Shop() {
        // Each tier holds its first level, the price's growth factor and the amount added per
        // level. The price is (base + amount x level) x factor^level.
        const std::vector<UpgradeCostVariables> tiers{{0, 1.2, 3}, {4, 2, 10}};
        // After the kind come the step, the last level and the ship level that unlocks the entry.
        // Tests address upgrades by their place here, so 1 is Solar Lens and 2 is Extra Berths,
        // while paths use the name in lower case with hyphens.
        tuning.Upgrades = {
            {"Friendly Crew", "", "rating chance", 20, tiers, exponential, 0.25, 10, 0, "sentiment_satisfied"},
            {"Solar Lens", "", "sun bonus", 20, tiers, multiplicative, 1.2, 5, 15, "wb_sunny"},
            {"Extra Berths", "", "guest capacity", 20, tiers, additive, 2, 3, 0, "bed"},
            {"Faster Tenders", "", "seconds between guests", 20, tiers, subtractive, 0.05, 20, 0, "directions_boat"},
        };
        stage.Root().Add(ShopMenu(widgets));
        shop = std::make_unique<Upgrades_SummerEvent>(cruise, widgets);
    }

    ShopWidgets widgets;
    std::unique_ptr<Upgrades_SummerEvent> shop;
};

TEST_F(Shop, AnEntryShowsWhatAllItsLevelsGiveAndWhatALevelGivesByItsKind) {
    mm.upgradeLevels_SummerEvent = {3, 2, 3, 4};
    // Past the 15 that Solar Lens asks for, so no entry is locked.
    mm.mainUpgradeLevel_SummerEvent = 20;
    shop->InitializeUpgrades();
    const struct {
        std::string_view entry;
        std::string bonus, perLevel, level;
    } cases[] = {
        // The factors are written one above what they are, the bonus and a level's step alike.
        {"friendly-crew", "x2.75", "x1.25 rating chance", "3/10"},  // 0.25 x 3 + 1, written + 1
        {"solar-lens", "x2.44", "x2.2 sun bonus", "2/5"},           // 1.2^2, written + 1; a level's 1.2 + 1
        {"extra-berths", "+6.00", "+2 guest capacity", "3/3"},
        {"faster-tenders", "-0.20", "-0.05 seconds between guests", "4/20"},
    };
    for (const auto& c : cases) {
        const std::string entry(c.entry);
        EXPECT_EQ(deck.Text("upgrades/" + entry + "/bonus"), c.bonus) << entry;
        EXPECT_EQ(deck.Text("upgrades/" + entry + "/per-level"), c.perLevel) << entry;
        EXPECT_EQ(deck.Text("upgrades/" + entry + "/level"), c.level) << entry;
    }
    EXPECT_EQ(deck.Text("upgrades/friendly-crew/name"), "Friendly Crew");
    // Level 3 of 10.
    EXPECT_FLOAT_EQ(shop->allUpgrades()[0].widgets.fillImage->Fill(), 0.3f);
    EXPECT_EQ(shop->allUpgrades()[0].widgets.icon->GetSurface().Picture, "sentiment_satisfied");
}

TEST_F(Shop, ALevelCostsItsPriceInSunOutputUpToTheLastWhereTheButtonMayLightButBuysNothing) {
    mm.sunOutput_SummerEvent_Current = 100;
    shop->InitializeUpgrades();
    // Levels 0 and 1 both cost (20 + 3) x 1.2; level 2 costs 26 x 1.44.
    EXPECT_EQ(deck.Text("upgrades/extra-berths/buy"), "27.60");
    // The first purchase leaves the price as it was, because level 0 is priced as level 1.
    deck.Tap("upgrades/extra-berths/buy");
    EXPECT_THAT(mm.sunOutput_SummerEvent_Current, IsAbout(72.4));
    EXPECT_EQ(deck.Text("upgrades/extra-berths/buy"), "27.60");
    EXPECT_EQ(deck.Text("upgrades/extra-berths/bonus"), "+2.00");
    deck.Tap("upgrades/extra-berths/buy");
    EXPECT_THAT(mm.sunOutput_SummerEvent_Current, IsAbout(44.8));
    EXPECT_EQ(deck.Text("upgrades/extra-berths/buy"), "37.44");
    deck.Tap("upgrades/extra-berths/buy");
    EXPECT_THAT(mm.sunOutput_SummerEvent_Current, IsAbout(7.36));
    EXPECT_EQ(mm.upgradeLevels_SummerEvent[2], 3);
    EXPECT_TRUE(deck.Shows("upgrades/extra-berths/max"));
    EXPECT_FLOAT_EQ(shop->allUpgrades()[2].widgets.fillImage->Fill(), 1);
    // A purchase in one entry has to update the buttons of the others too, since they spend the
    // same sun output.
    EXPECT_FALSE(deck.Find<Button>("upgrades/friendly-crew/buy").IsInteractable()) << "27.60 is beyond 7.36";

    mm.sunOutput_SummerEvent_Current = 1000;
    shop->SetAllBuyButtonsState();
    EXPECT_TRUE(deck.Find<Button>("upgrades/extra-berths/buy").IsInteractable()) << "lit by the sun output alone";
    EXPECT_FALSE(deck.CanTap("upgrades/extra-berths/buy")) << "under the mark of the last level";
    // The purchase checks the last level for itself, so a call that bypasses the cover neither
    // charges nor raises the level.
    EXPECT_FALSE(shop->BuyUpgrade(2));
    EXPECT_EQ(mm.sunOutput_SummerEvent_Current, BD(1000));
    EXPECT_EQ(mm.upgradeLevels_SummerEvent[2], 3);
}

TEST_F(Shop, AnEntryTheShipHasntReachedSaysHowFarItIsAndItsCoverKeepsTheTaps) {
    mm.mainUpgradeLevel_SummerEvent = 4;
    mm.sunOutput_SummerEvent_Current = 100;
    shop->InitializeUpgrades();
    // The ship is at 4 and the entry asks for 15, which leaves 11.
    EXPECT_EQ(deck.Text("upgrades/solar-lens/lock/requirement"), "Get an additional 11 levels in the Main Upgrade.");
    EXPECT_TRUE(deck.Shows("upgrades/solar-lens/lock"));
    EXPECT_FALSE(deck.CanTap("upgrades/solar-lens/buy"));
    EXPECT_TRUE(deck.CanTap("upgrades/friendly-crew/buy")) << "open from the start";

    // The purchase itself doesn't ask: the cover is the lock.
    EXPECT_TRUE(shop->BuyUpgrade(1));
    EXPECT_EQ(mm.upgradeLevels_SummerEvent[1], 1);

    // Reaching the required level exactly is enough to lift the lock. The 72.4 left after the
    // purchase still covers the next 27.60.
    mm.mainUpgradeLevel_SummerEvent = 15;
    shop->UpdateAllLockedOverlays();
    EXPECT_FALSE(deck.Shows("upgrades/solar-lens/lock"));
    EXPECT_TRUE(deck.CanTap("upgrades/solar-lens/buy"));
}

TEST_F(Shop, OpeningTheShopAgainMakesNoNewEntriesAndFitsTheLevelsToTheShop) {
    mm.upgradeLevels_SummerEvent = {1, 2, 3, 4, 5, 6};  // from a longer shop
    shop->InitializeUpgrades();
    shop->InitializeUpgrades();
    EXPECT_EQ(widgets.layoutGroup->Children().size(), 4u);
    // The extra levels at the end are dropped and the first four keep their places.
    EXPECT_EQ(mm.upgradeLevels_SummerEvent, (std::vector<int>{1, 2, 3, 4}));

    mm.upgradeLevels_SummerEvent = {2};
    shop->InitializeUpgrades();
    // Levels missing from a shorter list start at 0, and the existing entries show them at once.
    EXPECT_EQ(mm.upgradeLevels_SummerEvent, (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(deck.Text("upgrades/solar-lens/level"), "0/5");
}

}  // namespace
}  // namespace orvak
