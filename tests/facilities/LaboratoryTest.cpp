/*
 * Drives the laboratory in a running test game and checks how staff and levels turn into a
 * percentage added to Alpha output. The fixture's tests share one pattern: they put amounts,
 * levels and perks straight into the game state or tap the real buttons, have the bonuses worked
 * out, then compare the laboratory's bonus with a product done by hand. State written directly is
 * followed by a batcher, check or rebuild call before a bonus that depends on it is read, except
 * for one perk that counts at once.
 */
#include <gtest/gtest.h>

#include "facilities/Laboratory.h"
#include "harness/TestGame.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"

// With nothing else owned a scientist costs 50 Goo and each after it 1.19 times more, equipment 20,000 and morale
// 200,000. The laboratory itself costs 2,000 Goo, its equipment 5e10 and its morale 5e12.

namespace orvak {
namespace {

struct Lab : testing::Test {
    Lab() {
        mm.Unlocked[Particle::Beta] = true;
        game.Refresh();
    }

    // As the one-second recomputation leaves it.
    BD AlphaOutput() {
        game.Run(1s);
        return mm.Producers[Particle::Alpha]->OutputPerSec;
    }

    // Declared before the reference below, which binds to a member of it; members are initialised
    // in this order.
    TestGame game = TestGame::AtLevel(5);
    MM& mm = game.mm;
};

TEST_F(Lab, ScientistsEquipmentAndMoraleMultiplyAlpha) {
    mm.LabP = true;
    const BD before = AlphaOutput();
    mm.Sci_Amt = 200;
    mm.EquipL = 6;
    mm.MoraleL = 4;
    mm.Lab->GeneralUpgradeBatcher();
    // 200 × (5 + 6 × 5) × (1 + 4 × 10 / 100)
    EXPECT_THAT(mm.Lab->LabBonusToEnergy(), IsAbout(9'800));
    // The bonus is a percentage on top of the plain output: +9,800 % is 98 times more, so 99 times
    // in all.
    EXPECT_THAT(AlphaOutput(), IsAbout(before * 99));

    // No batcher runs after the reset, so the reset itself has to bring the bonus down to zero.
    mm.RS->ResetSimulationEvent();
    EXPECT_EQ(mm.Lab->LabBonusToEnergy(), 0);
    EXPECT_EQ(mm.Sci_Amt, 0);
}

TEST_F(Lab, IsUnlockedAndStaffedByTaps) {
    const BD before = AlphaOutput();
    // Exactly one of each purchase below, with two scientists at 50 and 50 × 1.19 = 59.5. Paying
    // in floating point may leave a crumb, hence the tolerance on what remains.
    mm.B_Amt() = 2'000 + 50 + 59.5 + 5e10 + 20'000 + 5e12 + 200'000;
    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/laboratory/lock/buy");
    game.Tap("main/upgrades/laboratory");
    EXPECT_FALSE(game.CanTap("lab/equipment/buy")) << "under its cover";
    for (const char* tap : {"lab/scientists/buy", "lab/scientists/buy", "lab/equipment/lock/buy", "lab/equipment/buy",
                            "lab/morale/lock/buy", "lab/morale/buy"})
        game.Tap(tap);
    EXPECT_EQ(mm.SciL, 2);
    EXPECT_EQ(mm.Sci_Amt, 2);
    EXPECT_EQ(mm.EquipL, 1);
    EXPECT_EQ(mm.MoraleL, 1);
    EXPECT_LT(mm.B_Amt(), 0.01);
    // 2 × (5 + 5) × (1 + 10 / 100)
    EXPECT_THAT(mm.Lab->LabBonusToEnergy(), IsAbout(22));
    EXPECT_THAT(AlphaOutput(), IsAbout(before * 1.22));
    EXPECT_EQ(game.Text("lab/output"), "+22.00%");

    // A third scientist would cost about 70.8.
    game.Tap("lab/scientists/buy");
    EXPECT_EQ(mm.SciL, 2) << "nothing left to pay with";
}

// A tap buys the bulk amount once; a hold buys it at the press and then once a frame from a second on, and its
// ending click nothing.
TEST_F(Lab, AHeldLineRepeatsItsBulkAmountAndLeavesTheOthersFree) {
    mm.LabP = mm.EquipP = true;
    // Enough for 87 scientists in a row.
    mm.B_Amt() = 1e9;
    mm.MN->Open(Menu::Lab);
    game.Tap("lab/scientists/buy");
    EXPECT_EQ(mm.SciL, 1);

    game.Press("lab/scientists/buy");
    EXPECT_EQ(mm.SciL, 2) << "the press buys at once";
    game.Run(900ms);
    EXPECT_EQ(mm.SciL, 2) << "and then nothing before a second";
    EXPECT_FALSE(game.Shows("hold")) << "nor says that the hold buys";
    // 1.5 seconds after the press, so half a second of repeats.
    game.Run(600ms);
    const int held = mm.SciL;
    EXPECT_GT(held, 6);
    EXPECT_TRUE(game.Shows("hold"));
    game.Release();
    EXPECT_EQ(mm.SciL, held);

    game.Run(400ms);
    game.Tap("lab/equipment/buy");
    EXPECT_EQ(mm.EquipL, 1);
    game.Tap("lab/scientists/buy");
    EXPECT_EQ(mm.SciL, held + 1);
}

TEST_F(Lab, CoolScientistsComeWithTheirPerks) {
    struct Case {
        double scientists;
        bool b2, b5;
        int cool;
    };
    // Perk 2 gives one for each full 10,000 scientists and stops at 20, though 400,000 would make
    // 40. Perk 5 lifts that limit, with 30 reached at 1e9, but gives none without perk 2.
    for (const auto& [scientists, b2, b5, cool] : {
             Case{9'999, true, false, 0},
             Case{10'000, true, false, 1},
             Case{400'000, true, false, 20},
             Case{199'999, true, true, 19},
             Case{200'000, true, true, 20},
             Case{400'000, true, true, 21},
             Case{1e9, true, true, 30},
             Case{1e9, false, true, 0},
         }) {
        mm.Sci_Amt = scientists;
        mm.Perk_B[2] = b2;
        mm.Perk_B[5] = b5;
        mm.Lab->SetCoolScientists(true, false);
        EXPECT_EQ(mm.Lab->CS_Quantity, cool) << scientists << " " << b2 << b5;
    }

    // Each of 20 adds 100 %.
    mm.Sci_Amt = 200'000;
    mm.Perk_B[5] = false;
    mm.Perk_B[2] = true;
    // The last case left the count at 0, so it must be taken again: 1 + 20 × 100 / 100 = 21.
    mm.Lab->CheckEverything(true);
    EXPECT_THAT(mm.Lab->LabBonusToEnergy(), IsAbout(200'000 * 5 * 21));
}

TEST_F(Lab, TheDataCubeBonusWaitsForItsPerkAndScientists) {
    mm.Sci_Amt = 1'000;
    mm.Lab->CheckEverything(true);
    EXPECT_EQ(mm.Lab->LabBonusToDC(), 0);
    // The perk counts at once, with no check in between.
    mm.Perk_B[7] = true;
    EXPECT_GT(mm.Lab->LabBonusToDC(), 0);
    mm.Sci_Amt = 0;
    mm.Lab->CheckEverything(true);
    EXPECT_EQ(mm.Lab->LabBonusToDC(), 0);
}

TEST_F(Lab, ARebuildHiresTheOldLevelsAtTodaysAmountForNothing) {
    mm.LabP = true;
    mm.SciL = 40;
    mm.Sci_Amt = 7;
    mm.B_Amt() = 0;
    // The 7 on hand are replaced, not added to: 40 levels give 40 scientists, not 47.
    mm.Lab->RebuildStaff();
    EXPECT_EQ(mm.SciL, 40);
    EXPECT_EQ(mm.Sci_Amt, 40);
    // 40 × 5
    EXPECT_THAT(mm.Lab->LabBonusToEnergy(), IsAbout(200));
}

}  // namespace
}  // namespace orvak
