/*
 * Tests the Corvus expedition: its extraction operations, the radar and beacon, the funded
 * projects, and the automation and saves that touch them. Most tests write straight into the game
 * state and ask Corvus for a bonus, price or purchase, while others reach the same methods by
 * taps, holds or frames of a running game. Because the state is written directly, a test has to
 * announce a changed buy amount with OnChanged. Project stages live in CFL, indexed by project
 * number from 1, and feed bonuses, prices and the opening of further projects. The last test
 * starts its own game from an edited save.
 */
#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "expeditions/Corvus.h"
#include "harness/Saves.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "reset/ResetSimulation.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"
#include "support/BDMatchers.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

using enum Particle;

// The two references bind to parts of the game, so the game has to be declared first.
struct CorvusGame : testing::Test {
    CorvusGame() {
        for (const Particle particle : {Beta, Ceti, Delta, Epsilon, Fenix, Gamma, Helion}) mm.Unlocked[particle] = true;
        mm.Proj_IBB = false;  // a new game funds one stage a tap
        game.Refresh();
    }

    // Extractions done, from operations at 1.5 extractions each.
    void Extracted(double extractions) { mm.ExtractionOps = extractions / 1.5; }

    TestGame game = TestGame::AtLevel(12);
    MM& mm = game.mm;
    Corvus& corvus = *mm.CF;
};

TEST_F(CorvusGame, ANewGameGivesNoBonusAndDividesByOne) {
    EXPECT_EQ(corvus.ExtractionsPerOp(), 1.5);
    EXPECT_EQ(corvus.SCBonus(), 0);
    EXPECT_EQ(corvus.GPBonus(), 0);
    EXPECT_EQ(corvus.DCBonus(), 0) << "without perk Bu7";
    EXPECT_EQ(corvus.RadarAndBeaconBonus(), 1);
    for (int project = 1; project <= ProjectCount; ++project) {
        for (const int bonus : {1, 2}) {
            const ProjectBonusKind kind = ProjectRowOf(project).Bonuses[bonus].Kind;
            // A bonus that multiplies or divides is neutral at 1 and one that adds is neutral at
            // 0, so the expected value depends on the kind.
            const bool divides = kind != ProjectBonusKind::Percent && kind != ProjectBonusKind::Flat;
            EXPECT_EQ(corvus.BResult(project, bonus), divides ? 1 : 0) << project << " " << bonus;
        }
    }
    EXPECT_EQ(corvus.BResult(9, 2), 1) << "1 % more G-Points with no stage";
    mm.Perk_Bu[7] = true;
    // The perk alone gives 0.01, with no operation bought.
    EXPECT_DOUBLE_EQ(corvus.DCBonus(), 0.01);
}

TEST_F(CorvusGame, SingularityItemsMultiplyTheExtractionsOfAnOperationInSinglePrecision) {
    // Item 10 brings the 20 % and item 95 the 50 %. The factor 1.2 passes through a float, which
    // is where the trailing digits of the expected value come from.
    mm.PItem[10] = mm.PItem[95] = true;
    // 1.5 for the constant 50 %, 1.2000000477 for 20 % as a float, and 1.5 for 50 %.
    EXPECT_DOUBLE_EQ(corvus.ExtractionsPerOp(), 2.7000001072883606);
    mm.ExtractionOps = 100;
    EXPECT_DOUBLE_EQ(corvus.CurrentExtractionsDone(), 270.00001072883606);
    mm.PItemClaimed[37] = true;
    // The claimed item 37 lifts the base of the radar's bonus to 1.12; claimed items are kept
    // apart from PItem.
    EXPECT_DOUBLE_EQ(corvus.RadarBonusBase(), 1.12);
}

