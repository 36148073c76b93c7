/*
 * Taps through the crystal shop as a player would and compares what the screen shows (texts,
 * covers, tints, marks) with the game state behind it. A test writes the levels, crystals and
 * unlocks it needs straight into the state, opens the menus from the main screen, then buys or
 * switches tabs. Such a write doesn't show by itself: a Refresh, a tap in the shop or a fresh
 * opening has to come between it and the reading.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "shops/CrystalShop.h"
#include "support/BDMatchers.h"

// The crystal shop by taps. An Alpha output level costs 20 crystals and adds 10 % to Alpha's output; a Beta one costs
// 20 too. The shop's tutorial gives a newcomer 100 crystals on its second page.

namespace orvak {
namespace {

using enum Particle;

struct CrystalMenus : testing::Test {
    // As the one-second recomputation leaves it.
    BD AlphaOutput() {
        // This moves the whole game on by a second, so a comparison has to take its first value
        // before the purchases. The result is a copy and stays put when the producer is
        // recomputed.
        game.Run(1s);
        return mm.Producers[Alpha]->OutputPerSec;
    }

    // Starts from the main screen. A test already inside the upgrades goes Back twice before it
    // calls this again, once to the premium menu and once out of it.
    void OpenUpgrades() {
        game.Tap("main/shop");
        game.Tap("premium/upgrades");
    }

    // The supply bot's crystals would add to the tutorial's.
    TestGame game = TestGame::AtLevel(2, /*heldBots=*/true);
    // Bound to the game above, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    MM& mm = game.mm;
};

TEST_F(CrystalMenus, TheTutorialsCrystalsBuyFiveAlphaOutputLevelsThatRaiseItsOutputByHalf) {
    const BD before = AlphaOutput();
    mm.hasOpenedPremiumShop = false;
    game.Tap("main/shop");
    game.TurnTutorialPage();
    game.TurnTutorialPage();
    EXPECT_EQ(mm.Premium, 100);
    EXPECT_EQ(game.Text("premium/amount"), "100");

    game.Tap("premium/upgrades");
    // The gift of 100 pays for five levels at 20; the sixth tap has to leave both the level and
    // the balance as they are, not take the balance below 0.
    for (int tap = 0; tap < 6; ++tap) game.Tap("crystals/output/alpha/buy");
    EXPECT_EQ(mm.Out_Level[Alpha], 5) << "the sixth finds nothing left to pay with";
    EXPECT_EQ(mm.Premium, 0);
    EXPECT_EQ(game.Text("crystals/amount"), "0");
    EXPECT_EQ(game.Text("crystals/output/alpha/level"), "5 /300");
    EXPECT_EQ(game.Text("crystals/output/alpha/bonus"), "+50%");
    // 1 + 5 × 10 / 100
    EXPECT_THAT(AlphaOutput(), IsAbout(before * 1.5));
}

TEST_F(CrystalMenus, NinetyNineOutputLevelsKeepTheOtherTabsShutAndTheHundredthOpensThemForGood) {
    mm.Unlocked[Beta] = mm.UnlockedAllTime[Beta] = true;  // as its purchase sets them
    // 60 + 39 = 99 levels, spread over two lines because the gate counts their sum, and then 20
    // crystals for exactly the one Beta level that is missing.
    mm.Out_Level[Alpha] = 60;
    mm.Out_Level[Beta] = 39;
    mm.Premium = 20;
    game.Refresh();
    game.Tap("main/shop");
    EXPECT_FALSE(game.CanTap("premium/summary"));
    game.Tap("premium/upgrades");
    EXPECT_EQ(game.Text("crystals/gate/progress"), "99/100 OUTPUT UPGRADES");
    for (const char* tab : {"crystals/tabs/cost", "crystals/tabs/special", "crystals/tabs/one-timers"})
        EXPECT_FALSE(game.CanTap(tab)) << tab;

    // The hundredth level comes from a purchase, which sets the lasting unlock, and the open page
    // drops its gate without being reopened.
    game.Tap("crystals/output/beta/buy");
    EXPECT_FALSE(game.Shows("crystals/gate"));
    for (const char* tab : {"crystals/tabs/cost", "crystals/tabs/special", "crystals/tabs/one-timers"})
        EXPECT_TRUE(game.CanTap(tab)) << tab;
    game.Back();
    EXPECT_TRUE(game.CanTap("premium/summary"));

    // A refund of every output level leaves them open.
    game.Back();
    // Clears every particle's output line, so the sum falls from 100 to 0. The tabs can stay open
    // only because the unlock is kept apart from the sum.
    mm.Out_Level = {};
    game.Refresh();
    OpenUpgrades();
    EXPECT_TRUE(game.CanTap("crystals/tabs/one-timers"));
}

