#include <gtest/gtest.h>

#include "core/TimeText.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "singularity/PerksSingularity.h"
#include "singularity/RespecPopUpPanel.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

struct SingularityEvent : testing::Test {
    SingularityEvent() {
        mm.SingularityP = true;
        mm.TimeofLastSE = mm.OI->UnixNow();
    }

    // A run worth far more than battery 1's goal, and less than battery 2's.
    void ChargeBattery1() {
        mm.Gained[Alpha].ThisSR = 1;
        const BD goal = mm.Sing->DCGoalBattery1() * 1.5;
        mm.Gained[Alpha].ThisSR = goal / mm.RS->TotalDCMultiplier * 1'200'000;
        ASSERT_GE(mm.RS->DCToGain(), mm.Sing->DCGoalBattery1());
        ASSERT_LT(mm.RS->DCToGain(), mm.Sing->DCGoalBattery(2));
    }

    void OpenMenu() {
        game.Tap("main/bar/reset/open");
        game.Tap("reset-simulation/singularity");
        game.Run(1s);  // a text tick
    }

    TestGame game = TestGame::AtLevel(22, true);
    MM& mm = game.mm;
};

TEST_F(SingularityEvent, ByTapsItPaysPrismsAndCubesAndStartsANewUniverseAfterItsScreen) {
    ChargeBattery1();
    mm.SC_Amt = 10;
    mm.DC_Amt = 5'000;
    mm.A_SRLevel() = 30;
    mm.DCUP[1] = mm.AUP[3] = true;
    mm.PartMan->ACH_Chief = 3;
    OpenMenu();
    ASSERT_TRUE(game.Shows("singularity"));
    const BD gain = mm.Sing->SCToGain();

    game.Tap("singularity/perform");
    EXPECT_EQ(game.Text("perform-singularity/prisms"), "+1");
    game.Tap("perform-singularity/go");
    EXPECT_EQ(game.Text("respec-popup/title"), "SINGULARITY EVENT INCOMING!");
    EXPECT_FALSE(game.Shows("respec-popup/respec") || game.Shows("respec-popup/reset"));
    game.Tap("respec-popup/singularity");

    // The cubes held count twice.
    EXPECT_TRUE(game.Shows("post-singularity"));
    EXPECT_EQ(mm.ChargedPrisms, 1);
    EXPECT_EQ(mm.TotalSEsDone, 1);
    EXPECT_EQ(mm.SC_Amt, 20 + gain);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_EQ(mm.A_SRLevel(), 0);
    EXPECT_FALSE(mm.DCUP[1] || mm.AUP[3]);
    EXPECT_EQ(mm.Gained[Alpha].ThisSR, 0);
    // Its time, as the clock's seconds and as text for whoever reads the state.
    EXPECT_EQ(mm.TimeofLastSE, mm.OI->UnixNow());
    EXPECT_EQ(mm.Tmp_TimeofLastSEToStr, FormatDateTime(DateTime(std::chrono::seconds(mm.TimeofLastSE))));
    EXPECT_EQ(mm.Tmp_TimeofLastSRToStr, mm.Tmp_TimeofLastSEToStr);
    EXPECT_EQ(mm.Tmp_TimeofLastSEToStr.size(), std::string_view("2024-01-31 13:45:00Z").size());
    EXPECT_EQ(mm.PartMan->ACH_Chief, 0);

    // Its buttons wait three seconds while the effect plays; the perks button then brings up the tree alone over it,
    // and Back leads back to it with the event still in progress.
    EXPECT_FALSE(game.CanTap("post-singularity/continue"));
    game.Run(3.1s);
    game.Tap("post-singularity/perks");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::PerkTree));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::Singularity) || game.Shows("singularity"));
    game.Back();
    EXPECT_FALSE(mm.MN->IsOpen(Menu::PerkTree));
    EXPECT_TRUE(mm.SE_inProgress);
    game.Tap("post-singularity/continue");
    EXPECT_FALSE(mm.SE_inProgress || mm.SR_inProgress);
    EXPECT_TRUE(game.CanTap("main/sell"));
    EXPECT_EQ(mm.ChargedPrisms, 1);
    game.Run(2s);
    EXPECT_GT(mm.A_Amt(), 0);
}