TEST_F(CorvusGame, AStepOfTheRecomputationKeepsTheExtractionsOfAnOperationAndTheNextSeesWhatChanged) {
    mm.Step.Begin();
    // The first reading within a step is the one kept, so this line is what makes the later
    // reading in the step return 1.5.
    EXPECT_EQ(corvus.ExtractionsPerOp(), 1.5);
    mm.PItem[10] = mm.PItem[95] = true;
    EXPECT_EQ(corvus.ExtractionsPerOp(), 1.5) << "nothing in a step changes what it is made of";
    // Beginning another step drops the kept value, and the items set during the last one now
    // count.
    mm.Step.Begin();
    // 1.5 × 1.2000000477 × 1.5, as above.
    EXPECT_DOUBLE_EQ(corvus.ExtractionsPerOp(), 2.7000001072883606);
    mm.Step.End();
    mm.PItem[95] = false;
    // With no step open nothing is kept: losing item 95 shows at once, as 1.5 × 1.2 = 1.8.
    EXPECT_DOUBLE_EQ(corvus.ExtractionsPerOp(), 1.8000000715255737) << "out of the recomputation, at every reading";
}

TEST_F(CorvusGame, RadarLevelsSteepenPastAHundredAndAgainFromEveryFiftyOn) {
    // (50 × 1.5^e)^p: level 101 has e = 100 and p = 1.01; level 150, e = 149; level 151, e = 151.
    const std::pair<int, BD> prices[] = {{0, 50}, {100, BD(3.171, 19)}, {149, BD(1.644, 28)}, {150, BD(3.729, 28)}};
    // The count is of levels owned, so 100 prices level 101. From level 150 to 151 the exponent e
    // rises by 2, and the price grows by 1.5^2.02, about 2.27 times, where a step of 1 gives about
    // 1.51.
    for (const auto& [owned, price] : prices)
        EXPECT_THAT(Corvus::RadarMultiCost(50, 1.5, 1, owned), IsAbout(price, 1e-3)) << owned;
    // Two levels are the sum of each: 50 + 75.
    EXPECT_THAT(Corvus::RadarMultiCost(50, 1.5, 2, 0), IsAbout(125));
    // Asking for no levels costs nothing, however many are owned.
    EXPECT_EQ(Corvus::RadarMultiCost(50, 1.5, 0, 7), 0);
}

