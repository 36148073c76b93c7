/*
 * Drives the Infinity tab and the DCUInfinite object behind it, by tapping paths in a test game
 * and by calling it directly. The tests write levels and amounts straight into the game state, set
 * price curves with Retune, then check prices, purchases, effects on the rest of the game, tints,
 * covers and folds. Prices and BaseInfinityUpgrades follow the levels at once, while
 * TotalInfinityUpgrades is a stored result: a test that writes levels has to have it recomputed
 * before reading what depends on it.
 */
#include <gtest/gtest.h>

#include "core/MaxBuyCircle.h"
#include "harness/TestGame.h"
#include "infinity/DCUInfinite.h"
#include "kit/Choices.h"
#include "loop/StartGameSetter.h"
#include "particles/BulkBuy.h"
#include "particles/Producer.h"
#include "progression/PlayerManager.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "support/BDMatchers.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

using enum Particle;

// An unknown code fails the test without stopping it and gives 0, which is no row's number: the
// rows count from 1.
int Row(std::string_view code) {
    const InfinityRow* row = FindInfinityRow(code);
    EXPECT_NE(row, nullptr) << code;
    return row ? row->Number : 0;
}

// What the button of a particle's stat asks, in Cash.
BD StatPrice(TestGame& game, std::string_view button) {
    // A buy line holds the address of its button, so the line is found by comparing pointers. A
    // button without a line fails the test and gives a price of 0.
    const auto* shown = &game.Find<SolidButton>(button);
    for (const BuyLine& line : game.mm.Lines->All())
        if (line.Button == shown) return line.Price(1);
    ADD_FAILURE() << button;
    return 0;
}

struct InfinityUpgrades : testing::Test {
    // Sets the tab's unlock flag directly. One test below makes the purchase itself, in a game of
    // its own.
    InfinityUpgrades() {
        mm.IUDCInfP = true;
        HoldBots(mm);
    }

    // Writing the presets isn't enough: purchases go by the value BB holds, which SetBBValue has
    // to bring up to date.
    void SetBulk(int amount) {
        mm.bulkBuyPresetValues = {amount};
        mm.BB->SetBBValue();
    }
    void Open() { mm.DCU->OpenMenu(DataCubeTab::Infinity); }
    static std::string Path(std::string_view rest) { return "data-cubes/infinity/" + std::string(rest); }
    void Tap(std::string_view rest) { game.Tap(Path(rest)); }
    bool Shows(std::string_view rest) const { return game.Shows(Path(rest)); }
    std::string Text(std::string_view rest) const { return game.Text(Path(rest)); }
    Color Tint(std::string_view rest) const { return game.Find<Button>(Path(rest)).Tint(); }

    // Every particle's rows start at `start` Data Cubes and grow by `multi`.
    void PriceParticles(double start, double multi) {
        // A copy of the whole table is changed, so the station and Ultima curves go back in as
        // they were.
        InfinityTuning tuning = dcui.Tuning();
        for (const Particle particle : EveryParticle) tuning.Particles[particle] = {start, multi};
        dcui.Retune(tuning);
    }

    // Has to stay above the two references: members are initialised in this order, and both are
    // bound through the game.
    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    DCUInfinite& dcui = *mm.DCUI;
};

// Prices and purchases.