TEST_F(CrystalMenus, TheMenuOpensOnTheOutputTabAndOnlyTheShownTabIsRefreshed) {
    mm.CrystalSubMenusUnlocked = true;
    // Fifty Alpha output levels open Alpha's cost row, which the two purchases below need.
    mm.Out_Level[Alpha] = 50;
    mm.Premium = 1'000;
    OpenUpgrades();
    game.Tap("crystals/tabs/cost");
    EXPECT_TRUE(game.Shows("crystals/cost"));
    EXPECT_FALSE(game.Shows("crystals/output"));
    game.Tap("crystals/cost/alpha/buy");
    EXPECT_EQ(mm.Cost_Level[Alpha], 1);
    // 1.11 + 1, and one of the twelve lines' levels.
    EXPECT_EQ(game.Text("crystals/cost/alpha/bonus"), "/2.11");
    EXPECT_EQ(game.Text("crystals/cost/total"), "1\nTOTAL LEVELS");

    mm.Out_Level[Alpha] = 51;  // bought elsewhere: the hidden output tab keeps what it showed
    // The second buy redraws the cost tab only. Had it redrawn the output tab too, the text would
    // read 51.
    game.Tap("crystals/cost/alpha/buy");
    EXPECT_EQ(game.Text("crystals/output/alpha/level"), "50 /300");

    game.Back();
    game.Tap("premium/upgrades");
    EXPECT_TRUE(game.Shows("crystals/output"));
    EXPECT_EQ(game.Text("crystals/output/alpha/level"), "51 /300");
}

// With singularity item 18 the player picks how many levels a tap buys; near the cap it buys what is left.
TEST_F(CrystalMenus, TheMultiBuyControlComesWithItem18AndStaysOffTheOneTimerTab) {
    mm.CrystalSubMenusUnlocked = true;
    mm.Premium = 100'000;
    OpenUpgrades();
    EXPECT_FALSE(game.Shows("crystals/multi-buy"));
    game.Back();
    game.Back();

    mm.PItem[18] = true;
    game.Refresh();
    OpenUpgrades();
    EXPECT_TRUE(game.Shows("crystals/multi-buy"));
    game.Tap("crystals/multi-buy/bulk/x10");
    EXPECT_EQ(game.Find<Segments>("crystals/multi-buy/bulk").Selected(), 1u);
    EXPECT_EQ(game.Text("crystals/output/alpha/bulk"), "LVL UP x10");
    EXPECT_EQ(game.Text("crystals/output/alpha/buy"), "200");
    game.Tap("crystals/output/alpha/buy");
    EXPECT_EQ(mm.Out_Level[Alpha], 10);

    // Twelve short of the cap of 300, so a tap set to 50 is cut to 12 and the button asks for 12 ×
    // 20 = 240, not 1,000. The tap on x50 also brings the row up to date with this write.
    mm.Out_Level[Alpha] = 288;
    game.Tap("crystals/multi-buy/bulk/x50");
    EXPECT_EQ(game.Text("crystals/output/alpha/bulk"), "LVL UP x12");
    EXPECT_EQ(game.Text("crystals/output/alpha/buy"), "240");
    game.Tap("crystals/output/alpha/buy");
    EXPECT_EQ(mm.Out_Level[Alpha], 300);
    EXPECT_TRUE(game.Shows("crystals/output/alpha/maxed"));
    EXPECT_EQ(game.Text("crystals/output/alpha/bulk"), "LVL UP x0") << "nothing left to level";

    game.Tap("crystals/tabs/one-timers");
    EXPECT_FALSE(game.Shows("crystals/multi-buy"));
    game.Tap("crystals/tabs/special");
    EXPECT_TRUE(game.Shows("crystals/multi-buy"));
}

TEST_F(CrystalMenus, ADuoOpensWithBothItsParticlesBoostsAndATrioOnlyWithBothItsDuos) {
    // With the particles all unlocked, a cover on a bundle can come only from a boost that isn't
    // owned.
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    mm.CrystalSubMenusUnlocked = true;
    mm.TierOpenState_OT = {{false, false, true, true}};
    mm.OTB[Alpha] = mm.OTB[Beta] = true;
    mm.OTB[Delta] = mm.OTB[Epsilon] = mm.OTB[Fenix] = true;
    mm.OTB_Duo[Epsilon] = true;  // Epsilon-Fenix, without Delta-Epsilon
    game.Refresh();
    OpenUpgrades();
    game.Tap("crystals/tabs/one-timers");
    const struct {
        const char* Row;
        bool Covered;
    } rows[] = {
        {"duos/alpha-beta", false},          {"duos/beta-ceti", true},        {"duos/epsilon-fenix", false},
        {"trios/delta-epsilon-fenix", true}, {"trios/alpha-beta-ceti", true},
    };
    for (const auto& [row, covered] : rows)
        EXPECT_EQ(game.Shows(std::string("crystals/one-timers/") + row + "/lock"), covered) << row;
    EXPECT_TRUE(game.Shows("crystals/one-timers/duos/epsilon-fenix/owned")) << "an owned duo shows its tick";

    // A duo is stored under the first of its particles, so this is Delta-Epsilon, the second duo
    // the trio waits for.
    mm.OTB_Duo[Delta] = true;
    mm.Premium = 3'000;
    game.Tap("crystals/tabs/one-timers");
    EXPECT_FALSE(game.Shows("crystals/one-timers/trios/delta-epsilon-fenix/lock"));
    game.Tap("crystals/one-timers/trios/delta-epsilon-fenix/buy");
    EXPECT_TRUE(mm.OTB_DEF);
    EXPECT_EQ(mm.Premium, 0);
}

