/*
 * Tests the automations: rows that are bought, upgraded, switched on and then fire by themselves
 * at an interval their slider sets. Each test builds a TestGame, brings it into a state by tapping
 * nodes by path or by writing to MM directly, lets the game's clock run, and reads the outcome
 * from MM or from the texts on screen. A direct write runs no handler, so many tests follow it
 * with the call that makes the game take notice, such as BB->OnChanged, SelectMenusRows or
 * AutomationMenuTextUpdateTick. The PressedLines fixture adds made-up purchase lines to the
 * laboratory's row, to show which ones a firing presses and in what order.
 */
#include <gtest/gtest.h>

#include "automation/Automation.h"
#include "core/MaxBuyCircle.h"
#include "facilities/Research.h"
#include "harness/TestGame.h"
#include "kit/Buttons.h"
#include "kit/Theme.h"
#include "particles/BulkBuy.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "support/BDMatchers.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr std::string_view Sales = "automation/particles/sales";
constexpr std::string_view Alpha = "automation/particles/alpha";

// Joins a row's path and a part of it: At(Sales, "buy") is "automation/particles/sales/buy".
std::string At(std::string_view row, std::string_view part) {
    return std::string(row) + "/" + std::string(part);
}

void OpenMenu(TestGame& game) {
    game.mm.MN->Open(Menu::Automation);
}

// Adds up the levels of all the particle's stats, for tests that care how much a row bought and
// not which stat it went to.
int StatLevels(const MM& mm, Particle particle) {
    int levels = 0;
    for (int stat = 0; stat < StatCount[particle]; ++stat) levels += mm.StatLevel[particle][stat];
    return levels;
}

TEST(Automation, ARowIsBoughtOnceAtItsStartPriceAndThenUpgradedUpToItsCap) {
    TestGame game = TestGame::AtLevel(3);
    OpenMenu(game);
    MM& mm = game.mm;
    mm.Cash_Amt = 500;
    game.Tap(At(Sales, "buy"));
    EXPECT_EQ(mm.AutoLvl[AutoRow::Sales], 1);
    EXPECT_EQ(mm.AutomationValue[AutoRow::Sales], 1);
    EXPECT_FALSE(mm.Sit[AutoRow::Sales]) << "a bought row waits to be switched on";
    EXPECT_EQ(mm.Cash_Amt, 0);

    // Level 1 to 2 costs 500 × 2.5^1; the start price buys no second level.
    mm.Cash_Amt = 500;
    game.Tap(At(Sales, "buy"));
    // Purchase sells only the first level, so on a row already bought it must take nothing, even
    // with the start price at hand.
    mm.Auto->Purchase(AutoRow::Sales);
    EXPECT_EQ(mm.AutoLvl[AutoRow::Sales], 1);
    EXPECT_EQ(mm.Cash_Amt, 500);
    mm.Cash_Amt = 1250;
    game.Tap(At(Sales, "buy"));
    EXPECT_EQ(mm.AutoLvl[AutoRow::Sales], 2);
    EXPECT_EQ(mm.Cash_Amt, 0);
    EXPECT_EQ(mm.AutomationValue[AutoRow::Sales], 1) << "an upgrade leaves the slider where it was";

    // At the cap there is no next price, and nothing more is bought.
    mm.AutoLvl[AutoRow::Sales] = mm.Auto->MaxLevel(AutoRow::Sales);
    mm.Cash_Amt = BD(1e300);
    mm.Auto->PurchaseAndUpgradeBatcher();
    // A row at its cap has a price that isn't finite, which no amount of Cash covers. The 10^300
    // given above would pay for any real price, so finding it whole at the end shows that neither
    // call bought anything.
    EXPECT_FALSE(IsFinite(mm.Auto->UpgradeCost(AutoRow::Sales)));
    EXPECT_TRUE(game.Shows(At(Sales, "maxed")));
    EXPECT_FALSE(game.Shows(At(Sales, "buy")));
    mm.Auto->Upgrade(AutoRow::Sales);
    mm.Auto->Purchase(AutoRow::Sales);
    EXPECT_EQ(mm.AutoLvl[AutoRow::Sales], mm.Auto->MaxLevel(AutoRow::Sales));
    EXPECT_EQ(mm.Cash_Amt, BD(1e300));
}

// Price = S × M^e with e = L² + floor(log10 S / (k − L) + 0.8) − 1; k is 11, and 10 for Alpha.
TEST(Automation, TheNextLevelCostsTheStartPriceTimesTheMultiplierToAGrowingPower) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    const struct {
        AutoRow Row;
        double Start, Multi;
        // The expected e for levels 0 to 9. At level 10 the formula would divide by zero for
        // Alpha, whose k is 10.
        int Exponents[10];
    } rows[] = {
        {AutoRow::Beta, 1e6, 3, {0, 1, 4, 9, 16, 25, 37, 50, 65, 83}},      // log10 S = 6
        {AutoRow::Alpha, 5000, 2.5, {0, 1, 4, 9, 16, 25, 36, 50, 65, 84}},  // log10 S = 3.699, k = 10
    };
    for (const auto& row : rows) {
        for (int level = 0; level < 10; ++level) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(row.Row) << " at " << level);
            mm.AutoLvl[row.Row] = level;
            // Beta at level 6, for example: 36 + floor(6 / 5 + 0.8) - 1 = 36 + 2 - 1 = 37. Alpha
            // at level 9: 81 + floor(3.699 / 1 + 0.8) - 1 = 81 + 4 - 1 = 84.
            EXPECT_THAT(mm.Auto->UpgradeCost(row.Row), IsAbout(row.Start * std::pow(row.Multi, row.Exponents[level])));
        }
    }
}

