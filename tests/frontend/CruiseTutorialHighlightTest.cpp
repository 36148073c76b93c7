#include <QTest>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "events/CruiseAboard.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "harness/TestGame.h"
#include "kit/Theme.h"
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

// A new passenger's intro, turned by clicks on the chat box to its third message, which waits for the ship's price;
// each message typed out in full before the next click.
struct AtTheIntrosPrice {
    explicit AtTheIntrosPrice(QSize size) : viewer(game, size) {
        game.mm.tutorialsCompleted_SummerEvent[guestsTutorial] = true;
        Board(game, Boarding::FirstTime);
        for (int message = 0; message < 2; ++message) {
            viewer.Run(3s);
            Click("tutorial/chat-box/message");
        }
        viewer.Run(3s);
    }
    void Click(std::string_view path) {
        QTest::mouseClick(&viewer.window, Qt::LeftButton, {}, viewer.Locate(path).center().toPoint());
        viewer.Frame();
    }
    TestGame game = TestGame::AtLevel(1, true);
    Viewer viewer;
};

// While the box waits for a real button, it stays as solid as at any other message: the deck's words don't show
// through its own.
TEST(CruiseTutorialHighlight, TheChatBoxIsSolidWhileItWaitsForAButton) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 736}, QSize{450, 950}, QSize{1280, 800}}) {
        AtTheIntrosPrice intro(size);
        const std::string at = fmt::format("at {}x{}", size.width(), size.height());
        ASSERT_EQ(intro.game.Text("tutorial/chat-box/tap-to-continue"), "TAP THE PRICE") << at;
        // In the box's padding, clear of its edge and of its words.
        const QRectF box = intro.viewer.Locate("tutorial/chat-box");
        const float inset = theme::Inset / 2 * intro.viewer.window.GetCanvas().PixelsPerUnit();
        const QPoint inside(static_cast<int>(box.left() + inset), static_cast<int>(box.center().y()));
        const QImage picture = [&] {
            intro.viewer.Frame();
            return intro.viewer.window.grabWindow();
        }();
        const QColor seen = picture.pixelColor(inside * intro.viewer.window.devicePixelRatio());
        const Color hull = theme::cruise::Hull;
        EXPECT_NEAR(seen.redF(), hull.R, 2 / 255.) << at;
        EXPECT_NEAR(seen.greenF(), hull.G, 2 / 255.) << at;
        EXPECT_NEAR(seen.blueF(), hull.B, 2 / 255.) << at;
    }
}

// A click on what a message lights, off its buttons, goes on as one on the veil does. The intro's last message lights
// the ship's box.
TEST(CruiseTutorialHighlight, AClickOnWhatAMessageLightsGoesOn) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 736}, QSize{450, 950}, QSize{1280, 800}}) {
        AtTheIntrosPrice intro(size);
        const std::string at = fmt::format("at {}x{}", size.width(), size.height());
        TestGame& game = intro.game;
        intro.Click("deck/ship/ship-box/buy");
        ASSERT_EQ(game.mm.mainUpgradeLevel_SummerEvent, 1) << at << ": the price waited for buys";
        intro.viewer.Run(3s);
        ASSERT_TRUE(game.Find("deck/ship/ship-box").IsLifted()) << at;
        intro.Click("deck/ship/ship-box/bonus-box/level");
        EXPECT_FALSE(game.Shows("tutorial")) << at << ": the click went on past the last message";
    }
}

}  // namespace
}  // namespace orvak
