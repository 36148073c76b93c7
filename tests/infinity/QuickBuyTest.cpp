/*
 * Checks the quick buy, a run that spends a chosen percentage of the Data Cubes over the open rows
 * of the included menus, once until a Simulation Reset. The budget step, the bulk amount and the
 * open rows decide what it buys, so the tests set them before calling InfinityQuickBuy. LiteralRun
 * plays the same rule slowly in a second game, and both have to end at the same levels. The last
 * tests go through the buttons: unlocks, budget steps, the animation and the used-up state.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "infinity/DCUInfinite.h"
#include "particles/BulkBuy.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "ui/Customization.h"

namespace orvak {
namespace {

using enum Particle;

struct QuickBuy : testing::Test {
    // The four unlocks let Budget choose any of its steps; the test of the unlocks takes three of
    // them away again.
    QuickBuy() {
        HoldBots(mm);
        mm.IUDCInfP = true;
        mm.PItem[25] = true;
        mm.InfQBPerc01Unlocked = mm.InfQBPerc10Unlocked = mm.InfQBPerc25Unlocked = mm.InfQBPerc50Unlocked = true;
    }

    void SetBulk(int amount) {
        mm.bulkBuyPresetValues = {amount};
        mm.BB->SetBBValue();
    }
    void Budget(std::size_t step) { mm.CUST->Choose(Option::InfQBMax, step); }  // 0.1, 1, 10, 25, 50 %
    void PriceAll(double start, double multi) {
        InfinityTuning tuning = dcui.Tuning();
        for (const Particle particle : EveryParticle) tuning.Particles[particle] = {start, multi};
        for (StationTuning& station : tuning.Stations) station.Amount = station.Divider = {start, multi};
        // This multiplier is an int, so a fraction is cut off: 1.5 would become 1.
        for (int& corvus : tuning.CorvusMaxStageMultiplier) corvus = static_cast<int>(multi);
        for (InfinityCurve& ultima : tuning.Ultima) ultima = {start, multi};
        dcui.Retune(tuning);
    }
    static std::string Path(std::string_view rest) { return "infinity-quick-buy/" + std::string(rest); }

    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
    DCUInfinite& dcui = *mm.DCUI;
};

TEST_F(QuickBuy, HalfOfTwoThousandOverNineRowsBuysEachOnceInTheFourthPassAndIsThenUsedUp) {
    // Alpha and Beta: nine rows from 100, doubling. Ceti is shut.
    PriceAll(100, 2);
    mm.Unlocked[Beta] = true;
    mm.DC_Amt = 2000;
    SetBulk(1);
    // Step 4 is 50%, a budget of 1000. Each of the nine rows starts with a share of 0.5 × 1000 / 9
    // = 55.56, and a pass that buys nothing raises it by 1.2 × 1.02: 68.0, 83.2, then 101.9, which
    // covers the first price of 100 in the fourth pass.
    Budget(4);
    EXPECT_EQ(dcui.QuickBuyRowCount(InfinityMenu::PS), 9);

    dcui.InfinityQuickBuy();
    for (const char* code : {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "B5"})
        EXPECT_EQ(dcui.Level(FindInfinityRow(code)->Number), 1) << code;
    EXPECT_EQ(dcui.Level(FindInfinityRow("C1")->Number), 0);
    EXPECT_EQ(mm.DC_Amt, 1100);
    // 900 is 90% of the budget, short of the 95% that ends a run, so the passes go on. The share
    // gets to about 154 by the tenth, still below the 200 of a second level.
    EXPECT_EQ(dcui.TotalQBSpent, 900);
    EXPECT_TRUE(mm.InfQBPerformed);
    EXPECT_FALSE(dcui.QuickBuyInProgress);

    // InfQBPerformed bars a second run, although the 1100 left would pay for more.
    dcui.InfinityQuickBuy();
    EXPECT_EQ(mm.DC_Amt, 1100) << "once a simulation";
    mm.RS->ResetSimulationEvent();
    EXPECT_FALSE(mm.InfQBPerformed);
    EXPECT_TRUE(mm.InfQBPerc50Unlocked) << "the unlocks are kept";
}

TEST_F(QuickBuy, WithNoDataCubesOrNoRowToVisitItEndsAtOnceAndIsUsedUp) {
    mm.DC_Amt = 0;
    dcui.InfinityQuickBuy();
    EXPECT_TRUE(mm.InfQBPerformed);
    EXPECT_EQ(dcui.BaseInfinityUpgrades(), 0);

    // Cleared by hand, in place of a reset, so that the second half can run.
    mm.InfQBPerformed = false;
    mm.DC_Amt = 1e30;
    mm.InfQBMenuUSUnlocked = true;
    // With the particles left out and the Ultima rows shut, there is no row to share the budget
    // among.
    mm.InfQB_Menu_PS = false;
    mm.InfQB_Menu_US = true;
    mm.PlayerLevel = 35;
    dcui.InfinityQuickBuy();
    EXPECT_TRUE(mm.InfQBPerformed);
    EXPECT_EQ(mm.DC_Amt, 1e30) << "no Ultima tier is open below level 36";
}

// The pass-by-pass rule, purchase by purchase, as the run is described: a row's visit calls its price and its
// purchase up to 9,999 times. The run must end where this ends.
void LiteralRun(MM& mm, DCUInfinite& dcui) {
    const int count = mm.BB->BBval;
    // Fixed before the first purchase, so the budget doesn't shrink as the Data Cubes are spent.
    const BD maxToSpend = mm.DC_Amt * BD(mm.CUST->InfQB_MaxPercent()) / 100;
    int menus = 0;
    const std::array<bool, 3> included = {mm.InfQB_Menu_PS, mm.InfQB_Menu_ES, mm.InfQB_Menu_US};
    for (int menu = 0; menu < 3; ++menu)
        if (included[menu]) menus += dcui.QuickBuyRowCount(static_cast<InfinityMenu>(menu));
    // Without rows, the division below would be by zero.
    if (menus == 0 || !(maxToSpend > 0)) return;
    // The rows' first share adds up to half the budget. The passes below raise it step by step.
    BD each = BD(0.5) * maxToSpend / menus, total = 0;
    const auto visit = [&](int row) {
        BD spent = 0;
        for (int buy = 0; buy < 9999; ++buy) {
            if (!(each > spent)) break;
            const BD cost = dcui.Price(row, count);
            // Strictly more: a price equal to the share isn't paid. The share bounds each price
            // and, above, what the visit has spent so far, so a visit can end past its share: with
            // 100, prices of 60 and 90 are both paid.
            if (!(each > cost)) break;
            // Counted before the Data Cubes are checked, so a purchase that can't be paid still
            // uses up the share.
            spent += cost;
            if (mm.DC_Amt >= cost) dcui.LevelUp(row, count);
        }
        total += spent;
    };
    const auto open = [&mm](const InfinityGroup& group) {
        return (group.Menu == InfinityMenu::PS && group.Of == Alpha) || GroupIsOpen(mm, group);
    };
    bool again = true;
    // Ten passes at most.
    for (int loops = 1; again && loops < 11; ++loops) {
        for (const InfinityMenu menu : {InfinityMenu::US, InfinityMenu::ES, InfinityMenu::PS}) {
            if (!included[static_cast<int>(menu)]) continue;
            // Groups go from the last to the first, but rows within a group from the first to the
            // last, except in the Ultima menu. The order matters, because a group is entered only
            // while some budget is left.
            for (int group = InfinityGroupCount; group >= 1; --group) {
                const InfinityGroup& shown = InfinityGroups[group];
                if (shown.Menu != menu || !open(shown) || !(maxToSpend > total)) continue;
                std::vector<int> rows;
                for (int row = 1; row <= InfinityRowCount; ++row)
                    if (InfinityRows[row].Group == group) rows.push_back(row);
                if (menu == InfinityMenu::US) std::ranges::reverse(rows);
                for (const int row : rows) visit(row);
            }
        }
        const BD share = total / maxToSpend;
        // The thresholds and factors are floats widened to double, so this one is 0.949999988, not
        // 0.95. Plain double constants could tip a close comparison the other way.
        if (!(share < BD(double{0.95f}))) {
            again = false;
            continue;
        }
        // The less is spent so far, the faster the share grows. With 30% spent after pass 6 it is
        // multiplied by 1.1 × 1.02 × 1.05 = 1.178.
        if (share <= BD(double{0.25f}))
            each *= BD(double{1.2f});
        else if (share <= BD(double{0.5f}))
            each *= BD(double{1.1f});
        each *= BD(double{1.02f});
        if (loops >= 5) each *= BD(double{1.05f});
        if (loops >= 9) each *= BD(double{1.05f});
        // A share as large as the whole budget ends the run, whatever is still unspent.
        if (each >= maxToSpend) again = false;
    }
}

TEST_F(QuickBuy, BuysWhatThePassByPassRuleBuysOnSmallCases) {
    struct Case {
        double cubes;
        std::size_t step;
        int bulk;
        double start, multi;
        bool station, ultima;
    };
    // In the last case the whole budget, 1% or 1234.56, would cover a price of 1000, but it is
    // split over a dozen rows or more, and no row's share grows that far in ten passes.
    const Case cases[] = {
        {2000, 4, 1, 100, 2, false, false},     // the hand-worked run
        {1e6, 4, 1, 5, 1.5, false, false},      // many levels a row
        {1e9, 2, 3, 7, 1.75, true, false},      // three levels a purchase, with the station
        {5e4, 3, 1, 40, 3, true, true},         // every menu, little to spend
        {1e12, 4, 2, 1, 1.25, true, true},      // cheap rows bought thousands of times
        {123456, 1, 1, 1000, 2, false, false},  // a budget below the first price: nothing
    };
    for (const Case& each : cases) {
        // Two games set up alike, as both runs change the state they start from.
        TestGame literal = TestGame::AfterTutorial(), quick = TestGame::AfterTutorial();
        for (TestGame* played : {&literal, &quick}) {
            MM& state = played->mm;
            HoldBots(state);
            state.PItem[25] = true;
            state.InfQBPerc01Unlocked = state.InfQBPerc10Unlocked = state.InfQBPerc25Unlocked = true;
            state.InfQBPerc50Unlocked = state.InfQBMenuESUnlocked = state.InfQBMenuUSUnlocked = true;
            state.Unlocked[Beta] = state.Unlocked[Ceti] = state.Unlocked[Delta] = true;
            state.CoTP = state.TiberiusP = true;
            state.PlayerLevel = 50;
            // Some levels are owned from the start, so that prices don't all begin at the foot of
            // their curve.
            state.DCUI_PS_Out[Beta] = 3;
            state.ES_LabLvl[2] = 2;
            state.DC_Amt = each.cubes;
            state.bulkBuyPresetValues = {each.bulk};
            state.BB->SetBBValue();
            state.CUST->Choose(Option::InfQBMax, each.step);
            state.CUST->Set(&GameState::InfQB_Menu_ES, each.station);
            state.CUST->Set(&GameState::InfQB_Menu_US, each.ultima);
            InfinityTuning tuning = state.DCUI->Tuning();
            for (const Particle particle : EveryParticle) tuning.Particles[particle] = {each.start, each.multi};
            for (StationTuning& station : tuning.Stations) station.Amount = station.Divider = {each.start, each.multi};
            for (InfinityCurve& ultima : tuning.Ultima) ultima = {each.start * 2, each.multi};
            state.DCUI->Retune(tuning);
            // The levels above were written directly, so the stored count is brought up to date in
            // both games before either run.
            state.DCUI->CalcTotalInfinityUpgrades();
        }
        LiteralRun(literal.mm, *literal.mm.DCUI);
        quick.mm.DCUI->InfinityQuickBuy();
        for (int row = 1; row <= InfinityRowCount; ++row)
            EXPECT_EQ(quick.mm.DCUI->Level(row), literal.mm.DCUI->Level(row))
                << InfinityRows[row].Code << " with " << each.cubes << " Data Cubes";
        // The tolerance grows with the amount, as rounding does: 1 Data Cube for 1e9.
        EXPECT_NEAR(quick.mm.DC_Amt.ToDouble(), literal.mm.DC_Amt.ToDouble(), each.cubes * 1e-9)
            << "a stretch is paid in one subtraction";
    }
}

TEST_F(QuickBuy, TheFiftyPercentOfAHugeAmountOverEveryRowStaysWithinItsBudget) {
    mm.InfQBMenuESUnlocked = mm.InfQBMenuUSUnlocked = true;
    mm.InfQB_Menu_ES = mm.InfQB_Menu_US = true;
    Budget(4);
    mm.PlayerLevel = 250;
    mm.Unlocked = PerParticle<bool>::Filled(true);
    mm.CoTP = mm.InstP = mm.GCorpP = mm.CorvusP = mm.TiberiusP = true;
    // 1e1000, past what a double holds, so the budget and the shares have to stay BD values.
    const BD cubes(1, 1000);
    mm.DC_Amt = cubes;
    EXPECT_EQ(dcui.QuickBuyRowCount(InfinityMenu::PS) + dcui.QuickBuyRowCount(InfinityMenu::ES)
                  + dcui.QuickBuyRowCount(InfinityMenu::US),
              97);
    dcui.InfinityQuickBuy();
    // More than a thousand levels a row on average, so the run has to cope with long stretches of
    // purchases.
    EXPECT_GT(dcui.BaseInfinityUpgrades(), 97 * 1000);
    // About half is kept: a group entered with some budget left buys all its rows, so the run may go past it.
    EXPECT_GE(mm.DC_Amt, cubes * 0.45);
    EXPECT_LT(mm.DC_Amt, cubes);
}

TEST_F(QuickBuy, ItsButtonShowsWithSingularityItem25) {
    mm.PItem[25] = false;
    mm.DCU->OpenMenu(DataCubeTab::Infinity);
    EXPECT_FALSE(game.Shows("data-cubes/infinity/quick-buy"));
    mm.DCU->OpenMenu(DataCubeTab::Milestones);
    // Set while another tab shows, so the button is looked at on a fresh opening.
    mm.PItem[25] = true;
    mm.DCU->OpenMenu(DataCubeTab::Infinity);
    EXPECT_TRUE(game.CanTap("data-cubes/infinity/quick-buy"));
}

TEST_F(QuickBuy, ItsButtonIsGreenWhileTheRunIsLeftAndGreyOnceItIsUsed) {
    mm.DCU->OpenMenu(DataCubeTab::Infinity);
    // Found once and read again after the run and after the reset, so the checks follow the same
    // image.
    const Image& button = game.Find<Image>("data-cubes/infinity/quick-buy");
    EXPECT_EQ(button.Tint(), Color::Rgba(0x00990680));
    EXPECT_EQ(button.GetSurface().Base, White) << "the pair is worn as it is";
    game.Tap("data-cubes/infinity/quick-buy");
    game.Tap(Path("start"));
    // Just past the two seconds of the animation.
    game.Run(2.1s);
    EXPECT_EQ(button.Tint(), Color::Rgb(0x9A9A9A));
    mm.RS->ResetSimulationEvent();
    mm.DCU->OpenMenu(DataCubeTab::Infinity);
    EXPECT_EQ(button.Tint(), Color::Rgba(0x00990680)) << "a reset makes it ready again";
}

TEST_F(QuickBuy, TheUnlocksAreBoughtOnceWithDataCubesAndTheStepsFollowThem) {
    mm.InfQBPerc10Unlocked = mm.InfQBPerc25Unlocked = mm.InfQBPerc50Unlocked = false;
    mm.DCU->OpenMenu(DataCubeTab::Infinity);
    game.Tap("data-cubes/infinity/quick-buy");
    ASSERT_TRUE(game.Shows(Path("start")));
    // Index 1 is the unlock of the 10% step. Exactly its price is owned, so the purchase leaves 0.
    const BD price = dcui.QuickBuyUnlockCost(1);
    mm.DC_Amt = price;
    game.Tap(Path("unlocks/unlock-10/unlock"));
    EXPECT_TRUE(mm.InfQBPerc10Unlocked);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_FALSE(game.Shows(Path("unlocks/unlock-10")));
    EXPECT_TRUE(game.Shows(Path("unlocks/unlock-25")));
    // Taps the 10% step just unlocked; the one above it stays covered.
    game.Tap(Path("budget/high"));
    EXPECT_EQ(mm.CUST->InfQB_MaxPercent(), 10);
    EXPECT_FALSE(game.CanTap(Path("budget/max"))) << "still covered";

    // The unlock took the last Data Cubes, so this run has nothing to spend. It is used up all the
    // same, and the animation plays.
    game.Tap(Path("start"));
    EXPECT_TRUE(mm.InfQBPerformed);
    // The run is over at once; its animation plays for two seconds, and then it says it is used up.
    for (const double wait : {0.0, 1.9}) {
        // The waits add up: the checks fall at 0 and 1.9 seconds, and the 0.2 after the loop goes
        // past the end of the animation.
        game.Run(Seconds{wait});
        EXPECT_TRUE(game.Shows(Path("running"))) << wait;
        EXPECT_FALSE(game.Shows(Path("used-up"))) << wait;
    }
    game.Run(0.2s);
    EXPECT_FALSE(game.Shows(Path("running")));
    EXPECT_TRUE(game.Shows(Path("used-up")));
    EXPECT_FALSE(game.CanTap(Path("start"))) << "used up until the next reset";
}

}  // namespace
}  // namespace orvak
