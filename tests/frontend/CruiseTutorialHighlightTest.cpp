#include <QTest>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "events/CruiseAboard.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "harness/TestGame.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// The reviews' tutorial lifts the lane's button over its panel: in a phone, a tall phone and a landscape window the
// button stays where it was on screen, and its glow is 1.3 times as wide and 1.7 times as tall, about its centre.
TEST(CruiseTutorialHighlight, ALiftedButtonStaysPutInsideAGlowThatOverhangsIt) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 950}, QSize{1280, 800}}) {
        TestGame game = TestGame::AtLevel(1, true);
        game.platform.Settings["event"] = "summer";
        for (const auto step : {introTutorial, guestsTutorial}) game.mm.tutorialsCompleted_SummerEvent[step] = true;
        game.mm.EventMan->CheckEvents();
        game.mm.EventSwitch->ShowEventButton();
        Viewer viewer(game, size);
        game.Tap("main/event");
        viewer.Run(1.5s);
        const Rect before = viewer.window.GetCanvas().GetGeometry().OnCanvas(game.Find("bar/lane"));

        CruiseOf(game.mm.EventSwitch->Aboard())->Tutorial->CheckTutorial(reviewsTutorial, false, introTutorial);
        for (int tap = 0; tap < 4; ++tap) game.Tap("tutorial/continue");
        viewer.Run(0.4s);
        Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
        const Node& lane = game.Find("bar/lane");
        ASSERT_TRUE(lane.IsLifted());
        const Rect lifted = geometry.OnCanvas(lane);
        const Rect glow = geometry.OnCanvas(*game.Find("tutorial/highlights").Children().front());
        const std::string at = fmt::format("at {}x{}", size.width(), size.height());
        EXPECT_EQ(lifted, before) << at;
        EXPECT_NEAR(glow.Width, 1.3f * lifted.Width, 0.01f) << at;
        EXPECT_NEAR(glow.Height, 1.7f * lifted.Height, 0.01f) << at;
        EXPECT_NEAR(glow.Center().X, lifted.Center().X, 0.01f) << at;
        EXPECT_NEAR(glow.Center().Y, lifted.Center().Y, 0.01f) << at;
    }
}

// A click on the chat box, on its words, goes on as one on the veil around it does: the first types the message out,
// the second shows the next.
TEST(CruiseTutorialHighlight, AClickOnTheChatBoxGoesOn) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 950}, QSize{1280, 800}}) {
        TestGame game = TestGame::AtLevel(1, true);
        game.mm.tutorialsCompleted_SummerEvent[introTutorial] = true;
        game.mm.mainUpgradeLevel_SummerEvent = 1;
        Viewer viewer(game, size);
        Board(game, Boarding::FirstTime);
        viewer.Run(2.1s);  // the first group boards, and brings the guests' tutorial
        const std::string at = fmt::format("at {}x{}", size.width(), size.height());
        ASSERT_TRUE(game.Shows("tutorial")) << at;
        const auto click = [&] {
            const QPoint words = viewer.Locate("tutorial/chat-box/message").center().toPoint();
            QTest::mouseClick(&viewer.window, Qt::LeftButton, {}, words);
            viewer.Frame();
        };
        click();
        EXPECT_TRUE(game.Shows("tutorial/chat-box/tap-to-continue")) << at;
        EXPECT_FALSE(game.Find("deck/guests/guest-deck").IsLifted()) << at;
        click();
        EXPECT_TRUE(game.Find("deck/guests/guest-deck").IsLifted()) << at;
    }
}

}  // namespace
}  // namespace orvak
