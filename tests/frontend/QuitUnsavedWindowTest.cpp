// The window's close button while the game can't save: the window stays and the game asks first, and once the player
// has chosen to quit, or the game saves as it should, the window closes.

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "save/SaveSystem.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

TEST(QuitUnsavedWindow, TheCloseButtonAsksWhileSavesFailAndClosesWhenTheyDont) {
    TestGame game = TestGame::AtLevel(3);
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Run(31s);
    Viewer viewer(game);
    viewer.Run(0.5s);

    EXPECT_FALSE(viewer.window.close());
    EXPECT_TRUE(viewer.window.isVisible());
    EXPECT_TRUE(game.Shows("quit-unsaved"));
    game.Tap("quit-unsaved/cancel");
    EXPECT_FALSE(game.platform.WantsToQuit);

    game.platform.FailsToWrite = {};
    EXPECT_TRUE(viewer.window.close()) << "a save that goes through lets it close";
    EXPECT_FALSE(game.Shows("quit-unsaved"));
}

}  // namespace
}  // namespace orvak
