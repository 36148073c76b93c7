// The Starmas lanes in the real window: a player who has claimed every free reward opens the lanes at their closing
// pair, and neither that nor the wheel carries the list past its last line into empty space.

#include <QWheelEvent>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "events/EventManager.h"
#include "harness/TestGame.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

using namespace std::chrono;

const QSize Sizes[] = {{360, 640}, {450, 950}, {1280, 800}};

void Wheel(Window& window, QPoint point, int notches) {
    QWheelEvent event(point, window.mapToGlobal(point), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &event);
}

TEST(StarmasLanesWindow, WithEveryFreeRewardClaimedTheLanesStopAtTheirEnd) {
    for (const QSize size : Sizes) {
        const std::string where = fmt::format("at {}x{}", size.width(), size.height());
        TestGame game = TestGame::AtLevel(16, true);
        Viewer viewer(game, size);
        MM& mm = game.mm;
        game.platform.Settings["event"] = "december";
        mm.EventMan->CheckEvents();
        viewer.Run(5s);
        // The lane's end reached, and the free row claimed to its closing reward.
        mm.atnasRewardLaneProgress = 577;
        mm.atnasLaneRewardClaimed.assign(50, false);
        for (int id = 1; id <= 24; ++id) mm.atnasLaneRewardClaimed[static_cast<std::size_t>(id - 1)] = true;
        mm.atnasLaneRewardClaimed[48] = true;

        game.Tap("main/starmas");
        game.Tap("starmas/lanes");
        viewer.Run(1s);
        const Node& closing = game.Find("starmas-lanes/content/closing");
        const Node& list = *closing.Parent();
        ASSERT_EQ(list.GetKind(), Kind::ScrollList) << where;
        Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
        ASSERT_GT(geometry.ScrollRange(list), 0) << where << ": the lanes are longer than the window";

        // The closing pair's line ends the list: it lies whole in view, with nothing to scroll to below it.
        const auto endsTheList = [&](std::string_view when) {
            const Rect shown = geometry.OnCanvas(list), last = geometry.OnCanvas(closing);
            const float bottom = shown.Y + shown.Height, lastBottom = last.Y + last.Height;
            EXPECT_GE(last.Y, shown.Y - 1) << where << " " << when;
            EXPECT_LE(lastBottom, bottom + 1) << where << " " << when;
            EXPECT_GE(lastBottom, bottom - theme::Gap - 1) << where << " " << when << ": empty space past the end";
            EXPECT_LE(geometry.Scroll(list), geometry.ScrollRange(list)) << where << " " << when;
        };
        endsTheList("as the lanes open");
        const float opened = geometry.Scroll(list);

        const QRectF box = viewer.Locate(game.Find("starmas-lanes/content/day24").Path());
        Wheel(viewer.window, box.center().toPoint(), -10);
        viewer.Run(1s);
        endsTheList("after the wheel");
        EXPECT_EQ(geometry.Scroll(list), opened) << where << ": the wheel went on past the end";
    }
}

}  // namespace
}  // namespace orvak
