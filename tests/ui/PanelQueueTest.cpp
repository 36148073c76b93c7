#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "progression/PlayerManager.h"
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

// Closing every menu drops a level-up panel as it stands or while it waits.
TEST(PanelQueue, ClosingEveryMenuDropsAWaitingLevelUpPanel) {
    TestGame game = TestGame::AtLevel(3);
    game.Touch();
    ReachNextLevel(game);
    game.mm.MN->CloseAllUpgradesMenus(true, false);
    game.Lift();
    game.Run(1s);
    EXPECT_FALSE(game.Shows("level-up"));
}

}  // namespace
}  // namespace orvak
