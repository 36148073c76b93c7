/*
 * Checks the multiplier on Data Cubes, the panel that itemises it, and the replicator, a bonus
 * that grows with the hours since the last Singularity Event. TotalDCMultiplier works the product
 * out from the state on each call, while the panel's total shows the figure the reset stored at
 * its last tick. The replicator is tested both as a plain formula and through its tick, which
 * needs the item and a known time.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "reset/DCReplicator.h"
#include "reset/DataCubeMultiplier.h"
#include "reset/ResetSimulation.h"
#include "support/BDMatchers.h"

namespace orvak {
namespace {

// Puts the panel into the scene of a game past the tutorial. The game is declared before mm, which
// refers into it, and the constructor's body runs once all three members exist.
struct Multiplier : testing::Test {
    Multiplier() { game.scene.Root().Add(DCMultiplierPanel(panel)); }

    // Four sources of four kinds: a whole percent, a percent in double precision, a factor and two fixed perks.
    void OwnSomeBonuses() {
        mm.LVLRewardClaimed[{300}] = true;  // +40 %
        mm.PItem[4] = true;
        mm.RS->Replicator.DCReplicatorBonus = 25;
        mm.Perk_G[5] = mm.Perk_G[7] = true;  // x1.1 and x1.25
        mm.LVLRewardClaimed[{500}] = true;   // x1.5
    }

    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    DCMultiplierWidgets panel;
};

TEST_F(Multiplier, ANewGameGetsOnlyTheDataBonus) {
    // The data bonus is 100%, so the multiplier is 1 + 1.
    EXPECT_EQ(TotalDCMultiplier(mm), 2);
}

TEST_F(Multiplier, EveryFactorCountsAndAWholePercentIsWorkedOutInSinglePrecision) {
    OwnSomeBonuses();
    // 2 × 1.4f × 1.25 × (1.1 × 1.25) × 1.5, where 1.4f is 1.39999997615814208984375.
    EXPECT_THAT(TotalDCMultiplier(mm), IsAbout(7.21874987706542015, 1e-15));
}

TEST_F(Multiplier, ThePanelShowsWhatIsOwnedInTheFormOfEachFactor) {
    OwnSomeBonuses();
    mm.RS->DataCubeBonusCalcTick();  // the total is the reset's, as of the clock's last second
    UpdateDCPerMinDetailsTexts(mm, panel, PanelRefresh::Full);
    EXPECT_EQ(game.Text("dc-multiplier/level-300-reward"), "x1.40");
    EXPECT_EQ(game.Text("dc-multiplier/replicator"), "25.00%");
    EXPECT_EQ(game.Text("dc-multiplier/green-perk-5"), "10%");
    EXPECT_EQ(game.Text("dc-multiplier/green-perk-7"), "25%");
    EXPECT_EQ(game.Text("dc-multiplier/data-bonus"), "100%");
    // The total is written as the reset menu writes it, with a space after the "x", unlike the factors.
    EXPECT_EQ(game.Text("dc-multiplier/total"), "x 7.22");
    // A row whose bonus isn't owned is hidden, even between two that are shown.
    EXPECT_FALSE(game.Shows("dc-multiplier/green-perk-6"));
    EXPECT_FALSE(game.Shows("dc-multiplier/companions"));
}

TEST_F(Multiplier, APartialRefreshLeavesTheRowsThatDontMoveDuringPlay) {
    UpdateDCPerMinDetailsTexts(mm, panel, PanelRefresh::Full);
    OwnSomeBonuses();
    // No bonus tick runs after the bonuses are granted, so the total stays at 2.00, and the
    // replicator's row keeps its text and stays hidden.
    UpdateDCPerMinDetailsTexts(mm, panel, PanelRefresh::Partial);
    EXPECT_EQ(game.Text("dc-multiplier/replicator"), "0.00%");
    EXPECT_FALSE(game.Shows("dc-multiplier/replicator"));
    EXPECT_EQ(game.Text("dc-multiplier/total"), "x 2.00");
}

TEST(Replicator, GrowsFromTheTwelfthHourOnAndStopsAtItsCap) {
    struct Case {
        double Hours;
        bool Faster;
        double Retained, Bonus;
    };
    // (0.0625 h + h² / 518 + 5) × 2.2, or / 388 with item 110, plus what was retained.
    for (const auto [hours, faster, retained, bonus] : {
             // Below 12 hours just the retained bonus counts. At 12 it is (0.75 + 0.278 + 5) ×
             // 2.2, about 13.26, and the last row would pass 4e21 without the cap of 1e20.
             Case{11.99, false, 3, 3},
             {12, false, 0, 13.261583011583012},
             {12, true, 0, 13.466494845360828},
             {24, false, 0, 16.746332046332046},
             {100, true, 1.5, 82.95103092783506},
             {1e12, false, 0, 1e20},
         })
        EXPECT_DOUBLE_EQ(DCReplicatorBonusAfter(hours, faster, retained), bonus) << hours << " hours";
}

TEST(Replicator, CountsTheHoursSinceTheLastEventOnlyWithItsItem) {
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    mm.TimeofLastSE = mm.OI->UnixNow() - 24 * 3600;
    mm.Mod19DCReplicatorRetained = 2;
    mm.RS->DCReplicatorCalcTick();
    EXPECT_EQ(mm.RS->Replicator.DCReplicatorBonus, 0);

    mm.PItem[4] = true;
    mm.RS->DCReplicatorCalcTick();
    // 24 hours give 16.746, and the 2 retained are added.
    EXPECT_DOUBLE_EQ(mm.RS->Replicator.DCReplicatorBonus, 18.746332046332046);

    mm.PItem[4] = false;
    // Without the item the tick sets the bonus to 0 instead of leaving the last one standing.
    mm.RS->DCReplicatorCalcTick();
    EXPECT_EQ(mm.RS->Replicator.DCReplicatorBonus, 0);
}

TEST(Replicator, WaitsForTheTimeToBeKnown) {
    FakePlatform machine;
    machine.Settings["time/service"] = "https://time.test/now";  // which never answers
    TestGame game(std::move(machine));
    MM& mm = game.mm;
    // Taken from the platform's clock, since the game doesn't know the time yet.
    mm.TimeofLastSE = floor<std::chrono::seconds>(game.platform.Clock - 24h).time_since_epoch().count();
    mm.PItem[4] = true;
    // A value the formula doesn't give for 24 hours, so finding it again proves that the tick left
    // it alone.
    mm.RS->Replicator.DCReplicatorBonus = 7;
    ASSERT_TRUE(mm.OI->CurrentTimeUnknown());

    mm.RS->DCReplicatorCalcTick();
    EXPECT_EQ(mm.RS->Replicator.DCReplicatorBonus, 7);
    game.Run(3s);
    // At 24 hours the bonus grows by about 0.34 an hour, so three seconds add some 0.0003, well
    // within the tolerance.
    EXPECT_NEAR(mm.RS->Replicator.DCReplicatorBonus, 16.746332046332046, 0.01) << "24 hours and a few seconds";
}

}  // namespace
}  // namespace orvak
