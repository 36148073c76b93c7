#include <gtest/gtest.h>

#include "facilities/FacilityLine.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Research.h"
#include "harness/TestGame.h"
#include "reset/DCU.h"
#include "support/BDMatchers.h"
#include "tuning/Facilities.h"
#include "ui/MenuNavigator.h"

// With nothing else owned a rebirthologist costs a million Fenix and each after it 1.05 times more; DNA infusion costs
// ten million.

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
    mm.F_Amt() = 1e6 * (1 + 1.05 + 1.1025) + 1e6;
    mm.MN->Open(Menu::Inst);
    game.Hold("institute/rebirthologists/buy", 3s);
    // The fourth, at 1.16 million, is too dear.
    EXPECT_EQ(mm.RebirthL, 3);
    EXPECT_EQ(mm.Reb_Amt, 3);
    EXPECT_THAT(mm.F_Amt(), IsAbout(1e6));

    mm.F_Amt() = 1e7;
    game.Run(400ms);
    game.Tap("institute/dna-infusion/buy");
    EXPECT_EQ(mm.DnaL, 1);
}

// Every research done, with 42 to 44 among them, and 90 Data Cube milestones, 30 among them: dividers of 450 × 180
// that a few weeks of play bring, under which a first level at 100 or 1,000 Fenix would cost under 0.005 and be
// given away after each reset.
TEST_F(Institute, TheFirstLevelsKeepAPriceUnderALateGamesDividers) {
    mm.NumberOfRschesDone = ResearchCount;
    for (const int research : {42, 43, 44}) mm.AUP[research] = true;
    mm.Rsch->SetAllResearchBonuses();
    mm.DCMsPurchased = 90;
    mm.DCUP[30] = true;
    mm.DCU->SetAllDCUBonuses();
    ASSERT_THAT(mm.Inst->RebirthologistCostRedux(), IsAbout(450 * 180));
    ASSERT_THAT(mm.Inst->FoundationsCostRedux(), IsAbout(450 * 180));

    const PerFacilityLine<FacilityLine> lines = FacilityLines(tuning::Facilities());
    using enum FacilityLineName;
    for (const FacilityLineName line : {Rebirthologists, DnaInfusion, Foundations})
        EXPECT_GT(Price(mm, lines[line], 1), 1) << static_cast<int>(line);
}

}  // namespace
}  // namespace orvak