TEST_F(InfinityUpgrades, ARowCostsItsStartTimesItsMultiplierForEachLevelOwnedAndTheBulkAmountIsTheirSum) {
    InfinityTuning tuning = dcui.Tuning();
    tuning.Particles[Alpha] = {5, 1.5};
    dcui.Retune(tuning);
    const int a1 = Row("A1");
    EXPECT_EQ(dcui.Price(a1, 1), 5) << "the first level costs exactly the start";

    // Levels 5, 6 and 7: 5 × 1.5^4 × (1 + 1.5 + 2.25).
    mm.DCUI_PS_Out[Alpha] = 4;
    // 25.3125 × 4.75 = 120.234375, which has a finite binary form, so an exact comparison holds.
    EXPECT_EQ(dcui.Price(a1, 3), 120.234375);
    EXPECT_EQ(dcui.Price(Row("A2"), 1), 5) << "the rows of a family share the curve, not the level";

    SetBulk(3);
    Open();
    // About 0.00012 short of three levels, yet far more than the 63.28 that two would cost: a bulk
    // purchase is made whole or not at all.
    mm.DC_Amt = BD(120.234375) * 0.999999;
    Tap("ps/alpha/a1/buy");
    EXPECT_EQ(mm.DCUI_PS_Out[Alpha], 4) << "a hair short buys nothing";
    mm.DC_Amt = 120.234375;
    Tap("ps/alpha/a1/buy");
    EXPECT_EQ(mm.DCUI_PS_Out[Alpha], 7);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_EQ(Text("ps/alpha/a1/level"), "7");
    EXPECT_EQ(Text("ps/alpha/a1/bonus"), "+70%");
}

TEST_F(InfinityUpgrades, AFamilysBuyAllIsPricedAtWhatIsCoveredRowByRowAndBuysWhatIsLeftCoveringInOrder) {
    // Delta's three rows at levels 1, 1 and 0 of a curve from 3 doubling: 6, 6 and 3 Data Cubes.
    PriceParticles(3, 2);
    // Out is the level of the family's first row and Stat holds the rows after it, so D3, at Stat
    // index 1, stays at level 0.
    mm.DCUI_PS_Out[Delta] = 1;
    mm.DCUI_PS_Stat[Delta][0] = 1;
    const int delta = InfinityRows[Row("D1")].Group;

    // Even the cheapest row, at 3, is out of reach, so the price falls back to the whole family: 6
    // + 6 + 3 = 15.
    mm.DC_Amt = 2;
    EXPECT_EQ(dcui.FamilyPrice(delta, 1), 15) << "none covered: all of them";
    // Each row is measured against the full 10, not against what the rows before it would leave.
    // That is why the price can be 15 while only 10 is owned.
    mm.DC_Amt = 10;
    EXPECT_EQ(dcui.FamilyPrice(delta, 1), 15) << "each covered alone";

    // The first row takes 6 of 10 and leaves 4, the second asks 6 and is passed over, the third
    // takes 3 and leaves 1. So 9 is spent although the price said 15.
    dcui.BuyFamily(delta, 1);
    EXPECT_EQ(mm.DCUI_PS_Out[Delta], 2);
    EXPECT_EQ(mm.DCUI_PS_Stat[Delta][0], 1) << "skipped: 4 left";
    EXPECT_EQ(mm.DCUI_PS_Stat[Delta][1], 1);
    EXPECT_EQ(mm.DC_Amt, 1);
}

TEST_F(InfinityUpgrades, ARowIgnoresATapThatEndsALongPressButABuyAllDoesNot) {
    PriceParticles(1, 2);
    mm.DC_Amt = 100;
    mm.PlayerLevel = 1;  // for Alpha's buy-all
    Open();
    mm.PItem[15] = true;
    // The long press gets an empty action, so that a level gained below can't come from it.
    mm.MBC->StartMaxBuy([] {});
    game.Run(3s);
    ASSERT_TRUE(mm.MBC->MBCDelay());
    // Called directly, past the button, so that the refusal seen here is the row's own.
    dcui.Tap(Row("A1"));
    EXPECT_EQ(mm.DCUI_PS_Out[Alpha], 0);
    Tap("ps/alpha/fold/buy-all");
    EXPECT_EQ(mm.DCUI_PS_Out[Alpha], 1);
    // Stat index 2 is Alpha's fourth row, A4. The four rows cost 1 Data Cube each, well within
    // 100.
    EXPECT_EQ(mm.DCUI_PS_Stat[Alpha][2], 1);
}