TEST(Automation, TheSliderSetsTheIntervalWithinTheRowsRange) {
    TestGame game = TestGame::AtLevel(3);
    OpenMenu(game);
    MM& mm = game.mm;
    mm.Cash_Amt = 500;
    game.Tap(At(Sales, "buy"));
    // The interval is 11 s less the slider's value. Buying the row put the slider at 1, hence 10
    // s; at 0 below it is 11 s.
    EXPECT_EQ(game.Text(At(Sales, "settings/interval")), "10s");
    EXPECT_EQ(mm.Auto->Timer[AutoRow::Sales], 10);

    game.Slide(At(Sales, "settings/slider"), 0);
    EXPECT_EQ(mm.AutomationValue[AutoRow::Sales], 0);
    EXPECT_EQ(game.Text(At(Sales, "settings/interval")), "11s");
    game.Slide(At(Sales, "settings/slider"), 5);
    EXPECT_EQ(mm.AutomationValue[AutoRow::Sales], 1) << "level 1 reaches no further than 10 s";
    EXPECT_EQ(mm.Auto->Timer[AutoRow::Sales], 10);

    mm.AutomationSlidersLocked = true;
    // The lock is written straight into the state, so the game is refreshed and the menu opened
    // again before the slider is tried.
    game.Refresh();
    mm.MN->Open(Menu::Automation);
    EXPECT_ANY_THROW(game.Slide(At(Sales, "settings/slider"), 0)) << "a locked slider takes no touch";
    EXPECT_EQ(mm.AutomationValue[AutoRow::Sales], 1);
}

// Loading a save used to lower a slider's maximum first, whose handler then wrote the lower value back.
TEST(Automation, ALoadKeepsEachSliderAndBringsOneOutOfRangeIntoIt) {
    // A copy of the state of a game that ends with this statement. It is changed while no game is
    // using it, then loaded as a save would be.
    GameState state = TestGame::AtLevel(3).mm.State();
    state.AutoLvl[AutoRow::Alpha] = 5;
    state.AutomationValue[AutoRow::Alpha] = 3;
    state.AutoLvl[AutoRow::Beta] = 2;
    state.AutomationValue[AutoRow::Beta] = 9;
    state.AutoLvl[AutoRow::Lab] = 1;
    state.AutomationValue[AutoRow::Lab] = 6;
    TestGame game = TestGame::From(state);
    MM& mm = game.mm;
    EXPECT_EQ(mm.AutomationValue[AutoRow::Alpha], 3);
    // 11 - 3 = 8 s. Alpha's 3 lies within its level of 5 and is kept, while Beta's 9 is brought
    // down to its level, 2. The laboratory at level 1 may go to 1 + 5 = 6, which makes 11 - 6 = 5
    // s.
    EXPECT_EQ(mm.Auto->Timer[AutoRow::Alpha], 8);
    EXPECT_EQ(mm.AutomationValue[AutoRow::Beta], 2);
    EXPECT_EQ(mm.AutomationValue[AutoRow::Lab], 6) << "a menu row reaches five further";
    EXPECT_EQ(mm.Auto->Timer[AutoRow::Lab], 5);
}

TEST(Automation, AFiringThatFallsWhileAutomationsArePausedIsLost) {
    TestGame game = TestGame::AtLevel(3);
    OpenMenu(game);
    MM& mm = game.mm;
    mm.Cash_Amt = 500;
    game.Tap(At(Sales, "buy"));
    game.Tap(At(Sales, "settings/switch"));
    ASSERT_TRUE(mm.Sit[AutoRow::Sales]);
    // Gives the row something to sell. The purchase used up the Cash, so any Cash seen from here
    // on comes from a sale.
    mm.A_Amt() = 100;

    // The pause lasts from 9.8 s to 10.3 s and so covers the firing at 10 s. The next is due at 20
    // s: nothing has been sold at 19.3 s, and by 20.8 s the sale has been made.
    game.Run(9.8s);
    EXPECT_EQ(mm.Cash_Amt, 0);
    mm.SR_inProgress = true;  // as while a reset runs
    game.Run(0.5s);
    mm.SR_inProgress = false;
    EXPECT_EQ(mm.Cash_Amt, 0) << "the sale due at 10 s is lost";
    game.Run(9s);
    EXPECT_EQ(mm.Cash_Amt, 0) << "and not made up";
    game.Run(1.5s);
    EXPECT_GT(mm.Cash_Amt, 0);
}