// A Singularity Event locks Beta again until it is bought anew; its rows stay open, as they were paid for a particle
// the player has had. Ceti has never been unlocked.
TEST_F(CrystalMenus, AParticlesRowsStayOpenThroughTheSingularityThatLocksItAgain) {
    // Two records of the same unlock: the reset clears the first, and the second remembers that
    // the player once had Beta.
    mm.Unlocked[Beta] = mm.UnlockedAllTime[Beta] = true;
    mm.CrystalSubMenusUnlocked = true;
    mm.TierOpenState_OT = {{false, true, false, false}};
    mm.RS->SingularityEventResetBatcher();
    game.Refresh();
    ASSERT_FALSE(mm.Unlocked[Beta]);

    OpenUpgrades();
    const auto covered = [this](std::string_view row) {
        return game.Shows(std::string("crystals/") + std::string(row) + "/lock");
    };
    EXPECT_FALSE(covered("output/beta"));
    EXPECT_TRUE(covered("output/ceti"));
    game.Tap("crystals/tabs/one-timers");
    EXPECT_FALSE(covered("one-timers/particles/beta"));
    EXPECT_TRUE(covered("one-timers/particles/ceti"));
    game.Back();
    game.Tap("premium/summary");
    EXPECT_FALSE(game.Shows("crystal-summary/output/beta/lock"));
    EXPECT_TRUE(game.Shows("crystal-summary/output/ceti/lock"));
}

// Each row is bright while the crystals on hand pay for the shop's bulk amount; a row at its cap is dim whatever is on
// hand, and a boost is tinted by its price, bought or not.
TEST_F(CrystalMenus, TheShownTabsButtonsAreBrightWhileTheCrystalsCoverThem) {
    mm.CrystalSubMenusUnlocked = true;
    mm.Unlocked[Beta] = mm.UnlockedAllTime[Beta] = true;  // as its purchase sets them
    // No level is left to buy here, so the price of the row comes to 0 and 20 crystals would cover
    // it; being at the cap has to win over the price.
    mm.Out_Level[Beta] = 350;
    mm.OTB[Alpha] = true;
    mm.Premium = 20;
    game.Refresh();
    OpenUpgrades();
    const auto tint = [this](const std::string& row) { return game.Find<Button>("crystals/" + row + "/buy").Tint(); };
    EXPECT_EQ(tint("output/alpha"), theme::Affordable) << "20 for 20";
    EXPECT_EQ(tint("output/ceti"), theme::Unaffordable) << "25";
    EXPECT_EQ(tint("output/beta"), theme::Unaffordable) << "at its cap";

    // 750 would pay Ceti's 25 as well, so a button that is still dim at the end shows that the
    // output tab wasn't redrawn while hidden.
    mm.Premium = 750;
    game.Tap("crystals/tabs/one-timers");
    game.Tap("crystals/one-timers/particles/fold");
    EXPECT_EQ(tint("one-timers/particles/alpha"), theme::Affordable) << "owned, and tinted by its price all the same";
    EXPECT_EQ(tint("one-timers/particles/helion"), theme::Unaffordable) << "1,000";
    EXPECT_EQ(tint("output/ceti"), theme::Unaffordable) << "the hidden tab keeps its tints";
}