// A hold isn't the tap that ends a long press: it buys on while another finger's long press keeps the taps back.
TEST_F(InfinityUpgrades, AHeldRowBuysWhileAnotherFingersLongPressKeepsTapsBack) {
    PriceParticles(1, 2);
    mm.DC_Amt = 100;
    Open();
    mm.PItem[15] = true;
    mm.MBC->StartMaxBuy([] {});
    game.Run(3s);
    ASSERT_TRUE(mm.MBC->MBCDelay());
    game.Press(Path("ps/alpha/a1/buy"), 1);
    game.Run(1s);
    // Six levels cost 1 + 2 + 4 + 8 + 16 + 32 = 63, and the seventh asks 64 of the 37 left, so 6
    // is the most the hold can reach. How many it gets in a second depends on its pace, so just a
    // gain is checked.
    EXPECT_GT(mm.DCUI_PS_Out[Alpha], 0);
    EXPECT_LT(mm.DC_Amt, 100);
    game.Release(1);
}

// What the rows give.

TEST_F(InfinityUpgrades, ByTapsAfterAResetTheTabIsBoughtWithGooAndItsAlphaRowsRaiseOutputAndDivideThePrices) {
    // This game and its mm hide the fixture's, where the tab is already unlocked. The helpers Tap,
    // Shows and Text work on the fixture's game, so the calls here go through the local one with
    // Path.
    TestGame game = TestGame::AtLevel(8, true);
    MM& mm = game.mm;
    mm.Unlocked[Beta] = mm.UnlockedAllTime[Beta] = true;
    // Exactly the unlock's price, which is paid in Beta.
    mm.Amt[Beta] = mm.UMU->Cost(Unlock::IUDC);
    mm.DC_Amt = 1e12;
    game.Tap("main/bar/reset/open");
    game.Tap("reset-simulation/infinity/lock/unlock");
    ASSERT_TRUE(mm.IUDCInfP);
    game.Tap("reset-simulation/infinity");
    EXPECT_TRUE(game.CanTap(Path("ps/alpha/a1/buy"))) << "it opens on the particles' rows";
    EXPECT_FALSE(game.Shows(Path("locked")));
    EXPECT_FALSE(game.CanTap(Path("menus/es"))) << "covered until the level-18 reward";
    EXPECT_FALSE(game.CanTap(Path("menus/us")));

    // OutputPerSec is a stored result, so a tick comes before each reading of it.
    mm.Producers[Alpha]->OutputTick();
    const BD before = mm.Producers[Alpha]->OutputPerSec;
    const BD srPrice = StatPrice(game, "main/alpha/spawn-rate/buy");
    game.Tap(Path("ps/alpha/a1/buy"));
    // The single purchase and then the family's leave A1 at level 2 and the other rows at 1. A1
    // gives 10% a level, hence the factor 1.2 on the output.
    game.Tap(Path("ps/alpha/fold/buy-all"));
    ASSERT_EQ(mm.DCUI_PS_Out[Alpha], 2);
    ASSERT_EQ(mm.DCUI_PS_Stat[Alpha][0], 1);
    mm.Producers[Alpha]->OutputTick();
    EXPECT_THAT(mm.Producers[Alpha]->OutputPerSec, IsAbout(before * 1.2, 1e-12));
    EXPECT_THAT(StatPrice(game, "main/alpha/spawn-rate/buy"), IsAbout(srPrice / 1.2, 1e-12));
    EXPECT_EQ(game.Text("data-cubes/amount"), mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals));
}

