#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "progression/PlayerManager.h"
#include "records/TutorialHandler.h"
#include "ui/FirstRunPopUps.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr std::string_view SalesSlider = "automation/particles/sales/settings/slider";

// What a sale does with this much experience, here without the sale, which would need the sell button.
void ReachNextLevel(TestGame& game) {
    game.mm.CurrentXP = game.mm.PM->XPNeeded();
    game.mm.PM->LevelTracker();
}

// The panels that the game puts up by itself, of which no more than one may stand.
int PanelsStanding(const TestGame& game) {
    int standing = 0;
    for (const std::string_view panel : {"welcome", "gains", "level-up"}) standing += game.Shows(panel) ? 1 : 0;
    return standing;
}

TEST(PanelQueue, ALevelReachedDuringASlideIsAnnouncedAfterTheRelease) {
    TestGame game = TestGame::AtLevel(3);
    game.mm.MN->Open(Menu::Automation);
    game.mm.Cash_Amt = 500;
    game.Tap("automation/particles/sales/buy");

    game.Touch();
    game.Slide(SalesSlider, 0);
    ReachNextLevel(game);
    game.Run(2s);
    EXPECT_FALSE(game.Shows("level-up"));
    game.Slide(SalesSlider, 1);  // the drag goes on, in the menu
    EXPECT_EQ(game.mm.AutomationValue[AutoRow::Sales], 1);

    game.Lift();
    game.Frame();
    EXPECT_FALSE(game.Shows("level-up"));  // nor over the menu
    game.mm.MN->CloseAllUpgradesMenus(true, false);
    game.Frame();
    EXPECT_TRUE(game.Shows("level-up"));
    EXPECT_EQ(game.Text("level-up/level"), "LEVEL 4");
}

TEST(PanelQueue, ALevelReachedWhileAButtonIsHeldWaitsForItsRelease) {
    TestGame game = TestGame::AtLevel(3);
    game.Press("main/sell");
    ReachNextLevel(game);
    game.Run(1s);
    EXPECT_FALSE(game.Shows("level-up"));
    game.Release();
    game.Frame();
    EXPECT_TRUE(game.Shows("level-up"));
}

// A prompt waits for the one before it: a level reached while a tutorial is open is announced once it closes, and a
// tutorial that a tap brings while a level-up panel stands comes once that is closed.
TEST(PanelQueue, ATutorialAndALevelUpPanelNeverStandTogether) {
    TestGame game;
    game.StartTutorial("main/bar/upgrades/open", Tutorial::Upgrades, 2);
    ASSERT_TRUE(game.Shows("tutorial"));
    ReachNextLevel(game);
    game.Run(1s);
    EXPECT_FALSE(game.Shows("level-up")) << "over the tutorial";
    while (game.Shows("tutorial")) game.TurnTutorialPage();
    game.Frame();
    EXPECT_TRUE(game.Shows("level-up")) << "after it";
    EXPECT_EQ(game.Text("level-up/level"), "LEVEL 3");

    game.Tap("level-up/close");

    ReachNextLevel(game);
    game.Frame();
    ASSERT_TRUE(game.Shows("level-up"));
    game.mm.*Tutorials()[Tutorial::Camera].Flag = false;
    game.Tap("main/camera");  // the camera's first tap brings its tutorial
    EXPECT_FALSE(game.Shows("tutorial")) << "over the level-up panel";
    game.Tap("level-up/close");
    game.Frame();
    EXPECT_TRUE(game.Shows("tutorial")) << "after it";
}

// Back after three hours, the welcome and its gains come first and the level reached meanwhile after them; a level-up
// panel that stands when the player comes back is closed before the welcome comes up.
TEST(PanelQueue, ThePanelsTheGameOpensComeOneAtATimeWelcomeFirst) {
    TestGame game = TestGame::AtLevel(5);
    game.Frame(3h);
    ReachNextLevel(game);
    EXPECT_TRUE(game.Shows("welcome"));
    EXPECT_EQ(PanelsStanding(game), 1);

    game.Tap("welcome/continue");
    EXPECT_TRUE(game.Shows("gains"));
    EXPECT_EQ(PanelsStanding(game), 1);
    game.Tap("gains/continue");
    game.Frame();
    EXPECT_TRUE(game.Shows("level-up"));
    EXPECT_EQ(game.Text("level-up/level"), "LEVEL 6");
    EXPECT_EQ(PanelsStanding(game), 1);

    game.Frame(3h);
    game.Run(1s);
    EXPECT_TRUE(game.Shows("level-up"));
    EXPECT_EQ(PanelsStanding(game), 1);
    game.Tap("level-up/close");
    game.Frame();
    EXPECT_TRUE(game.Shows("welcome"));
    EXPECT_EQ(PanelsStanding(game), 1);
}