TEST(Automation, TheMarketRowBuysBuyersBeforeThePriceAndOnlyOnceTheMarketIsOpen) {
    for (const bool marketOpen : {true, false}) {
        SCOPED_TRACE(marketOpen);
        TestGame game = TestGame::AtLevel(3);
        MM& mm = game.mm;
        // Setting the level directly leaves the slider at 0, so the interval is 11 s and the run
        // of 11.2 s below holds one firing.
        mm.AutoLvl[AutoRow::Market] = 1;
        mm.Auto->StartRow(AutoRow::Market);
        mm.L1PMMarketP = marketOpen;
        mm.Cash_Amt = 100;  // the first buyer, or the first price level and change
        game.Run(11.2s);
        EXPECT_EQ(mm.BULevel, marketOpen ? 1 : 0);
        // The 100 Cash would pay for either purchase but not both, so a price level of 0 beside
        // one buyer shows which the row tries first. With the market closed it must buy neither,
        // and the Cash stays.
        EXPECT_EQ(mm.EPLevel, 0);
        EXPECT_EQ(mm.Cash_Amt, marketOpen ? 0 : 100);
    }
}

// Two flags matter here. UnlockedAllTime decides whether the row can be switched on at all, and
// Unlocked, which belongs to the current run, decides whether a firing buys anything.
TEST(Automation, AParticleRowWaitsForItsParticle) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    mm.AutoLvl[AutoRow::Beta] = 1;
    mm.Auto->ChangeSliderValue(AutoRow::Beta, 1);
    mm.Auto->StartRow(AutoRow::Beta);
    EXPECT_FALSE(mm.Sit[AutoRow::Beta]) << "Beta was never unlocked";

    mm.UnlockedAllTime[Particle::Beta] = true;
    mm.Auto->StartRow(AutoRow::Beta);
    mm.Cash_Amt = BD(1e12);
    game.Run(10.2s);
    EXPECT_EQ(StatLevels(mm, Particle::Beta), 0) << "unlocked once, but not in this run";
    mm.Unlocked[Particle::Beta] = true;
    // Carries the clock past the second firing, at 20 s. The one at 10 s found Beta locked and
    // bought nothing, so all four levels come from this one.
    game.Run(10s);
    EXPECT_EQ(StatLevels(mm, Particle::Beta), 4);
}

// A Singularity Event locks Beta for the new run. Its row keeps no cover, since the player has had Beta, but says
// what it waits for until Beta is bought again; Ceti, never unlocked, stays covered.
TEST(Automation, AfterASingularityARowOfAParticleOnceHadIsOpenButWaitsForItsPurchase) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    // Pays exactly the current price and leaves the particles menu again. It is used before and
    // after the reset, so the price is asked for afresh each time.
    const auto buyBeta = [&] {
        mm.Cash_Amt = mm.PartMan->UnlockCost(Particle::Beta);
        game.Tap("main/particles");
        game.Tap("particles/beta/lock/buy");
        game.Back();
    };
    const auto description = [&] { return game.Text("automation/particles/beta/description"); };
    buyBeta();
    mm.RS->SingularityEventResetBatcher();
    // Brings the screen in line with the state after the reset, before the menu's covers and texts
    // are read.
    game.Refresh();
    ASSERT_FALSE(mm.Unlocked[Particle::Beta]);

    OpenMenu(game);
    EXPECT_FALSE(game.Shows("automation/particles/beta/lock"));
    EXPECT_TRUE(game.Shows("automation/particles/ceti/lock"));
    EXPECT_EQ(description(), "< YOU MUST UNLOCK BETA PARTICLE TO ENABLE >");
    game.Back();
    buyBeta();
    OpenMenu(game);
    EXPECT_EQ(description(), "BETA PARTICLE WILL UPGRADE AUTOMATICALLY WHEN ENABLED");
}

// Lines that the laboratory's row presses, standing in for a facility that isn't built yet. Each is paid for in Data
// Cubes, a cube a level unless it says otherwise, and notes its name when it is.
struct PressedLines : testing::Test {
    // Opens the laboratory and starts its row at level 1, so that each test only has to add lines
    // and fire. The body may use game and mm, though they are declared further down, because
    // members are built before it runs.
    PressedLines() {
        mm.LabP = true;
        mm.AutoLvl[AutoRow::Lab] = 1;
        mm.Auto->StartRow(AutoRow::Lab);
    }

    // By default a line is never owned and costs one cube a level. The price grows evenly with the
    // count: at 3 cubes each, two levels cost 6.
    void Add(
        std::string name, AutoPress press, std::function<bool()> owned = [] { return false; }, int each = 1) {
        const View button = BuyButton(name, theme::DataCubes, White);
        game.scene.Root().Add(button);
        mm.Lines->Add({.Group = Tints::Automations,
                       .Button = &button.As<SolidButton>(),
                       .Currency = &mm.DC_Amt,
                       .Price = [each](int count) { return BD(each * count); },
                       .Owned = std::move(owned),
                       .Buy =
                           [this, name, each](int count) {
                               // The line checks the price itself and notes its name only once
                               // paid, so a name in bought always means that cubes were spent.
                               if (!(mm.DC_Amt >= each * count)) return;
                               mm.DC_Amt -= each * count;
                               bought.push_back(name);
                           },
                       .Automated = std::move(press)});
    }