TEST_F(InfinityUpgrades, TheStationAndUltimaMenusOpenWithTheirLevelRewards) {
    Open();
    EXPECT_FALSE(game.CanTap(Path("menus/es"))) << "covered";
    // The covered button can't be tapped, so the menu is asked for directly: OpenSubMenu has to
    // check the lock itself.
    dcui.OpenSubMenu(InfinityMenu::ES);
    EXPECT_TRUE(dcui.InfinityPS_selected) << "a locked menu changes nothing";
    EXPECT_TRUE(Shows("ps"));

    EXPECT_EQ(game.Text(Path("menus/es/lock")), "Level 18 reward");
    // Level 36 reaches both rewards and claims neither. The tab is closed and opened again before
    // the lock texts are read.
    mm.PlayerLevel = 36;
    game.Back();
    Open();
    EXPECT_EQ(game.Text(Path("menus/es/lock")), "Claim the level 18 reward") << "reached, only unclaimed";
    EXPECT_EQ(game.Text(Path("menus/us/lock")), "Claim the level 36 reward");
    mm.PM->Claim({18, 2});
    ASSERT_TRUE(mm.InfESP);
    EXPECT_TRUE(game.CanTap(Path("menus/es"))) << "the claim lifts the cover at once";
    Tap("menus/es");
    EXPECT_TRUE(dcui.InfinityES_selected);
    EXPECT_TRUE(Shows("es/laboratory/lab1/buy"));
    EXPECT_TRUE(Shows("es/city-of-tomorrow/cot1/buy"));
    EXPECT_FALSE(game.CanTap(Path("es/city-of-tomorrow/cot1/buy"))) << "its building isn't open";
    EXPECT_EQ(Text("es/laboratory/lab2/bonus"), "/1");
    EXPECT_FALSE(game.CanTap(Path("menus/us")));
    mm.PM->Claim({36, 2});
    Tap("menus/us");
    EXPECT_TRUE(dcui.InfinityUS_selected);
    EXPECT_TRUE(game.CanTap(Path("us/tier-1/ep/buy")));
    EXPECT_FALSE(game.CanTap(Path("us/tier-2/bo/buy"))) << "tier 2 opens at level 40";

    // Reopened, the tab shows the particles again.
    mm.DCU->OpenMenu(DataCubeTab::Milestones);
    Open();
    EXPECT_TRUE(dcui.InfinityPS_selected);
}

TEST_F(InfinityUpgrades, TheCountIsTheParticleAndStationLevelsTimesTheirMultiplierAndTheUltimaRowsGrowWithIt) {
    mm.DCUI_PS_Out[Beta] = 200;
    mm.ES_LabLvl[2] = 100;
    mm.DCUI_US[Alpha] = 20;  // AO, in tier 7
    mm.DCUI_US_TA[7] = 25;   // T7A, in tier 8
    // Brings the stored total up to the levels just written: 200 + 100 = 300, times 1.1 is 330.
    dcui.CalcTotalInfinityUpgrades();
    EXPECT_EQ(dcui.BaseInfinityUpgrades(), 300) << "the Ultima levels don't count";
    EXPECT_DOUBLE_EQ(dcui.TotalInfinityUpgrades, 330);

    EXPECT_NEAR(dcui.UltimaOutputOf(Row("T7A")), 1.1, 1e-12);  // 0.01 × 25 × 330 / 75
    // An amplifier's output is a percentage on its tier's base: 0.01 × (1 + 1.1 / 100) = 0.01011.
    EXPECT_NEAR(dcui.UltimaBase(7), 0.01011, 1e-15);
    EXPECT_NEAR(dcui.UltimaOutputOf(Row("AO")), 1.33452, 1e-12);  // 0.01011 × 20 × 330 / 50
    SetBulk(10);
    // Looks ahead by the bulk amount, 20 + 10 = 30 levels, with the count still at 330.
    EXPECT_NEAR(dcui.UltimaNext(Row("AO")), 2.00178, 1e-12);  // 0.01011 × 30 × 6.6
    EXPECT_NEAR(dcui.UltimaOutput(Alpha), 1.33452, 1e-12);
    EXPECT_EQ(dcui.UltimaOutput(Juno), 0);

    // The first tier, with its amplifier in the second.
    mm.DCUI_PS_Out[Beta] = 0;
    mm.ES_LabLvl[2] = 0;
    mm.DCUI_PS_Out[Ceti] = 90;
    mm.ES_ArcLvl[1] = 1;  // 91 × 1.1 ≈ 100
    // Now 90 + 1 = 91, times 1.1 is 100.1. The Ultima levels written below need no further
    // recomputation, as they don't enter the count.
    dcui.CalcTotalInfinityUpgrades();
    mm.DCUI_US_EP = 10;
    EXPECT_NEAR(dcui.EPUltimaOutput(), 0.01 * 10 * 100.1, 1e-12);
    mm.DCUI_US_TA[1] = 5;
    EXPECT_NEAR(dcui.UltimaBase(1), 0.01 * (1 + 0.01 * 5 * 100.1 / 100), 1e-15);

    // The tab says what the count is made of.
    Open();
    EXPECT_EQ(Text("total"), "100");
    EXPECT_EQ(Text("breakdown"), "(91 x 1.100)");
}