TEST_F(CorvusGame, AProjectsBonusGrowsWithItsStagesAndTheExtractionsDone) {
    // The helper divides by 1.5 extractions an operation, so the count is right only while no item
    // raises that figure.
    Extracted(200);
    mm.CFL[11] = 3;
    mm.CFL[12] = 3;
    // Base 0.5 a stage: 0.5 × 3 × 200 = 300 %; and the divider of base 0.01: 0.01 × 3 × 200 = 6.
    EXPECT_THAT(corvus.BResult(11, 1), IsAbout(300));
    EXPECT_THAT(corvus.BResult(12, 2), IsAbout(6));
    // Quinn's divider counts whole blocks of 10,000 extractions: 0.2 × 5 × 3.
    Extracted(34'999);
    mm.CFL[18] = 5;
    // 34,999 extractions hold three whole blocks, so 0.2 × 5 × 3 = 3; counting the part block
    // would give about 3.5.
    EXPECT_THAT(corvus.BResult(18, 2), IsAbout(3));
    EXPECT_EQ(corvus.BResult(18, 1), 5) << "a Solution of base a stage, whatever the extractions";
    Extracted(9'999);
    // Below the first block the product is 0, and the divider falls back to 1 so that nothing is
    // divided by zero.
    EXPECT_EQ(corvus.BResult(18, 2), 1);
}

TEST_F(CorvusGame, AProjectOpensOnceTheStagesFundedElsewhereReachItsRequirement) {
    EXPECT_TRUE(corvus.ProjOpen(1));
    EXPECT_FALSE(corvus.ProjOpen(2));
    // One stage short of the requirement keeps project 2 closed; the single stage added below
    // reaches it exactly, which is enough.
    mm.CFL[1] = corvus.UnlockReq(2) - 1;
    EXPECT_FALSE(corvus.ProjOpen(2));
    mm.CFL[19] = 1;  // a count that nothing raises, but the total holds
    EXPECT_TRUE(corvus.ProjOpen(2));
    EXPECT_EQ(corvus.TotalProjectsStages(), corvus.UnlockReq(2));
}

TEST_F(CorvusGame, APriceCountsOnlyTheStagesThatAreLeft) {
    // Project 2 starts at 200,000 and grows four times a stage; with 3 of 5 bought, a request of 5 takes 2:
    // 200,000 × (4^2 − 1) × 4^3 / 3 = 64,000,000.
    mm.CFL[2] = 3;
    // A request is cut to what is left of the project, 5 − 3 = 2, and the price follows the cut
    // number.
    EXPECT_EQ(corvus.StagesTaken(2, 5), 2);
    EXPECT_THAT(corvus.PROJ(2, 5), IsAbout(64'000'000));
    mm.Proj_IBB = true;
    // The one-stage switch cuts the request further, to the fourth stage alone: 200,000 × 4^3 =
    // 12,800,000.
    EXPECT_EQ(corvus.StagesTaken(2, 5), 1);
    EXPECT_THAT(corvus.PROJ(2, 5), IsAbout(200'000 * 64));
    mm.CFL[2] = 5;
    // A price of 0 here means that there is nothing left to fund, not that a stage is free.
    EXPECT_EQ(corvus.PROJ(2, 5), 0) << "a full project";
}

TEST_F(CorvusGame, ByTapsCorvusIsUnlockedAndItsThreeLinesBought) {
    // Exactly the price of the unlock, so the tap below can afford it and nothing more.
    mm.Amt[Helion] = mm.UMU->Cost(Unlock::Corvus);
    game.Tap("main/bar/upgrades/open");
    game.Tap("main/upgrades/corvus/lock/buy");
    ASSERT_TRUE(mm.CorvusP && mm.CorvusPAT);
    game.Tap("main/upgrades/corvus");
    ASSERT_TRUE(game.Shows("corvus"));

    mm.BB->BBval = 10;
    // The buy amount was written directly, so the circle has to announce it before the menu buys
    // by ten.
    mm.BB->OnChanged();
    // 250 × (1.1^10 − 1) / 0.1 for the first ten operations.
    const BD ten = BD(250) * (std::pow(1.1, 10) - 1) / 0.1;
    EXPECT_THAT(corvus.CORV_EXT(10), IsAbout(ten));
    mm.Amt[Helion] = ten;
    // A figure far above the 15 expected below tells an overwrite from an addition, which would
    // have left 1,015.
    mm.Ext_Gained.ThisSR = 1'000;
    game.Tap("corvus/extractions/buy");
    EXPECT_EQ(mm.ExtractionOps, 10);
    EXPECT_LT(mm.Amt[Helion], 1e-6);
    EXPECT_EQ(mm.Ext_Gained.ThisSR, 15) << "set to the extractions done";

    mm.BB->BBval = 1;
    mm.BB->OnChanged();
    mm.Amt[Delta] = 1e15;
    game.Tap("corvus/radar/buy");
    EXPECT_EQ(mm.RadarLevel, 1);
    // The first radar level costs the whole 1e15, leaving nothing.
    EXPECT_EQ(mm.Amt[Delta], 0);

    mm.Unlocked[Ixion] = true;
    // The menu is opened afresh after Ixion is unlocked, and the beacon is then on it.
    mm.MN->Close(Menu::Corvus);
    mm.MN->Open(Menu::Corvus);
    ASSERT_TRUE(game.Shows("corvus/beacon"));
    mm.Amt[Ixion] = 1e6;
    EXPECT_TRUE(game.Shows("corvus/beacon/lock")) << "over the beacon until it is bought";
    // The unlock's price comes on top of the 1e6, which stays over to pay for the first beacon
    // level.
    mm.Amt[Ixion] += mm.UMU->Cost(Unlock::Beacon);
    game.Tap("corvus/beacon/lock/buy");
    ASSERT_TRUE(mm.BeaconP);
    game.Tap("corvus/beacon/buy");
    EXPECT_EQ(mm.BeaconLevel, 1);
    EXPECT_EQ(game.Text("corvus/multi/title"), "RADAR & BEACON MULTI");
    // 1.08 × 1.1.
    EXPECT_EQ(game.Text("corvus/multi/value"), "x1.19");
}

TEST_F(CorvusGame, TheFundingMenuFundsOneStageATapWithItsSwitch) {
    mm.CorvusP = true;
    mm.MN->Open(Menu::Corvus);
    game.Tap("corvus/projects");
    ASSERT_TRUE(game.Shows("corvus-projects"));
    EXPECT_TRUE(game.Shows("corvus-projects/project-1"));
    EXPECT_FALSE(game.Shows("corvus-projects/project-1/locked"));
    EXPECT_TRUE(game.Shows("corvus-projects/project-2/locked"));

    game.Tap("corvus-projects/one-stage");
    ASSERT_TRUE(mm.Proj_IBB);
    // The circle asks for 25, and the switch still holds the funding to one stage.
    mm.BB->BBval = 25;
    mm.BB->OnChanged();
    mm.Amt[Helion] = 50'000;  // one stage of Archis
    // Helion was set directly, so the tick is called by hand to bring the labels and tint up to
    // date.
    mm.CF->CorvusTextUpdateTick();
    EXPECT_EQ(game.Text("corvus-projects/project-1/stages"), "FUND PROJECT x1");
    EXPECT_EQ(game.Find<Button>("corvus-projects/project-1/fund").Tint(), theme::FundingTints.Reached);
    game.Tap("corvus-projects/project-1/fund");
    EXPECT_EQ(mm.CFL[1], 1);
    EXPECT_EQ(mm.Amt[Helion], 0);
    EXPECT_EQ(game.Text("corvus-projects/project-1/stage"), "FUNDING STAGE: 1/5");

    game.Tap("corvus-projects/one-stage");
    EXPECT_FALSE(mm.Proj_IBB);
    // The request of 25 is back in force, and 5 − 1 = 4 stages remain.
    EXPECT_EQ(game.Text("corvus-projects/project-1/stages"), "FUND PROJECT x4") << "no more than are left";
}

TEST_F(CorvusGame, OnlyStagesFundedShowTheirBoxAndAWastaStageTakesItsDotAtOnce) {
    mm.CorvusP = mm.LUBm_Enabled = true;
    // The level-up messages depend on a condition worked out here, so it has to be refreshed after
    // the setting is changed.
    mm.GFM->SetLUB_Condition();
    mm.MN->Open(Menu::CorvusProjects);
    // Enough for any stage asked for below, so a refusal comes from the project being closed and
    // not from its price.
    mm.Amt[Helion] = BD(1, 30);
    corvus.P(2, 5);
    EXPECT_EQ(mm.CFL[2], 0) << "closed";
    EXPECT_EQ(game.Text("menu-level-ups"), "") << "and so nothing to say";
    corvus.P(1, 2);
    EXPECT_EQ(game.Text("menu-level-ups"), "+2 PROJ ARCHIS");

    // With the menu closed nothing is drawn again, but Dune's first stage still puts out Wasta's dot.
    mm.CFL[1] = mm.CFL[2] = mm.CFL[3] = 5;
    corvus.SelectPlanet(2);
    const Node& dot = game.Find<Node>("corvus-projects/planets/wasta/dot");
    // The dot has to be lit first, or finding it dark at the end would prove nothing.
    ASSERT_TRUE(dot.IsActive());
    mm.MN->Close(Menu::Corvus);
    corvus.P(4, 1);
    EXPECT_EQ(mm.CFL[4], 1);
    EXPECT_FALSE(dot.IsActive());
}

TEST_F(CorvusGame, AHoldWithItem15FundsEveryStageHelionPaysFor) {
    mm.CorvusP = true;
    mm.PItem[15] = true;
    mm.MN->Open(Menu::CorvusProjects);
    // Stages of 50,000 × 5^n: 50,000, 250,000 and 1,250,000, and the fourth at 6,250,000 is too dear.
    mm.Amt[Helion] = 50'000 + 250'000 + 1'250'000 + 100;
    // One hold goes on buying while the next stage can be paid: after three stages 100 is left,
    // far below the 6,250,000 of the fourth.
    game.Hold("corvus-projects/project-1/fund", 3s);
    EXPECT_EQ(mm.CFL[1], 3);
    EXPECT_THAT(mm.Amt[Helion], IsAbout(100));
}

TEST_F(CorvusGame, TheAutomationFundsTheFirstPlanetThatHasAStageToFund) {
    mm.CorvusP = true;
    mm.AutoLvl[AutoRow::Corvus2] = 1;
    mm.Auto->StartRow(AutoRow::Corvus2);
    // Planets 1 and 2 are switched on for the automation; planet 3 stays off, which the third
    // firing relies on.
    mm.Proj_Sit[1] = mm.Proj_Sit[2] = true;
    mm.BB->BBval = 5;
    mm.BB->OnChanged();
    mm.Amt[Helion] = BD(1, 30);
    const auto fire = [&] {
        // Puts the row just short of its timer, so that the short run after it holds a firing
        // without waiting out the whole period.
        mm.Auto->Counter[AutoRow::Corvus2] = mm.Auto->Timer[AutoRow::Corvus2] - 0.05;
        game.Run(0.15s);
    };
    fire();
    // Alpha-Prime first: Archis's five stages open Brincks and Venture, which the same press funds in turn.
    for (const int project : {1, 2, 3}) EXPECT_EQ(mm.CFL[project], 5) << project;
    EXPECT_EQ(mm.CFL[4], 0) << "one planet a firing";
    fire();
    for (const int project : {4, 5, 6}) EXPECT_EQ(mm.CFL[project], 5) << "Alpha-Prime is full: Wasta's turn";
    fire();
    // Both planets that are switched on are full by now, so the firing finds nothing to fund.
    EXPECT_EQ(mm.CFL[7], 0) << "Ga-Ma Six's switch is off";
}

// A firing lights the planet it funded for a moment, where the player looks on: not behind a closed menu, nor while
// a hold's debounce keeps the row from funding at all.
TEST_F(CorvusGame, TheAutomationLightsThePlanetItFundsWhileTheFundingMenuIsOpen) {
    const struct {
        bool MenuOpen, Debounce, Lit;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    mm.CorvusP = true;
    mm.AutoLvl[AutoRow::Corvus2] = 1;
    mm.Auto->StartRow(AutoRow::Corvus2);
    mm.Proj_Sit[1] = true;
    const Node& flash = game.Find<Node>("corvus-projects/planets/alpha-prime/flash");
    for (const auto& [menuOpen, debounce, lit] : cases) {
        SCOPED_TRACE(testing::Message() << "menu open " << menuOpen << ", debounce " << debounce);
        // The menu stays open from one case to the next, so the cases have to keep this order, the
        // closed one first.
        if (menuOpen && !mm.MN->IsOpen(Menu::CorvusProjects)) mm.MN->Open(Menu::CorvusProjects);
        if (debounce) {
            mm.PItem[15] = true;  // the hold's timer counts only with it
            // An empty action starts the hold's timer without buying anything; after three seconds
            // the delay is on, as the assertion confirms.
            mm.MBC->StartMaxBuy([] {});
            game.Run(3s);
            ASSERT_TRUE(mm.MBC->MBCDelay());
        }
        // Each case starts from an unfunded project, so the count afterwards belongs to its own
        // firing.
        mm.CFL[1] = 0;
        mm.Amt[Helion] = BD(1, 30);
        mm.Auto->Counter[AutoRow::Corvus2] = mm.Auto->Timer[AutoRow::Corvus2] - 0.05;
        bool litSeen = false;
        for (int frame = 0; frame < 12; ++frame) {
            game.Frame();
            // The light can go out again within these frames, so it is remembered from whichever
            // frame shows it.
            litSeen = litSeen || flash.IsActive();
        }
        EXPECT_EQ(litSeen, lit);
        // With the menu closed the stage is funded all the same and only the light is missing;
        // under the debounce there is no stage either.
        EXPECT_EQ(mm.CFL[1], debounce ? 0 : 1);
        game.Run(0.1s);
        EXPECT_FALSE(flash.IsActive()) << "for a moment only";
    }
}

TEST_F(CorvusGame, AResetClearsTheLinesAndTheStagesAndAnEventTheUnlocks) {
    mm.CorvusP = mm.BeaconP = true;
    mm.ExtractionOps = 10;
    mm.RadarLevel = mm.BeaconLevel = 3;
    // A count above the project's five stages is cleared like any other.
    mm.CFL[1] = 20;
    mm.RS->ResetSimulationEvent();
    EXPECT_EQ(mm.ExtractionOps, 0);
    EXPECT_EQ(mm.RadarLevel + mm.BeaconLevel, 0);
    EXPECT_EQ(mm.CFL[1], 0);
    EXPECT_TRUE(mm.CorvusP && mm.BeaconP) << "a Simulation Reset keeps the unlocks";
}

TEST_F(CorvusGame, RadarAndBeaconStopAtTheLevelsASaveKeeps) {
    mm.RadarLevel = MostRadarLevels - 2;
    mm.Amt[Delta] = BD(1, 5'000);  // level 1,022 costs some 1e962
    // Only two levels are left below the limit, so asking for five and for two must give the same
    // price.
    EXPECT_EQ(corvus.CORV_RAD(5), corvus.CORV_RAD(2)) << "priced for the two that are left";
    corvus.CFRadar(5);
    EXPECT_EQ(mm.RadarLevel, MostRadarLevels);
    const BD left = mm.Amt[Delta];
    corvus.CFRadar(1);
    // At the limit a purchase takes no Delta, however much there is.
    EXPECT_EQ(mm.Amt[Delta], left);
}

// Corvus's operations are kept as a double, which can hold far more than any game buys, and more than an int: a save
// holding such a number opens the menu at the most a level can be, and plays on with every amount a number.
TEST(CorvusSave, OperationsPastWhatAGameBuysOpenAtTheMostALevelHolds) {
    // The first value is 2^31, one more than a 32-bit int holds; the second is near the largest
    // double, where doubling it would already overflow to infinity.
    for (const double held : {2'147'483'648.0, 1e308}) {
        SCOPED_TRACE(held);
        FakePlatform machine;
        // Starts from a real save document and changes one field, so the rest of the state is that
        // of an ordinary game with Corvus unlocked.
        GameState state = DecodeDocument(*Decipher(OpenGameSave(machine.Clock), DefaultPassPhrase), {})->State;
        ASSERT_TRUE(state.CorvusP);
        state.ExtractionOps = held;
        machine.Files[std::string(MainFile)] = *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
        // The platform is moved into the game, so the edited save must already be among its files.
        TestGame game(std::move(machine));
        game.PassTitle();
        // Loading brings the held number down to 20,000, before any menu reads it.
        EXPECT_EQ(game.mm.ExtractionOps, 20'000);

        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/corvus");
        ASSERT_TRUE(game.Shows("corvus"));
        EXPECT_EQ(game.Text("corvus/extractions/level"), "20,000");
        game.Back();
        // Four minutes of play let a number that overflowed in production spread to the amounts
        // checked below.
        game.Run(4min);
        for (const Particle particle : {Alpha, Helion, Juno})
            EXPECT_TRUE(IsFinite(game.mm.Amt[particle])) << IndexOf(particle);
        EXPECT_TRUE(IsFinite(game.mm.Cash_Amt));
    }
}

}  // namespace
}  // namespace orvak