    // The next step of the automations' clock fires the row, and the one after doesn't.
    void FireOnce() {
        // Half a step short of the interval, so that one step of 0.1 s passes it clearly whatever
        // the rounding: at 11 s the count goes from 10.95 to 11.05.
        mm.Auto->Counter[AutoRow::Lab] = mm.Auto->Timer[AutoRow::Lab] - 0.05;
        game.Run(0.15s);
    }

    // Must stay above mm, which refers into it: members are built in the order they are declared.
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    std::vector<std::string> bought;
};

TEST_F(PressedLines, ARowPressesItsLinesByTheirPlaceAndPassesOverThoseOwnedOffOrTooDear) {
    mm.BB->BBval = 2;
    mm.BB->OnChanged();
    const auto never = [] { return false; };
    // The lines are added out of order on purpose. Place decides first, -1 before the default
    // before 1, and lines of the same Place go in the order they were added. The archive's line
    // belongs to another row and must not be pressed at all.
    Add("scientists", {.Row = AutoRow::Lab});
    Add("owned", {.Row = AutoRow::Lab}, [] { return true; });
    Add("switched-off", {.Row = AutoRow::Lab, .When = never});
    Add("last", {.Row = AutoRow::Lab, .Place = 1});
    Add("first", {.Row = AutoRow::Lab, .Place = -1});
    Add("equipment", {.Row = AutoRow::Lab});
    Add("morale", {.Row = AutoRow::Lab}, never, 3);
    Add("archive", {.Row = AutoRow::Archive});

    mm.DC_Amt = 5;  // two levels for each of the first two, and one cube left over
    FireOnce();
    EXPECT_EQ(bought, (std::vector<std::string>{"first", "scientists"}));
    EXPECT_EQ(mm.DC_Amt, 1);

    bought.clear();
    mm.DC_Amt = 9;  // 2 + 2 + 2, not the 6 of morale, and 2 for the last
    FireOnce();
    EXPECT_EQ(bought, (std::vector<std::string>{"first", "scientists", "equipment", "last"}))
        << "a line too dear doesn't stop the next";
    EXPECT_EQ(mm.DC_Amt, 1);

    bought.clear();
    mm.DC_Amt = 100;
    // There are cubes enough for every line now, so only the switch can keep the list empty.
    mm.Sit[AutoRow::Lab] = false;
    FireOnce();
    EXPECT_TRUE(bought.empty()) << "switched off";
}

TEST_F(PressedLines, ARuleRegisteredForARowReplacesAllThatItDoes) {
    for (const std::string name : {"a", "b", "c"}) Add(name, {.Row = AutoRow::Lab});
    Add("archive", {.Row = AutoRow::Archive});
    // Without the rule, the row would also buy back the equipment panel.
    mm.EquipPAT = true;
    mm.Amt[Particle::Beta] = BD(1e300);
    int handed = 0, amount = 0;
    mm.Auto->SetRowRule(AutoRow::Lab, [&](std::span<const BuyLine* const> lines, int count) {
        handed = int(lines.size());
        amount = count;
        // Pressing from the back gives an order that the row itself would not, so c, b, a shows
        // that the rule is in charge. The laboratory's own lines are pressed too, but only lines
        // made by Add write to bought.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) (*line)->Buy(count);
    });
    mm.BB->BBval = 3;
    mm.BB->OnChanged();
    mm.DC_Amt = 100;
    FireOnce();
    EXPECT_EQ(bought, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(handed, 3 + 3) << "those added and the laboratory's own";
    EXPECT_EQ(amount, 3);
    // The panel could have been bought back, as it was marked and Beta more than covers it. That
    // it stays locked shows that the rule replaces this part of a firing as well.
    EXPECT_FALSE(mm.EquipP);

    mm.Sit[AutoRow::Lab] = false;
    FireOnce();
    EXPECT_EQ(bought.size(), 3u) << "the rule runs only for a row that goes";
}

// One panel comes back a firing, and its lines are pressed from the next.
TEST_F(PressedLines, AFacilityRowBuysBackThePanelsASingularityEventLockedOneAFiring) {
    Add("scientists", {.Row = AutoRow::Lab});
    // This line can be pressed only while the equipment panel is open, which shows whether a
    // firing presses the lines of a panel it has just bought back. It doesn't: equipment is
    // missing after the first firing and there after the second.
    Add("equipment", {.Row = AutoRow::Lab, .When = [this] { return mm.EquipP; }});
    mm.EquipPAT = mm.MoralePAT = true;
    mm.Amt[Particle::Beta] = BD(1e300);
    mm.DC_Amt = 100;
    FireOnce();
    EXPECT_TRUE(mm.EquipP);
    EXPECT_FALSE(mm.MoraleP);
    EXPECT_EQ(bought, std::vector<std::string>{"scientists"});
    FireOnce();
    EXPECT_TRUE(mm.MoraleP);
    EXPECT_EQ(bought, (std::vector<std::string>{"scientists", "scientists", "equipment"}));
}

TEST(Automation, TheResearchRowTakesTheFirstUndoneResearchOfTheGroupsSwitchedOn) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    // There are two answers for nothing to do: -1 when no group is switched on, and 0 when the
    // groups that are on have nothing left to buy.
    EXPECT_EQ(mm.Rsch->NextAutomated(), -1) << "no group on";
    mm.Rsch_Sit[1] = mm.Rsch_Sit[3] = true;
    mm.AUP[1] = mm.AUP[2] = true;
    EXPECT_EQ(mm.Rsch->NextAutomated(), 3);
    for (int research = 1; research <= 20; ++research) mm.AUP[research] = true;
    EXPECT_EQ(mm.Rsch->NextAutomated(), 36) << "group 2 is off";
    mm.Rsch_Sit[3] = false;
    EXPECT_EQ(mm.Rsch->NextAutomated(), 0) << "group 1 done, nothing else on";
    mm.Rsch_Sit[8] = true;
    // Marks everything from 116 up to 129 as done, which leaves 130 as the first that group 8 can
    // still take.
    for (int research = 116; research <= 129; ++research) mm.AUP[research] = true;
    EXPECT_EQ(mm.Rsch->NextAutomated(), 130);
    mm.AUP[130] = true;
    EXPECT_EQ(mm.Rsch->NextAutomated(), 0) << "131 and on are never bought";
}