TEST_F(SingularityEvent, TheMenuShowsTheRunsDataCubesAndThoseHeld) {
    mm.DC_Amt = 5'000;
    OpenMenu();
    EXPECT_EQ(game.Text("singularity/held"), "5,000.00");
    mm.DC_Amt = 1'234.5;
    game.Run(1s);
    EXPECT_EQ(game.Text("singularity/held"), "1,234.50") << "at the next text tick";
    EXPECT_EQ(game.Text("singularity/run"), mm.Numbers.NumberToString(mm.RS->DCToGain(), TwoDecimals));
}

TEST_F(SingularityEvent, WithEffectsOffTheScreenWaitsOneSecond) {
    ChargeBattery1();
    mm.BatteryEtcCompleteDisable = true;
    mm.Sing->RegularSingularityEvent();
    game.Run(0.9s);
    EXPECT_FALSE(game.CanTap("post-singularity/continue"));
    game.Run(0.2s);
    EXPECT_TRUE(game.CanTap("post-singularity/continue"));
}

// The button is there only while battery 1 is charged.
TEST_F(SingularityEvent, TheEventButtonWaitsForBatteryOne) {
    OpenMenu();
    EXPECT_FALSE(game.CanTap("singularity/perform"));
    EXPECT_TRUE(game.Shows("singularity/perform-lock"));
    ChargeBattery1();
    game.Run(1s);
    EXPECT_TRUE(game.CanTap("singularity/perform"));
}

TEST_F(SingularityEvent, BelowTheFirstGoalItPaysNothingButStillResets) {
    mm.Gained[Alpha].ThisSR = 1e9;
    mm.SC_Amt = 10;
    mm.DC_Amt = 300;
    mm.Sing->RegularSingularityEvent();
    EXPECT_EQ(mm.ChargedPrisms, 0);
    EXPECT_EQ(mm.SC_Amt, 10);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_TRUE(mm.SR_inProgress);
}

TEST_F(SingularityEvent, APrismHeldOrAnEventUnderWayRefusesAnother) {
    ChargeBattery1();
    for (const auto& [prisms, inProgress] : {std::pair(1, false), std::pair(0, true)}) {
        mm.ChargedPrisms = prisms;
        mm.SE_inProgress = inProgress;
        mm.DC_Amt = 300;
        mm.Sing->RegularSingularityEvent();
        EXPECT_EQ(mm.DC_Amt, 300) << prisms;
        EXPECT_EQ(mm.ChargedPrisms, prisms);
    }
}

// A charged battery counts only once its item is claimed; battery 3 does without battery 2's.
TEST_F(SingularityEvent, EachUnlockedChargedBatteryAddsAPrism) {
    mm.Gained[Alpha].ThisSR = 1;
    const BD third = mm.Sing->DCGoalBattery(3);
    const BD second = mm.Sing->DCGoalBattery(2);
    const auto runWorth = [this](BD dataCubes) {
        mm.Gained[Alpha].ThisSR = dataCubes * 1.01 / mm.RS->TotalDCMultiplier * 1'200'000;
    };
    const struct {
        BD Run;
        bool Item12, Item67;
        int Prisms;
    } cases[] = {
        {second, true, false, 2}, {third, true, false, 2},  {third, false, true, 3},
        {third, false, false, 1}, {second, false, true, 1},
    };
    for (const auto& [run, item12, item67, prisms] : cases) {
        runWorth(run);
        mm.PItemClaimed[12] = item12;
        mm.PItemClaimed[67] = item67;
        EXPECT_EQ(mm.Sing->PrismsToGain(), prisms) << item12 << item67;
    }
}

