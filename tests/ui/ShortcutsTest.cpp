/*
 * Plays the long holds on the main screen's buttons, the left and right steps between neighbouring
 * menus, and the notices that wait for an old save. Each test builds its own game, sets progress
 * straight on its state and then acts by the paths of buttons. Where a flag is set by hand, a menu
 * is opened or the game refreshed before the screen is checked.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The lock switches somewhere after 1s of holding and by 2s: 4s locks once without flipping back,
// 2s unlocks, and 1s is too short and sells like a tap.
TEST(Shortcuts, HoldingSellLocksItOnceAndNeitherHoldSells) {
    TestGame game = TestGame::AtLevel(3);
    game.mm.A_Amt() = 100;
    game.Hold("main/sell", 4s);
    EXPECT_TRUE(game.Shows("main/sell/locked"));
    game.Run(1s);
    // A tap on the locked button must sell nothing; the count of 0 below covers this tap and both
    // long holds.
    game.Tap("main/sell");
    game.Hold("main/sell", 2s);
    EXPECT_FALSE(game.mm.LockSellEnergy);
    EXPECT_EQ(game.mm.ManualSellEnergyTimes, 0);

    game.Hold("main/sell", 1s);
    EXPECT_FALSE(game.mm.LockSellEnergy);
    EXPECT_EQ(game.mm.ManualSellEnergyTimes, 1);
}

TEST(Shortcuts, HoldingUpgradesOpensTheAutomationsOverThePlayerMenu) {
    TestGame game = TestGame::AtLevel(3);
    game.Hold("main/bar/upgrades/open", 1s);
    EXPECT_TRUE(game.mm.MN->IsOpen(Menu::Player));
    EXPECT_TRUE(game.mm.MN->IsOpen(Menu::Automation));
    // The hold must not count as a tap too, or the upgrade selection would be up as well.
    EXPECT_FALSE(game.Find("main/upgrades").IsActive());
}

TEST(Shortcuts, OnlyALongHoldOfSettingsQuits) {
    TestGame game = TestGame::AtLevel(3);
    game.Hold("main/settings", 1s);
    game.Back();
    // Three more seconds would pass the time to quit if the hold were still counted after the
    // release.
    game.Run(3s);
    EXPECT_FALSE(game.platform.WantsToQuit);
    game.Hold("main/settings", 2.5s);
    EXPECT_TRUE(game.platform.WantsToQuit);
}

// To the right of Tiberius come Ouroboros and then Research, while its left step is locked here.
// The bar itself waits for PItem[4], even with both facilities open.
TEST(QuickNav, StepsRoundTheRingButNotIntoALockedFacility) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    mm.OuroborosP = mm.TiberiusP = true;
    mm.MN->Open(Menu::Tiberius);
    EXPECT_FALSE(game.Shows("tiberius/nav"));

    mm.PItem[4] = true;
    mm.MN->Open(Menu::Tiberius);
    EXPECT_FALSE(game.CanTap("tiberius/nav/left"));
    game.Tap("tiberius/nav/right");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Ouroboros));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::Tiberius));

    // Set through CUST, the option hides the bar of a menu that is already open, and brings it
    // back, without another Open.
    mm.CUST->Set(&MM::QuickNav_Disabled, true);
    EXPECT_FALSE(game.Shows("ouroboros/nav"));
    mm.CUST->Set(&MM::QuickNav_Disabled, false);
    game.Tap("ouroboros/nav/right");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Research));
}

TEST(QuickNav, ALockedStepSaysWhatOpensTheFacility) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    mm.PItem[4] = mm.LabP = true;
    // Beside the Laboratory, the Egetuarium waits for a level; beside the Egetuarium, the Archive for Ceti's Sparks.
    for (const auto& [from, lock, opens] : {std::tuple(Menu::Lab, "lab/nav/right/lock", "Level 8"),
                                            std::tuple(Menu::Ege, "egetuarium/nav/right/lock", "25,000")}) {
        // The Egetuarium's menu opens this way even while the step to it is locked, so the lock
        // beside it can be read.
        mm.MN->Open(from);
        EXPECT_TRUE(game.Shows(lock));
        EXPECT_NE(game.Text(lock).find(opens), std::string::npos) << opens;
    }
    mm.ArchiveP = true;
    mm.MN->Open(Menu::Ege);
    EXPECT_FALSE(game.Shows("egetuarium/nav/right/lock"));
}

// The menu's own bar, beside Ouroboros on the left and the Laboratory on the right.
TEST(QuickNav, TheResearchMenuCarriesTheRingWithItsLocks) {
    TestGame game = TestGame::AtLevel(3);
    MM& mm = game.mm;
    mm.MN->Open(Menu::Research);
    EXPECT_FALSE(game.Shows("research/nav")) << "not before the item";

    mm.PItem[4] = true;
    mm.MN->Open(Menu::Research);
    for (const char* side : {"research/nav/left", "research/nav/right"}) {
        EXPECT_FALSE(game.CanTap(side)) << side;
        EXPECT_TRUE(game.Shows(std::string(side) + "/lock")) << side;
    }
    EXPECT_NE(game.Text("research/nav/right/lock").find("Laboratory"), std::string::npos);

    mm.LabP = true;
    mm.MN->Open(Menu::Research);
    game.Tap("research/nav/right");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Lab));
    EXPECT_FALSE(mm.MN->IsOpen(Menu::Research));
    game.Tap("lab/nav/left");
    EXPECT_TRUE(mm.MN->IsOpen(Menu::Research));
}

TEST(FirstRunPopUps, ShowOnlyForAnOldSaveAndTheFirstWantsBothTicks) {
    TestGame game = TestGame::AfterTutorial();
    EXPECT_EQ(game.Text("notices"), "");

    game.mm.popUpMainSeen = game.mm.popUpMain2Seen = game.mm.popUpSingularitySeen = false;
    game.Refresh();
    game.Tap("notices/refit/balance");
    // A second tap doesn't take the tick off: after it, the backup tick alone is enough to free
    // the OK.
    game.Tap("notices/refit/balance");
    EXPECT_FALSE(game.CanTap("notices/refit/ok"));
    game.Tap("notices/refit/backup");
    // The order runs from the top notice down, as one that lies under another can't be tapped.
    for (const std::string notice : {"refit", "options", "singularity"}) game.Tap("notices/" + notice + "/ok");
    EXPECT_TRUE(game.mm.popUpMainSeen && game.mm.popUpMain2Seen && game.mm.popUpSingularitySeen);
    EXPECT_TRUE(game.CanTap("main/settings"));
}

// Each notice shows by its own flag, whether or not one before it is still waiting, and the top one is tapped first.
TEST(FirstRunPopUps, EachShowsUntilItIsSeenUnderTheOnesBeforeIt) {
    TestGame game = TestGame::AfterTutorial();
    game.mm.popUpMainSeen = false;
    game.mm.popUpSingularitySeen = false;
    game.Refresh();
    EXPECT_TRUE(game.Shows("notices/refit"));
    EXPECT_FALSE(game.Shows("notices/options"));
    EXPECT_TRUE(game.Shows("notices/singularity"));
    EXPECT_FALSE(game.CanTap("notices/singularity/ok")) << "under the refit";
}

}  // namespace
}  // namespace orvak