TEST(Automation, TheMenusTabSellsTheResearchRowAndItsGroupsOnceTheFirstItemIsClaimed) {
    TestGame game = TestGame::AtLevel(10);
    OpenMenu(game);
    MM& mm = game.mm;
    mm.Auto->SelectMenusRows();
    EXPECT_FALSE(game.CanTap("automation/menus/research/buy"));
    mm.PItem[1] = true;
    mm.DC_Amt = 5;
    // Called again because the claim was written directly into the state; the rows shown were set
    // up before it.
    mm.Auto->SelectMenusRows();
    game.Tap("automation/menus/research/buy");
    EXPECT_EQ(mm.AutoLvl[AutoRow::Research], 1);
    // A menu row is bought with its slider at 5, where Sales starts at 1, so it begins at 11 - 5 =
    // 6 s.
    EXPECT_EQ(mm.AutomationValue[AutoRow::Research], 5);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_EQ(game.Text("automation/menus/research/settings/interval"), "6s");

    const std::string group2 = "automation/menus/research/settings/lines/group-2";
    EXPECT_FALSE(game.Shows(group2 + "/switch"));
    // The row is paid for in Data Cubes but its groups in Cash, and this is the exact price of
    // group 2. Its switch appears only after the purchase.
    mm.Cash_Amt = 1e7;
    game.Tap(group2 + "/buy");
    EXPECT_TRUE(mm.RschAutomationUnlocked_Sit[2]);
    EXPECT_EQ(mm.Cash_Amt, 0);
    game.Tap(group2 + "/switch");
    EXPECT_TRUE(mm.Rsch_Sit[2]);

    EXPECT_TRUE(game.Shows("automation/help/dot"));
    game.Tap("automation/help/caution");
    EXPECT_TRUE(game.Shows("automation/caution-note"));
    EXPECT_FALSE(game.Shows("automation/help/dot"));
    EXPECT_TRUE(mm.HasSeenMenuAutoHelp2);
}

// A row's button buys a level a tap: held, it waits for its release like any tap.
TEST(Automation, AHeldRowButtonBuysOneLevelOnItsRelease) {
    TestGame game = TestGame::AtLevel(10);
    OpenMenu(game);
    MM& mm = game.mm;
    mm.PItem[1] = true;
    // Enough for many levels, so a button that repeated while held would show up as a level above
    // 1.
    mm.DC_Amt = 1e9;
    mm.Auto->SelectMenusRows();
    game.Press("automation/menus/research/buy");
    game.Run(2s);
    EXPECT_EQ(mm.AutoLvl[AutoRow::Research], 0) << "nothing while held";
    game.Release();
    EXPECT_EQ(mm.AutoLvl[AutoRow::Research], 1);
}

TEST(Automation, TheResearchRowBuysResearchesInOrderWithTheCashOnHand) {
    TestGame game = TestGame::AtLevel(10);
    OpenMenu(game);
    MM& mm = game.mm;
    mm.PItem[1] = true;
    mm.DC_Amt = 5;
    mm.Auto->SelectMenusRows();
    game.Tap("automation/menus/research/buy");
    // Group 1 has a switch from the start and needs no purchase, unlike group 2.
    game.Tap("automation/menus/research/settings/lines/group-1/switch");
    game.Tap("automation/menus/research/settings/switch");
    game.Back();

    mm.Cash_Amt = mm.Rsch->Price(1) + mm.Rsch->Price(2);
    // At 6 s a firing, 20 s holds three, at about 6, 12 and 18 s. Even at one research a firing
    // there is time for a third, so it is the Cash that stops the row at two.
    game.Run(20s);
    EXPECT_TRUE(mm.AUP[1] && mm.AUP[2]);
    EXPECT_FALSE(mm.AUP[3]) << "no Cash left for it";
    EXPECT_EQ(mm.NumberOfRschesDone, 2);
}

