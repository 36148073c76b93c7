// The way back from the camera that its tutorial tells, done with a desktop's mouse: a press held still.

#include <QTest>
#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "records/Tutorial.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

TEST(CameraWindow, AMouseButtonHeldStillLeavesAsTheTutorialSays) {
    EXPECT_THAT(std::string(Tutorials()[Tutorial::Camera].Pages.front().Text),
                testing::HasSubstr("press on it and hold still for a second"));
    TestGame game = TestGame::AtLevel(4);
    game.mm.hasUsedCameraMode = true;
    Viewer viewer(game);
    game.Tap("main/camera");
    viewer.Run(0.5s);
    ASSERT_TRUE(game.Shows("camera/orbit"));
    const QPoint middle = viewer.Locate("camera/orbit").center().toPoint();
    QTest::mousePress(&viewer.window, Qt::LeftButton, {}, middle);
    viewer.Run(1.1s);
    EXPECT_FALSE(game.Shows("camera")) << "left while the button is still down";
    QTest::mouseRelease(&viewer.window, Qt::LeftButton, {}, middle);
    viewer.Frame();
    EXPECT_FALSE(game.Shows("camera"));
}

}  // namespace
}  // namespace orvak