TEST_F(SingularityEvent, AStandaloneRespecGivesBackPerksAndDumpAndStartsTheSingularityAgain) {
    mm.Perk_W[1] = mm.Perk_R[1] = mm.Perk_R[7] = true;
    mm.SENumber = 3;
    mm.PS->PerksCounterCalc();
    mm.PS->TotalPerksOwnedCounter = 3;  // as the tree counts them
    mm.SC_Amt = 5;
    mm.EP_SCDumped = 40;
    mm.SCDumped[Alpha] = 60;
    mm.DC_Amt = 700;
    mm.PlayerLevel = 23;
    mm.ModL[19] = 3;
    mm.RS->Replicator.DCReplicatorBonus = 2.5;
    const int perksOwned = mm.PS->TotalPerksOwnedCounter;

    mm.RPP->OpenSEPopUpPanel(RespecMode::PerkRespec);
    game.Tap("respec-popup/respec");
    EXPECT_EQ(mm.ChargedPrisms, perksOwned);
    EXPECT_FALSE(mm.Perk_W[1] || mm.Perk_R[1] || mm.Perk_R[7]);
    EXPECT_EQ(mm.SC_Amt, 105);
    EXPECT_EQ(mm.EP_SCDumped, 0);
    EXPECT_EQ(mm.SCDumped[Alpha], 0);
    EXPECT_EQ(mm.DC_Amt, 0);
    EXPECT_EQ(mm.PerkRespecsDone, 1);
    EXPECT_TRUE(mm.SD->hasRespecced);
    // 2.5 times 0.3 in single precision.
    EXPECT_DOUBLE_EQ(mm.Mod19DCReplicatorRetained, 0.75000002980232239);
    EXPECT_TRUE(game.Shows("perks-refunded"));
    EXPECT_TRUE(game.Shows("post-singularity"));

    // With a prism held, a second one is refused; at level 22 a respec isn't counted.
    mm.DC_Amt = 700;
    mm.Sing->RespecPerksButton();
    EXPECT_EQ(mm.DC_Amt, 700);
    mm.ChargedPrisms = 0;
    mm.SE_inProgress = false;
    mm.PlayerLevel = 22;
    mm.Sing->RespecPerksButton();
    EXPECT_EQ(mm.PerkRespecsDone, 1);
}

// The standing respec: the event's prisms stay, the spent ones come back, and the last save isn't lost to the
// cooldown, so a kill at once keeps both.
TEST_F(SingularityEvent, WithTheStandingRespecOneEventDoesBothAndAKillKeepsThem) {
    mm.respecPerks = true;
    mm.Perk_W[1] = mm.Perk_B[2] = true;
    mm.SENumber = 2;
    mm.PS->PerksCounterCalc();
    mm.PS->TotalPerksOwnedCounter = 2;  // as the tree counts them
    ChargeBattery1();
    mm.SCDumped[Beta] = 30;
    const int spent = mm.PS->TotalPerksOwnedCounter;
    const BD cubes = mm.Sing->SCToGain();

    mm.Sing->RegularSingularityEvent();
    EXPECT_EQ(mm.ChargedPrisms, 1 + spent);
    EXPECT_FALSE(mm.Perk_W[1] || mm.Perk_B[2]);
    EXPECT_EQ(mm.SC_Amt, cubes + 30);
    EXPECT_TRUE(mm.respecPerks);

    // Killed at once: no quit saves it.
    TestGame again(game.platform);
    again.PassStartUp();
    EXPECT_EQ(again.mm.ChargedPrisms, 1 + spent);
    EXPECT_FALSE(again.mm.Perk_W[1]);
    EXPECT_NEAR(again.mm.SC_Amt.ToDouble(), (cubes + 30).ToDouble(), 1e-4);
    EXPECT_EQ(again.mm.SCDumped[Beta], 0);
}