TEST(Automation, ASimulationResetSetsEachBoughtMenuRowAsThePlayerChose) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    using State = Automation::AfterReset;
    // One row for each choice, every one starting from the state in which the choice would show:
    // On turns a row on, Off turns it off, and Disabled leaves it as it was. The last row was
    // never bought, and On must not start it.
    const struct {
        AutoRow Row;
        int Level;
        State Chosen;
        bool Before, After;
    } rows[] = {
        {AutoRow::Lab, 1, State::On, false, true},
        {AutoRow::Archive, 1, State::Off, true, false},
        {AutoRow::Inst, 1, State::Disabled, true, true},
        {AutoRow::Ege, 0, State::On, false, false},
    };
    for (const auto& row : rows) {
        mm.AutoLvl[row.Row] = row.Level;
        mm.Sit[row.Row] = row.Before;
        mm.Auto->SetAfterReset(row.Row, row.Chosen);
    }
    mm.Auto->Counter[AutoRow::Lab] = 4;
    mm.RS->ResetSimulationEvent();
    for (const auto& row : rows) EXPECT_EQ(mm.Sit[row.Row], row.After) << static_cast<int>(row.Row);
    // A count begun again at zero would be far below 4. The check is for at least 4, which leaves
    // room for steps of the clock during the reset.
    EXPECT_GE(mm.Auto->Counter[AutoRow::Lab], 4) << "switched on by the reset, it keeps its count";
}

TEST(Automation, ALockKeepsAMenuRowOutOfTheQuickMenuButNotOutOfASingularity) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    for (AutoRow row : {AutoRow::Sales, AutoRow::Lab, AutoRow::Archive, AutoRow::Inst}) mm.AutoLvl[row] = 1;
    mm.Sit[AutoRow::Lab] = true;
    // One locked row is on and the other off, so that both buttons of the quick menu are tested:
    // all-off must leave the laboratory on, and all-on must leave the archive off.
    mm.Auto->SetLocked(AutoRow::Lab, true);
    mm.Auto->SetLocked(AutoRow::Archive, true);

    mm.Auto->OpenAutomationQuickMenu();
    game.Tap("automation-quick/all-off");
    EXPECT_TRUE(mm.Sit[AutoRow::Lab]);
    EXPECT_FALSE(game.Shows("automation-quick"));
    // The quick menu closes after each choice, so it is opened again for the second.
    mm.Auto->OpenAutomationQuickMenu();
    game.Tap("automation-quick/all-on");
    EXPECT_TRUE(mm.Sit[AutoRow::Sales] && mm.Sit[AutoRow::Inst]);
    EXPECT_FALSE(mm.Sit[AutoRow::Archive]);
    EXPECT_FALSE(mm.Sit[AutoRow::Ege]) << "not bought";
    EXPECT_TRUE(game.Shows("automations-on"));

    mm.RS->SingularityEventResetBatcher();
    // A singularity switches the menu rows off, the locked laboratory as well as the unlocked
    // Inst, while Sales, a particle row, keeps running.
    EXPECT_FALSE(mm.Sit[AutoRow::Lab] || mm.Sit[AutoRow::Inst]);
    EXPECT_TRUE(mm.Sit[AutoRow::Sales]);
}

TEST(Automation, ALongPressOnTheAutomationButtonOpensTheQuickMenuAndATapTheMenu) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    mm.MainScreenAutomations = true;
    game.Refresh();
    game.Hold("main/automations", 0.7s);
    EXPECT_TRUE(game.Shows("automation-quick"));
    // The release after a long press must not count as a tap too, or the full menu would open
    // behind the quick one.
    EXPECT_FALSE(mm.MN->IsOpen(Menu::Automation));
    game.Tap("automation-quick/cancel");
    game.Tap("main/automations");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Automation));
}

// The whole point: selling and Alpha run by themselves.
TEST(Automation, TenMinutesWithSellingAndAlphaAutomatedRaiseCashLevelsAndOutput) {
    TestGame game = TestGame::AtLevel(3);
    OpenMenu(game);
    MM& mm = game.mm;
    // The start prices of the two rows, to the last Cash. Nothing is left over, so whatever Alpha
    // buys later is paid for by the automated sales.
    mm.Cash_Amt = 500 + 5000;
    game.Tap(At(Sales, "buy"));
    game.Tap(At(Alpha, "buy"));
    game.Tap(At(Sales, "settings/switch"));
    game.Tap(At(Alpha, "settings/switch"));
    game.Back();
    ASSERT_FALSE(mm.MN->fullScreenMenuIsOpen());

    const BD outputBefore = mm.Producers[Particle::Alpha]->OutputPerSec;
    // Counts what was gained in this run, not what is held: the Alpha row keeps spending, so
    // Cash_Amt could be low even when selling goes well.
    const BD cashBefore = mm.Cash_Gained.ThisSR;
    game.Run(600s);
    EXPECT_GT(mm.Cash_Gained.ThisSR, cashBefore);
    EXPECT_GT(StatLevels(mm, Particle::Alpha), 3);
    EXPECT_GT(mm.Producers[Particle::Alpha]->OutputPerSec, outputBefore);
}

