#include <gtest/gtest.h>

#include "facilities/FenixInstitute.h"
#include "harness/TestGame.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"

// With nothing else owned a rebirthologist costs 100 Fenix and each after it 1.05 times more; DNA infusion costs 1,000.

namespace orvak {
namespace {

struct Institute : testing::Test {
    Institute() {
        for (const Particle particle :
             {Particle::Beta, Particle::Ceti, Particle::Delta, Particle::Epsilon, Particle::Fenix})
            mm.Unlocked[particle] = true;
        mm.InstP = true;
        game.Refresh();
    }

    TestGame game = TestGame::AtLevel(9);
    MM& mm = game.mm;
};

TEST_F(Institute, RebirthologistsDNAAndFoundationsMultiplyCeti) {
    mm.Reb_Amt = 100;
    mm.DnaL = 2;
    mm.FoundL = 3;
    mm.Inst->GeneralUpgradeBatcher();
    // 100 × (5 + 2 × 5) × (1 + 3 × 10 / 100)
    EXPECT_THAT(mm.Inst->FenixInstBonusToCeti(), IsAbout(1'950));

    EXPECT_EQ(mm.Inst->FenixInstToDC(), 0);
    mm.Perk_O[7] = true;
    mm.Reb_Amt = 0;
    mm.Inst->CheckEverything(true);
    EXPECT_THAT(mm.Inst->FenixInstToDC(), IsAbout(137.7));
}

TEST_F(Institute, ReGenesistsComeWithTheirPerks) {
    struct Case {
        double staff;
        bool o1, o4, o6;
        int count;
    };
    for (const auto& [staff, o1, o4, o6, count] : {
             Case{49'999, true, false, false, 0},
             Case{50'000, true, false, false, 1},
             Case{1e9, true, false, false, 20},
             Case{19'999'999, true, true, false, 20},
             Case{2e7, true, true, false, 21},
             Case{1e9, true, true, false, 25},
             Case{1.99e8, true, true, true, 25},
             Case{2e8, true, true, true, 26},
             Case{1e10, true, true, true, 30},
             Case{1e10, false, true, true, 0},
         }) {
        mm.Reb_Amt = staff;
        mm.Perk_O[1] = o1;
        mm.Perk_O[4] = o4;
        mm.Perk_O[6] = o6;
        mm.Inst->SetReGenesists(true, false);
        EXPECT_EQ(mm.Inst->RG_Quantity, count) << staff << " " << o1 << o4 << o6;
    }
}

TEST_F(Institute, AHeldButtonWithItem15BuysAllItCanAndTheNextTapBuysAgain) {
    mm.PItem[15] = true;
    mm.DnaP = true;
    mm.F_Amt() = 100 + 105 + 110.25 + 100;
    mm.MN->Open(Menu::Inst);
    game.Hold("institute/rebirthologists/buy", 3s);
    // The fourth, at 115.76, is too dear.
    EXPECT_EQ(mm.RebirthL, 3);
    EXPECT_EQ(mm.Reb_Amt, 3);
    EXPECT_THAT(mm.F_Amt(), IsAbout(100));

    mm.F_Amt() = 1'000;
    game.Run(400ms);
    game.Tap("institute/dna-infusion/buy");
    EXPECT_EQ(mm.DnaL, 1);
}

}  // namespace
}  // namespace orvak
