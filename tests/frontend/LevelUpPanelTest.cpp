#include <fmt/format.h>
#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "progression/PlayerManager.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

// In a phone, a tall phone and a landscape window the level-up panel's card stands in the middle, across.
TEST(LevelUpPanel, StandsInTheMiddleOfTheWindow) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 736}, QSize{450, 950}, QSize{1280, 800}}) {
        TestGame game = TestGame::AtLevel(2);
        Viewer viewer(game, size);
        game.mm.CurrentXP = game.mm.PM->XPNeeded();
        game.mm.PM->LevelTracker();
        viewer.Run(1s);
        const std::string at = fmt::format("at {}x{}", size.width(), size.height());
        ASSERT_TRUE(game.Shows("level-up")) << at;
        Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
        const Rect card = geometry.OnCanvas(*game.Find("level-up").Children().front());
        EXPECT_NEAR(card.Center().X, geometry.CanvasSize().X / 2, 1)
            << at << ": from " << card.X << " to " << card.X + card.Width << " of " << geometry.CanvasSize().X;
    }
}

}  // namespace
}  // namespace orvak