// A player saving up reads what a round would take: the next level of each line the row presses, at the bulk
// amount, whether or not Cash covers it now.
TEST(Automation, ARowSaysWhatARoundWouldSpendAndFollowsThePrices) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    mm.AutoLvl[AutoRow::Alpha] = mm.AutoLvl[AutoRow::Market] = 1;
    OpenMenu(game);
    const auto spend = [&game](std::string_view row) { return game.Text(At(row, "settings/spend")); };
    // Alpha: spawn rate 5, lifetime 10, velocity 50; the market: buyers 100, the energy price 30.
    EXPECT_EQ(spend(Alpha), "Spends up to 65.00 Cash a round. Saving up? Switch it off.");
    // The space before the figure is part of what is looked for, so a longer number with the same
    // ending, such as 1,130.00, doesn't pass.
    EXPECT_THAT(spend("automation/particles/market"), testing::HasSubstr(" 130.00 Cash"));
    // A level of spawn rate later it is 5 x 1.1 = 5.50 more. Ten levels at once: 5 x (1.1^10 - 1) / 0.1 = 79.69,
    // 10 x (1.4^10 - 1) / 0.4 = 698.14 and 50 x (2^10 - 1) = 51,150.
    mm.StatLevel[Particle::Alpha][0] = 1;
    mm.Auto->AutomationMenuTextUpdateTick();
    EXPECT_THAT(spend(Alpha), testing::HasSubstr(" 65.50 Cash"));
    // Back to level 0, because the sums for ten levels start from the first price of each line.
    mm.StatLevel[Particle::Alpha][0] = 0;
    mm.BB->BBval = 10;
    mm.BB->OnChanged();
    mm.Auto->AutomationMenuTextUpdateTick();
    // The total is rounded once, at the end. The three rounded amounts above would add up to
    // 51,927.83.
    EXPECT_THAT(spend(Alpha), testing::HasSubstr(" 51,927.82 Cash"));
}

// Sales at level 3 costs 500 x 2.5^9 = 1,907,348.63 for the next, Alpha at level 2 5,000 x 2.5^4 = 195,312.50, and
// Beta and the market start at 1,000,000 and 2,000. Research groups 2 and 6 open for 10^7 and 10^16 Cash.
TEST(Automation, TheListsPricesAreWrittenAsTheStationWritesItsNumbers) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    mm.UnlockedAllTime[Particle::Beta] = mm.Unlocked[Particle::Beta] = true;
    mm.AutoLvl[AutoRow::Sales] = 3;
    mm.AutoLvl[AutoRow::Alpha] = 2;
    OpenMenu(game);
    const struct {
        std::string Path, Text;
    } cases[] = {
        {At(Sales, "buy"), "1.91m"},
        {At(Alpha, "buy"), "195,313"},
        {"automation/particles/beta/buy", "1.00m"},
        {"automation/particles/market/buy", "2,000.00"},
    };
    // The cases cover three ways of writing a price: 2,000.00 keeps two decimals, 195,312.50 is
    // rounded to a whole number, and the two prices of a million or more are shortened to two
    // decimals and a letter.
    for (const auto& [path, text] : cases) EXPECT_EQ(game.Text(path), text) << path;

    mm.PItem[1] = true;
    mm.AutoLvl[AutoRow::Research] = 1;
    mm.Auto->SelectMenusRows();
    const std::string groups = "automation/menus/research/settings/lines/group-";
    EXPECT_EQ(game.Text(groups + "2/buy"), "10.00m");
    // 10^16 is 10 times 10^15, so qa marks quadrillions here.
    EXPECT_EQ(game.Text(groups + "6/buy"), "10.00qa");
}

// The tint of the shown tab's buttons follows the currency at every text tick.
TEST(Automation, ARowsButtonIsBrightExactlyWhenItsCurrencyCoversTheNextStep) {
    TestGame game = TestGame::AtLevel(3);
    OpenMenu(game);
    MM& mm = game.mm;
    const auto tint = [&game](std::string_view row) { return game.Find<Button>(At(row, "buy")).Tint(); };
    // Having exactly the price is enough for the bright tint, and a hundredth less, as tried
    // below, is not.
    mm.Cash_Amt = 500;
    mm.Auto->AutomationMenuTextUpdateTick();
    EXPECT_EQ(tint(Sales), theme::Affordable);
    EXPECT_EQ(tint(Alpha), theme::Unaffordable);
    mm.Cash_Amt = 499.99;
    mm.Auto->AutomationMenuTextUpdateTick();
    EXPECT_EQ(tint(Sales), theme::Unaffordable);
    mm.Cash_Amt = 5000;
    mm.Auto->AutomationMenuTextUpdateTick();
    EXPECT_EQ(tint(Alpha), theme::Affordable);
}

TEST(Automation, TheBulkAmountIsTheGlobalOneUnlessTheAutomationsHaveTheirOwn) {
    TestGame game = TestGame::AtLevel(10);
    MM& mm = game.mm;
    mm.BB->BBval = 25;
    // Setting BBval alone doesn't reach the automations; OnChanged is what makes them work out
    // their own amount again.
    mm.BB->OnChanged();
    EXPECT_EQ(mm.Auto->BB, 25);
    mm.PItem[5] = true;
    mm.AutoCustomBB_Enabled = true;
    mm.AutoBBx001 = false;
    // The amounts of their own are separate flags, so 1 is switched off as 10 is switched on,
    // leaving a single choice.
    mm.AutoBBx010 = true;
    mm.BB->OnChanged();
    EXPECT_EQ(mm.Auto->BB, 10);
}