// After an event the perks button brings up the tree over its screen; the vault's button there begins the new
// universe on the way, as continue would, and from a tree opened from the menu it only goes to the vault.
TEST_F(SingularityEvent, TheVaultFromTheTreeAfterAnEventStartsTheNewUniverseFirst) {
    mm.PItemClaimed[3] = mm.PItem[3] = true;
    ChargeBattery1();
    mm.A_SRLevel() = 30;
    mm.Sing->RegularSingularityEvent();
    game.Run(3.1s);
    game.Tap("post-singularity/perks");
    ASSERT_TRUE(game.Shows("perks/vortex"));
    EXPECT_FALSE(game.CanTap("perks/vortex")) << "the vault is shut while a prism waits";
    game.Tap("perks/pad/tree/R1");
    game.Tap("perk/buy");
    ASSERT_EQ(mm.ChargedPrisms, 0);

    game.Tap("perks/vortex");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::VortexVault));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::PerkTree) || game.Shows("post-singularity"));
    EXPECT_FALSE(mm.SE_inProgress);
    EXPECT_TRUE(mm.SD->newSimulationHasBeenStarted);
    game.Back();
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Singularity));
    game.Back();
    game.Back();
    EXPECT_TRUE(game.CanTap("main/sell"));
    game.Run(2s);
    EXPECT_GT(mm.A_Amt(), 0);

    // No event since: the universe goes on as it is.
    mm.A_SRLevel() = 12;
    OpenMenu();
    game.Tap("singularity/perk-tree");
    game.Tap("perks/vortex");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::VortexVault));
    EXPECT_EQ(mm.A_SRLevel(), 12);
}

// After a respec, too, the vault's button begins the simulation again.
TEST_F(SingularityEvent, TheVaultFromTheTreeAfterARespecStartsTheSimulationAgain) {
    mm.PItemClaimed[3] = mm.PItem[3] = true;
    mm.Perk_W[1] = true;
    mm.SENumber = 1;
    mm.PS->PerksCounterCalc();
    mm.PS->TotalPerksOwnedCounter = 1;
    mm.RPP->OpenSEPopUpPanel(RespecMode::PerkRespec);
    game.Tap("respec-popup/respec");
    ASSERT_TRUE(mm.SD->hasRespecced);
    game.Run(3.1s);
    game.Tap("perks-refunded/ok");
    game.Tap("post-singularity/perks");
    game.Tap("perks/pad/tree/W1");
    game.Tap("perk/buy");
    game.Tap("perks/vortex");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::VortexVault));
    EXPECT_FALSE(mm.SD->hasRespecced || mm.SE_inProgress || game.Shows("post-singularity"));
}