TEST_F(InfinityUpgrades, ASingularityEventClearsTheLevelsAndTheNextRecomputationTheCount) {
    mm.DCUI_PS_Out[Alpha] = 10;
    mm.ES_TibLvl[3] = 10;
    // The test doesn't recompute the count itself: the reset and the second after it have to do
    // so, giving 20 × 1.1 = 22.
    mm.RS->ResetSimulationEvent();
    game.Run(1s);
    EXPECT_EQ(mm.DCUI_PS_Out[Alpha], 10) << "a Simulation Reset keeps them";
    EXPECT_DOUBLE_EQ(dcui.TotalInfinityUpgrades, 22);

    // The base is summed from the levels and drops to 0 with them. The stored total is checked
    // after UpdateVitalThings, which recomputes it.
    mm.Hooks.Reset(ResetDepth::Singularity);
    EXPECT_EQ(dcui.BaseInfinityUpgrades(), 0);
    mm.SGS->UpdateVitalThings();
    EXPECT_EQ(dcui.TotalInfinityUpgrades, 0);
}

TEST_F(InfinityUpgrades, TheStationRowsAddAmountsAndDividePricesWithoutOverflowingAndALevelBelowZeroIsNone) {
    const InfinityTuning& tuning = dcui.Tuning();
    mm.ES_LabLvl[1] = 3;
    mm.ES_LabLvl[2] = 4;
    EXPECT_EQ(dcui.TotalSciBonus(), 3 * static_cast<int>(tuning.Stations[Station::Lab].AmountPerLevel));
    // A divider starts at 1 and grows by a step for each level, so a row without levels leaves its
    // price as it is.
    EXPECT_EQ(dcui.LabCostDivider1(), 1 + 4 * tuning.Stations[Station::Lab].DividerPerLevel);
    EXPECT_EQ(dcui.LabCostDivider2(), 1);

    InfinityTuning steep = tuning;
    steep.Stations[Station::Arch].DividerPerLevel = 3;
    steep.Stations[Station::Arch].AmountPerLevel = 3;
    dcui.Retune(steep);
    // 2,000,000,000 × 3 + 1. An int ends at 2,147,483,647, so the divider has to be worked out in
    // a wider type.
    mm.ES_ArcLvl[4] = 2'000'000'000;
    EXPECT_EQ(dcui.ArchCostDivider3(), 6'000'000'001.0) << "past what 32 bits hold";
    mm.ES_ArcLvl[1] = 2'000'000'000;
    // The bonus is an int, so the 6,000,000,000 it would come to is held at the largest one.
    EXPECT_EQ(dcui.TotalArchBotBonus(), std::numeric_limits<int>::max());

    // Taken as it stands, -5 would make the divider 1 - 5 × 3 = -14 and the price negative.
    mm.ES_ArcLvl[2] = -5;
    mm.DCUI_PS_Stat[Beta][1] = -5;
    EXPECT_EQ(dcui.ArchCostDivider1(), 1);
    EXPECT_EQ(dcui.CostBonus(Beta, 1), 1);
    // The two Archive rows alone add up to 4,000,000,000, so the sum must be clamped, not wrapped.
    EXPECT_EQ(dcui.BaseInfinityUpgrades(), std::numeric_limits<int>::max()) << "and the count saturates";

    // The artifacts to the hundredth, halves to the even digit.
    steep.Stations[Station::Ege].AmountPerLevel = 0.125;
    dcui.Retune(steep);
    // 0.125 and 0.375 are exact in binary and so are true ties: the first goes down to 0.12, the
    // second up to 0.38.
    mm.ES_EgeLvl[1] = 1;
    EXPECT_EQ(dcui.TotalEgeOutput(), 0.12);
    mm.ES_EgeLvl[1] = 3;
    EXPECT_EQ(dcui.TotalEgeOutput(), 0.38);

    mm.ES_CrvLvl[4] = 5;
    EXPECT_EQ(dcui.CorvusMaxStages(4), 5);
    EXPECT_EQ(dcui.BonusText(Row("CORVUS4")), "+5 ML");
}

TEST_F(InfinityUpgrades, APriceThatAddsUpPastADoubleStaysABigNumber) {
    InfinityTuning tuning = dcui.Tuning();
    // 1e400 is past the largest double, about 1.8e308. Three levels cost 1e400 × (1 + 2 + 4), so
    // the sum has to stay a BD throughout.
    tuning.Particles[Juno] = {BD(1, 400), 2};
    dcui.Retune(tuning);
    EXPECT_THAT(dcui.Price(Row("J1"), 3), IsAbout(BD(7, 400), 1e-12));
}

// Tints.

TEST_F(InfinityUpgrades, RowsTintByTheBulkAmountsPriceAndAFamilyNeverOpenKeepsItsColours) {
    PriceParticles(10, 2);
    // One level costs 10, two cost 30 and three 70, so 30 Data Cubes put the edge between the bulk
    // amounts 2 and 3.
    mm.DC_Amt = 30;
    mm.PlayerLevel = 1;  // for Alpha's buy-all
    Open();
    EXPECT_EQ(Tint("ps/alpha/a1/buy"), theme::Affordable);
    SetBulk(2);
    EXPECT_EQ(Tint("ps/alpha/a1/buy"), theme::Affordable) << "exactly the price of two";
    SetBulk(3);
    EXPECT_EQ(Tint("ps/alpha/a1/buy"), theme::Unaffordable);

    // Two of Alpha's rows covered alone but not together: the rows bright, the buy-all dim.
    SetBulk(1);
    mm.DC_Amt = 15;
    // The Data Cubes were written directly, so the tints are refreshed by hand. Each row at 10 is
    // within the 15, but the family asks 40 for its four.
    dcui.UpdateAllDCUI_Batcher(false);
    EXPECT_EQ(Tint("ps/alpha/a1/buy"), theme::Affordable);
    EXPECT_EQ(Tint("ps/alpha/fold/buy-all"), theme::BuyAllTints.Unreached);

    const Color ceti = Tint("ps/ceti/c1/buy");
    mm.DC_Amt = 0;
    dcui.UpdateAllDCUI_Batcher(false);
    EXPECT_EQ(Tint("ps/ceti/c1/buy"), ceti) << "Ceti was never unlocked";
    EXPECT_FALSE(Shows("ps/ceti/fold/buy-all"));
    EXPECT_EQ(Tint("ps/beta/b1/buy"), theme::Unaffordable);
}

// A family's buy-all is offered once its part of the game was ever open: Alpha's with a level, the others with their
// particle or building, whether or not they are open now.
TEST_F(InfinityUpgrades, AFamilysBuyAllShowsOnceItsPartOfTheGameWasEverOpen) {
    mm.InfESP = true;
    // Ever points to the flag that says the building was once open. Beta's flag sits in the
    // per-particle UnlockedAllTime instead, so its pointer is null and the loop below skips it.
    const struct {
        const char* BuyAll;
        bool GameState::*Ever;
    } families[] = {{"ps/beta/fold/buy-all", nullptr},
                    {"es/laboratory/fold/buy-all", &GameState::LabPAT},
                    {"es/archive/fold/buy-all", &GameState::ArchivePAT},
                    {"es/egetuarium/fold/buy-all", &GameState::EgePAT}};
    Open();
    EXPECT_FALSE(Shows("ps/alpha/fold/buy-all")) << "at level 0";
    for (const auto& [buyAll, ever] : families) EXPECT_FALSE(Shows(buyAll)) << buyAll;
    game.Back();

    mm.PlayerLevel = 1;
    mm.UnlockedAllTime[Beta] = true;
    for (const auto& [buyAll, ever] : families)
        if (ever) mm.*ever = true;
    Open();
    EXPECT_TRUE(Shows("ps/alpha/fold/buy-all"));
    for (const auto& [buyAll, ever] : families) {
        // The tab opens on the particles, so the station's rows need their own menu first.
        if (std::string_view(buyAll).starts_with("es/")) Tap("menus/es");
        EXPECT_TRUE(Shows(buyAll)) << buyAll;
    }
    EXPECT_FALSE(mm.Unlocked[Beta] || mm.LabP) << "never open now";
}

// Left for the multipliers, the tab keeps its flags; for the milestones, or with the menu closed, they go.
TEST_F(InfinityUpgrades, TheTabKeepsItsSelectionWhileTheMultipliersShow) {
    mm.InfESP = true;
    const auto selected = [this] { return dcui.DCUI_MenuIsOpen && dcui.IsSelected(InfinityMenu::ES); };
    // Both rounds open the tab afresh. "close" is no path to tap: it stands for going back.
    for (const char* leaving : {"data-cubes/tabs/milestones", "close"}) {
        Open();
        Tap("menus/es");
        ASSERT_TRUE(selected());
        game.Tap("data-cubes/tabs/multipliers");
        EXPECT_TRUE(selected()) << leaving;
        EXPECT_FALSE(Shows("menus")) << "the tab itself is gone";
        if (std::string_view(leaving) == "close")
            game.Back();
        else
            game.Tap(leaving);
        EXPECT_FALSE(dcui.DCUI_MenuIsOpen) << leaving;
        EXPECT_FALSE(dcui.IsSelected(InfinityMenu::ES)) << leaving;
        while (mm.MN->IsOpen(Menu::DataCubes)) game.Back();
    }
}

// Folds.

TEST_F(InfinityUpgrades, FoldsAreSavedByTheirNumbersAndANewGameOpensThemAll) {
    Open();
    // Folds count from 1, so this is Alpha's.
    dcui.TierClose(InfinityMenu::PS, 1);
    EXPECT_FALSE(mm.TierOpenState_DCUI_PS[Alpha]);
    dcui.TierClose(InfinityMenu::ES, 2);
    EXPECT_FALSE(mm.TierOpenState_DCUI_ES_Ege) << "the Egetuarium is the station's second fold";
    dcui.TierClose(InfinityMenu::ES, 9);
    // 0 comes before the first fold. The call just has to return: the close-all below shuts
    // Alpha's fold in either case.
    dcui.TierOpen(InfinityMenu::PS, 0);
    Tap("ps/close-all");
    EXPECT_FALSE(mm.TierOpenState_DCUI_PS[Juno]);
    dcui.CloseAllTiers(InfinityMenu::US);
    EXPECT_FALSE(mm.TierOpenState_DCUI_US[8]);

    mm.Hooks.Reset(ResetDepth::Simulation);
    EXPECT_FALSE(mm.TierOpenState_DCUI_PS[Alpha]) << "a reset keeps them";
    // One closed fold of each menu is looked at afterwards, since each menu keeps its folds in
    // fields of its own.
    mm.Hooks.Reset(ResetDepth::Hard);
    EXPECT_TRUE(mm.TierOpenState_DCUI_PS[Alpha]);
    EXPECT_TRUE(mm.TierOpenState_DCUI_ES_Ege);
    EXPECT_TRUE(mm.TierOpenState_DCUI_US[8]);
}

}  // namespace
}  // namespace orvak