TEST(Automation, StartingARowThatWasOffCountsItsIntervalFromNow) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    Automation& automation = *mm.Auto;
    for (const AutoRow row : {AutoRow::Sales, AutoRow::Market}) {
        mm.AutoLvl[row] = 1;
        automation.StartRow(row);
        automation.Counter[row] = 3;
        // The second start is the one tested: both rows are on by now and 3 s into their interval.
        // Sales goes back to 0, and the market keeps its 3.
        automation.StartRow(row);
    }
    EXPECT_EQ(automation.Counter[AutoRow::Sales], 0) << "Sales starts afresh even when on";
    EXPECT_EQ(automation.Counter[AutoRow::Market], 3);
    automation.StopRow(AutoRow::Sales);
    automation.StopRow(AutoRow::Market);
    // Stopping clears the count, so a row started again later waits a whole interval.
    EXPECT_EQ(automation.Counter[AutoRow::Market], 0);
}

TEST(Automation, AHardResetLeavesEveryRowUnboughtOffUnlockedAndUnchangedByResets) {
    TestGame game = TestGame::AtLevel(30);
    MM& mm = game.mm;
    for (const AutoRow row : {AutoRow::Sales, AutoRow::Research, AutoRow::Tiberius2}) {
        mm.AutoLvl[row] = 2;
        mm.AutomationValue[row] = 2;
        mm.Sit[row] = true;
    }
    mm.Auto->SetLocked(AutoRow::Research, true);
    mm.Auto->SetAfterReset(AutoRow::Tiberius2, Automation::AfterReset::On);
    mm.RschAutomationUnlocked_Sit[4] = mm.Rsch_Sit[4] = mm.EU_Sit[10] = true;
    // Everything set above differs from what a new game has, so each check below fails if the hard
    // reset passes that value over.
    mm.RS->HardReset();
    for (const AutoRow row : {AutoRow::Sales, AutoRow::Research, AutoRow::Tiberius2}) {
        EXPECT_EQ(mm.AutoLvl[row], 0);
        EXPECT_EQ(mm.AutomationValue[row], 0);
        EXPECT_FALSE(mm.Sit[row]);
    }
    EXPECT_FALSE(mm.AutoLocked[AutoRow::Research]);
    EXPECT_EQ(mm.Auto->AfterResetOf(AutoRow::Tiberius2), Automation::AfterReset::Disabled);
    EXPECT_FALSE(mm.RschAutomationUnlocked_Sit[4] || mm.Rsch_Sit[4]);
    EXPECT_TRUE(mm.EU_Sit[10]);
}

// A tenth of a second a step, at most one step a frame, and the first at 3.1 s after launch.
TEST(Automation, TheClockStepsATenthOfASecondAtMostOnceAFrame) {
    TestGame game;
    Automation& automation = *game.mm.Auto;
    // Takes away the time that the harness has already used, so the clock stands at 3.05 s after
    // launch, just short of the first step. The frame of 0.06 s then crosses 3.1 s.
    game.Run(3.05s - game.scene.Now());
    EXPECT_EQ(automation.Counter[AutoRow::Tiberius2], 0);
    game.Frame(0.06s);
    EXPECT_DOUBLE_EQ(automation.Counter[AutoRow::Tiberius2], 0.1) << "unbought rows count too";
    // Twenty steps fall due in this frame and one is taken. The rest are not dropped: the clock is
    // still behind, so the short frame after it takes a step as well.
    game.Frame(2s);
    EXPECT_DOUBLE_EQ(automation.Counter[AutoRow::Tiberius2], 0.2) << "a late frame takes one step";
    game.Frame();
    EXPECT_DOUBLE_EQ(automation.Counter[AutoRow::Sales], 0.3) << "and so does the next, to catch up";
}

TEST(Automation, TwoPerksShortenTheResearchAndFundingIntervals) {
    TestGame game = TestGame::AtLevel(30);
    MM& mm = game.mm;
    mm.PItem[1] = true;
    for (const AutoRow row : {AutoRow::Research, AutoRow::Corvus2}) {
        mm.AutoLvl[row] = 1;
        // A slider at 5 gives 11 - 5 = 6 s before the perks.
        mm.AutomationValue[row] = 5;
    }
    mm.Perk_R[6] = mm.Perk_Bu[4] = true;
    OpenMenu(game);
    mm.Auto->SelectMenusRows();
    // Each perk halves its row's interval.
    EXPECT_DOUBLE_EQ(mm.Auto->Timer[AutoRow::Research], 6 * 0.5);
    EXPECT_DOUBLE_EQ(mm.Auto->Timer[AutoRow::Corvus2], 6 * 0.5);
    EXPECT_EQ(game.Text("automation/menus/research/settings/interval"), "3s");
    EXPECT_EQ(game.Text("automation/menus/corvus-2/settings/interval"), "3s");
    // The laboratory's slider is at 0 and neither perk touches it, so it shows the full 11 s.
    EXPECT_EQ(game.Text("automation/menus/lab/settings/interval"), "11s");
}

}  // namespace
}  // namespace orvak
