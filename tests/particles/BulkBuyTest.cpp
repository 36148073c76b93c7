/*
 * Covers the bulk amount shared by the particle and market sheets: tapping through its presets,
 * and SetBBValue repairing a stored list.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "ui/BottomMenuHandler.h"

namespace orvak {
namespace {

TEST(BulkBuy, ThePillStepsThroughThePresetsForEverySheet) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.BMH->OpenActiveParticleUpgrade();
    // The fifth tap proves the wrap from x25 to x1 and leaves x5 set for the prices below.
    for (const char* amount : {"x5", "x10", "x25", "x1", "x5"}) {
        game.Tap("main/alpha/bulk");
        EXPECT_EQ(game.Text("main/alpha/bulk"), amount);
    }
    EXPECT_EQ(game.Text("main/alpha/spawn-rate/buy"), "30.53");

    game.mm.BMH->OpenMarketButton();
    EXPECT_EQ(game.Text("main/market/bulk"), "x5");
    EXPECT_EQ(game.Text("main/market/buyers/buy"), "78,100.00");  // 100 × (1 + 5 + 25 + 125 + 625)
}

TEST(BulkBuy, BrokenPresetsAreRepaired) {
    // With nothing usable the defaults return; 2,000,000,000 is cut to 1000 while 0 and -1 are
    // dropped; of nine usable values the first eight stay, losing the 1.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{0, -4}, {1, 5, 10, 25}},
        {{2'000'000'000, 0, 3, -1}, {1000, 3}},
        {{0, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {9, 8, 7, 6, 5, 4, 3, 2}},
    };
    TestGame game = TestGame::AfterTutorial();
    for (const auto& [stored, repaired] : cases) {
        game.mm.bulkBuyPresetValues = stored;
        game.mm.BB->SetBBValue();
        EXPECT_EQ(game.mm.bulkBuyPresetValues, repaired);
        EXPECT_EQ(game.mm.BB->BBval, repaired[0]);
    }
}

}  // namespace
}  // namespace orvak