// An old save's notice is up from start-up on, under the title, so the welcome waits for it.
TEST(PanelQueue, AnOldSavesNoticeStandsBeforeTheWelcome) {
    TestGame before = TestGame::AtLevel(5);
    before.mm.popUpMain2Seen = false;
    TestGame game = before.Restart(3h);
    game.Run(2.05s);
    game.Tap("news/continue");  // the warning, understood in the first run, stays away
    game.Run(1s);
    EXPECT_TRUE(game.Shows("notices/options"));
    EXPECT_FALSE(game.Shows("welcome"));

    game.Tap("notices/options/ok");
    game.Frame();
    EXPECT_TRUE(game.Shows("welcome"));
    EXPECT_FALSE(game.Shows("notices"));
}

// A reset closes every menu and drops a level-up panel as it stands or while it waits.
TEST(PanelQueue, AResetDropsAWaitingLevelUpPanel) {
    TestGame game = TestGame::AtLevel(3);
    game.Touch();
    ReachNextLevel(game);
    game.mm.SR_inProgress = true;
    game.mm.MN->CloseAllUpgradesMenus(true, false);
    game.mm.SR_inProgress = false;
    game.Lift();
    game.Run(1s);
    EXPECT_FALSE(game.Shows("level-up"));
}

// While any menu is open, the panels that come by themselves wait: a level reached and an old save's notice. Once the
// menus close they come one at a time, in their order, the level last.
TEST(PanelQueue, NoPanelComesOverAnOpenMenu) {
    for (const MenuRow& row : MenuRows()) {
        TestGame game = TestGame::AtLevel(5);
        if (!game.mm.MN->PanelOf(row.Id)) continue;  // not built: the shared page stands for it
        SCOPED_TRACE(row.Title);
        game.mm.MN->Open(row.Id);
        if (!game.mm.MN->IsOpen(row.Id)) continue;  // refused at this level, so nothing stands to be covered
        ReachNextLevel(game);
        game.mm.popUpMain2Seen = false;
        game.mm.PopUps->CheckIfPopUpsSeen();
        game.Run(1s);
        EXPECT_FALSE(game.Shows("level-up"));
        EXPECT_FALSE(game.Shows("notices"));

        game.mm.MN->CloseAllUpgradesMenus(true, false);
        game.Frame();
        EXPECT_TRUE(game.Shows("notices"));
        EXPECT_FALSE(game.Shows("level-up"));
        game.mm.popUpMain2Seen = true;
        game.mm.PopUps->CheckIfPopUpsSeen();
        game.Frame();
        EXPECT_TRUE(game.Shows("level-up"));
        EXPECT_EQ(game.Text("level-up/level"), "LEVEL 6");
    }
}

// The level-6 panel waits while the player goes from the player menu to the achievements, which closes the player
// menu, and comes once they close the achievements.
TEST(PanelQueue, AWaitingLevelUpPanelKeepsItsTurnFromMenuToMenu) {
    TestGame game = TestGame::AtLevel(5);
    game.mm.MN->Open(Menu::Player);
    ReachNextLevel(game);
    game.Run(1s);
    EXPECT_FALSE(game.Shows("level-up"));
    game.mm.MN->Open(Menu::Achievements);
    game.Run(1s);
    EXPECT_FALSE(game.Shows("level-up"));
    game.mm.MN->Close(Menu::Achievements);
    game.Frame();
    EXPECT_TRUE(game.Shows("level-up"));
}

// The welcome answers the player's return, when nothing was being done in the menu: it comes over it at once.
TEST(PanelQueue, TheWelcomeComesOverAnOpenMenu) {
    TestGame game = TestGame::AtLevel(5);
    game.mm.MN->Open(Menu::Achievements);
    game.Frame(3h);
    EXPECT_TRUE(game.Shows("welcome"));
    game.Tap("welcome/continue");
    EXPECT_TRUE(game.Shows("gains"));
}

}  // namespace
}  // namespace orvak