// The marks of advice follow the stage of the game: a newcomer is pointed at Alpha, and the balanced step of the four
// lines it weighs is the smallest of A / 50 - 1, AP / 20, DC / 10 and Art / 3.
TEST_F(CrystalMenus, TheAssistantsMarksFollowTheStageOfTheGame) {
    OpenUpgrades();
    EXPECT_TRUE(game.Shows("crystals/output/alpha/advice/rank3")) << "the other tabs still shut";
    game.Back();
    game.Back();

    mm.CrystalSubMenusUnlocked = true;
    mm.PlayerLevel = 150;
    // The divisions are whole: 120 / 50 is 2, less 1 gives 1; 45 / 20 is 2, 9 / 10 is 0 and 7 / 3
    // is 2. The smallest is 0, so the data cubes get the mark and the all-particles line, at 2,
    // gets none.
    mm.Out_Level[Alpha] = 120;  // a step of 1
    mm.Out_AP_Level = 45;       // 2
    mm.S_DC_Level = 9;          // 0
    mm.S_Art_Level = 7;         // 2
    mm.S_EXT_Level = 30;
    mm.S_Rsch_Level = 24;
    mm.S_DCM_Level = 28;
    game.Refresh();
    OpenUpgrades();
    EXPECT_FALSE(game.Shows("crystals/output/all-particles/advice/rank2")) << "two steps, not the lowest";
    game.Tap("crystals/tabs/special");
    EXPECT_TRUE(game.Shows("crystals/special/data-cube-gain/advice/rank2")) << "the line that holds the step back";
    EXPECT_FALSE(game.Shows("crystals/special/extractions/advice/rank3")) << "30 - 5 is not under research's 24";

    // Extractions are advised while their level less 5 is under research's: 30 - 5 = 25 is not
    // below 24, but is below 26.
    mm.S_Rsch_Level = 26;
    game.Tap("crystals/tabs/special");
    EXPECT_TRUE(game.Shows("crystals/special/extractions/advice/rank3"));
}

TEST_F(CrystalMenus, AHelpButtonDrawsTheEyeUntilItsPanelIsReadAndNoPanelOutlastsALoad) {
    OpenUpgrades();
    // The cast isn't checked, so the first child of a help button has to stay its Image. Notice is
    // the colour until the panel is read, Affordable the one after.
    EXPECT_EQ(static_cast<Image&>(*game.Find("crystals/output/help").Children().front()).ShownColor(), theme::Notice);
    game.Tap("crystals/output/help");
    EXPECT_TRUE(game.Shows("crystals-help-output"));
    EXPECT_TRUE(mm.HasSeenPremOutputHelpPanel);
    EXPECT_FALSE(mm.HasSeenPremCostHelpPanel);
    game.Tap("crystals-help-output/cancel");
    EXPECT_EQ(static_cast<Image&>(*game.Find("crystals/output/help").Children().front()).ShownColor(),
              theme::Affordable);

    game.Tap("crystals/output/help");
    game.Refresh();
    EXPECT_FALSE(game.Shows("crystals-help-output"));
    EXPECT_FALSE(game.Shows("crystals")) << "a load closes the upgrades, and leaves the premium menu";
    game.Tap("premium/upgrades");
    EXPECT_EQ(static_cast<Image&>(*game.Find("crystals/output/help").Children().front()).ShownColor(),
              theme::Affordable)
        << "seen is saved";
}

TEST_F(CrystalMenus, TheSummaryColoursEachLineByHowFarItHasComeAndAlwaysCoversTheTwoWholeCostRows) {
    mm.PlayerLevel = 4;
    mm.L4CameraTasksToolbeltP = true;
    mm.CrystalSubMenusUnlocked = true;
    // The three stages of a line: Alpha full at 300, Beta at 0 and the energy price under way at 7
    // of 1,000, each with a colour of its own below.
    mm.Out_Level[Alpha] = 300;
    mm.Out_Level[Beta] = 0;
    mm.Out_EP_Level = 7;
    // Levels in this line don't lift its cover in the summary: the row is still expected to be
    // covered with three of them.
    mm.Cost_AP_Level = 3;
    mm.AllTimePremiumSpent = 6'140;
    game.Refresh();
    game.Tap("main/shop");
    game.Tap("premium/summary");
    const auto mark = [this](const std::string& row) {
        return game.Find<Image>("crystal-summary/" + row + "/mark").ShownColor();
    };
    EXPECT_EQ(mark("output/alpha"), Color::Rgb(0x407E4A)) << "at its cap";
    EXPECT_EQ(mark("output/energy-price"), Color::Rgb(0x616647));
    EXPECT_EQ(mark("output/beta"), Color::Rgba(0x404040AF)) << "not begun";
    EXPECT_EQ(game.Text("crystal-summary/output/energy-price/level"), "7 /1000");

    EXPECT_FALSE(game.Shows("crystal-summary/output/all-particles/lock")) << "level 4 shows it here, not in the shop";
    EXPECT_TRUE(game.Shows("crystal-summary/cost/all-particles/lock"));
    EXPECT_TRUE(game.Shows("crystal-summary/cost/energy-price/lock"));
    EXPECT_FALSE(game.Shows("crystal-summary/cost/alpha/lock"));
    EXPECT_EQ(game.Text("crystal-summary/spent"), "6,140");
}

}  // namespace
}  // namespace orvak