TEST_F(SingularityEvent, TheGiftIsOnePercentOfTheCubesEverMadeOnceFromTheFourthEvent) {
    mm.SC_AllTime = 1'000;
    mm.SC_Amt = 50;
    mm.SENumber = 3;
    mm.Sing->OneTimeSCGift();
    EXPECT_EQ(mm.SC_Amt, 50);
    mm.SENumber = 4;
    mm.Sing->OneTimeSCGift();
    mm.Sing->OneTimeSCGift();
    EXPECT_EQ(mm.SC_Amt, 60);
    EXPECT_EQ(mm.SC_AllTime, 1'010);
}

TEST(SingularityTexts, ProgressCatchUpAndTimeSpans) {
    EXPECT_EQ(BatteryProgressText(9.87654), "9.8765%");
    EXPECT_EQ(BatteryProgressText(0.5), "0.50000%");
    EXPECT_EQ(BatteryProgressText(10), "10.000%");
    EXPECT_EQ(BatteryProgressText(100), "100%");
    EXPECT_EQ(CatchUpText(2), "x2");
    EXPECT_EQ(CatchUpText(2.5), "x2.50000");
    EXPECT_EQ(CatchUpText(4), "x4");
    EXPECT_EQ(SpanText(90'061), "1d : 1h : 1m");
    EXPECT_EQ(SpanText(9'999LL * 86'400), "-- : -- : --");
}

// As the reset's: thirty minutes played since an event whose moment lay an hour ahead of the clock have passed.
TEST_F(SingularityEvent, TheTimeSinceTheLastEventIsNeverLessThanThePlayOfIt) {
    mm.SENumber = mm.ChargedPrisms = 1;
    mm.TimeofLastSE = mm.OI->UnixNow() + 3600;
    mm.TicksAtSE = mm.TicksAllTime - 30 * 60;
    OpenMenu();
    EXPECT_EQ(game.Text("singularity/since"), "0d : 0h : 30m");
    EXPECT_EQ(game.Text("singularity/played"), "0d : 0h : 30m");
}

// The catch-up box of a player with item 120, whose catch-up a respec kept.
TEST_F(SingularityEvent, TheCatchUpBoxFillsToItsCap) {
    mm.SENumber = 1;
    mm.PItem[120] = true;
    mm.Mod20SCReplicatorRetained = 2.25;
    OpenMenu();
    EXPECT_EQ(game.Text("singularity/catch-up-box/catch-up"), "x3.25000");
    const auto& fill = static_cast<const Image&>(*game.Find<Node>("singularity/catch-up-box/fill").Children().front());
    EXPECT_FLOAT_EQ(fill.Fill(), 0.75f);
}

// What the tree bought shows in the menu under it as the tree closes: the prism spent opens the vault's door.
TEST_F(SingularityEvent, ClosingTheTreeRefreshesTheDoorsUnderIt) {
    mm.SENumber = 1;
    mm.PItemClaimed[3] = mm.PItem[3] = true;
    mm.ChargedPrisms = 1;
    OpenMenu();
    ASSERT_FALSE(game.CanTap("singularity/vortex-vault"));
    game.Tap("singularity/perk-tree");
    game.Tap("perks/pad/tree/R1");
    game.Tap("perk/buy");
    ASSERT_EQ(mm.ChargedPrisms, 0);
    game.Back();
    ASSERT_TRUE(game.Shows("singularity"));
    EXPECT_TRUE(game.CanTap("singularity/vortex-vault"));
}

// The tree's help comes up over it, and Back leads back into the tree, the menu still under it.
TEST_F(SingularityEvent, TheTreesHelpOpensOverItAlone) {
    mm.SENumber = 1;
    OpenMenu();
    game.Tap("singularity/perk-tree");
    game.Tap("perks/help");
    EXPECT_TRUE(game.Shows("singularity-faq"));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::Settings));
    EXPECT_TRUE(mm.MN->IsOpen(Menu::PerkTree) && mm.MN->IsOpen(Menu::Singularity));
    game.Back();
    EXPECT_FALSE(game.Shows("singularity-faq"));
    EXPECT_TRUE(game.CanTap("perks/help"));
}

TEST_F(SingularityEvent, TheDoorsOpenAsTheLayerIsReached) {
    OpenMenu();
    for (const std::string_view door : {"perk-tree", "items", "active-bonuses", "vortex-vault"}) {
        EXPECT_FALSE(game.CanTap(fmt::format("singularity/{}", door))) << door;
    }
    EXPECT_TRUE(game.CanTap("singularity/multipliers"));
    game.Back(), game.Back();

    mm.SENumber = 1;
    mm.PItemClaimed[3] = true;
    mm.ChargedPrisms = 1;
    OpenMenu();
    EXPECT_TRUE(game.CanTap("singularity/perk-tree") && game.CanTap("singularity/items"));
    EXPECT_FALSE(game.CanTap("singularity/vortex-vault"));  // a prism held
    game.Back(), game.Back();
    mm.ChargedPrisms = 0;
    OpenMenu();
    EXPECT_TRUE(game.CanTap("singularity/vortex-vault"));
}

}  // namespace
}  // namespace orvak

namespace orvak {
namespace {

// The overview lists a factor once the player has it, under a heading that shows while one of its lines does.
TEST_F(SingularityEvent, TheOverviewListsTheFactorsThePlayerHas) {
    OpenMenu();
    game.Tap("singularity/multipliers");
    EXPECT_EQ(game.Text("cube-multipliers/standing-bonus"), "50%");
    EXPECT_FALSE(game.Shows("cube-multipliers/research-79"));
    EXPECT_FALSE(game.Shows("cube-multipliers/green-perk-5"));
    EXPECT_EQ(game.Text("cube-multipliers/total"),
              "x " + mm.Numbers.NumberToString(mm.Sing->SCMultipliers(), TwoDecimals));
    game.Back(), game.Back(), game.Back();

    mm.AUP[79] = true;
    mm.Perk_G[5] = true;
    OpenMenu();
    game.Tap("singularity/multipliers");
    EXPECT_TRUE(game.Shows("cube-multipliers/research-79"));
    EXPECT_EQ(game.Text("cube-multipliers/green-perk-5"), "x1.10");
}

}  // namespace
}  // namespace orvak
