// Aboard the cruise, what the save says stands where it hides nothing of the
// deck's, and the deck's latest review leaves and comes without crossing its
// heading, in a phone, a tall phone and a landscape window.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "events/CruiseAboard.h"
#include "events/summer/ReviewHandler_SummerEvent.h"
#include "harness/TestGame.h"
#include "save/SaveSystem.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

constexpr QSize Sizes[] = {{360, 640}, {450, 950}, {1280, 800}};

std::string At(QSize size) {
    return fmt::format("at {}x{}", size.width(), size.height());
}

// Under way, with every tab open, guests aboard and a review written, after a
// save at 21:07 and the folder turned read-only.
Cruise& UnderWayAndUnsaved(TestGame& game) {
    game.mm.mainUpgradeLevel_SummerEvent = 60;
    for (int step = 0; step < TutorialStepCount; ++step)
        game.mm.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent(step)] = true;
    Cruise& cruise = Board(game);
    game.Run(20s);
    cruise.Reviews->CreateReview(3);
    game.Run(5s);
    game.platform.Clock = std::chrono::sys_days(std::chrono::year(2026) / 7 / 14) + 21h + 7min;
    (void)game.mm.SS->SaveGame(true);
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Run(31s);
    game.Run(8s);  // the banner that told it once has gone
    return cruise;
}

std::string PathOf(const Node& node) {
    std::string path;
    for (const Node* up = &node; up; up = up->Parent())
        if (!up->Name().empty()) path = std::string(up->Name()) + (path.empty() ? "" : "/") + path;
    return path;
}

// What the player reads or watches, seen at `rect` and not part of `mine`:
// words, pictures, effects and buttons, and the open deck that the guests come
// onto; not the sea and sky behind it all, from side to side.
std::vector<std::string> Covered(Geometry& geometry, const Node& root, const Node& mine, const Rect& rect) {
    std::vector<std::string> covered;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node.IsVisible() || node.Alpha() == 0 || &node == &mine) return;
        const bool read = node.GetKind() == Kind::Label || node.GetKind() == Kind::Image
                          || node.GetKind() == Kind::Effect || node.GetKind() == Kind::Button
                          || node.Name() == "guests";
        const Rect seen = geometry.OnCanvas(node);
        const bool backdrop = seen.Width >= geometry.CanvasSize().X;
        if (read && !backdrop && seen.Meets(rect)) covered.push_back(PathOf(node));
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
    return covered;
}

TEST(CruiseUnsavedWindow, TheNoticeStandsInRoomOfItsOwnOnTheDeckAndOverTheSun) {
    for (const QSize size : Sizes) {
        TestGame game = TestGame::AtLevel(3);
        Viewer viewer(game, size);
        UnderWayAndUnsaved(game);
        for (const std::string_view tab : {"", "bar/sun/open", "bar/reviews/open"}) {
            if (!tab.empty()) game.Tap(tab);
            viewer.Run(1s);
            ASSERT_TRUE(game.Shows("unsaved")) << At(size) << " " << tab;
            Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
            const Node& notice = game.Find("unsaved");
            const Rect rect = geometry.OnCanvas(*notice.Children().front());
            EXPECT_EQ(Covered(geometry, game.scene.Shown().Root(), notice, rect), std::vector<std::string>{})
                << At(size) << " with " << tab;
        }
    }
}

// As a review leaves its box and the next comes in, neither crosses the heading
// while it can be seen.
TEST(CruiseUnsavedWindow, TheLatestReviewNeverLiesOverItsHeading) {
    for (const QSize size : Sizes) {
        TestGame game = TestGame::AtLevel(3);
        Viewer viewer(game, size);
        Cruise& cruise = UnderWayAndUnsaved(game);
        viewer.Run(1s);
        cruise.Reviews->CreateReview(4);
        const Node& box = game.Find("deck/ship/review-box");
        const Node& heading = *box.Children().front();
        const Node& review = game.Find("deck/ship/review-box/review");
        int seen = 0, crossed = 0;
        for (int frame = 0; frame < 150; ++frame) {
            viewer.Frame();
            Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
            if (review.Alpha() == 0) continue;
            ++seen;
            crossed += geometry.OnCanvas(review).Y < geometry.OnCanvas(heading).Y + geometry.OnCanvas(heading).Height;
        }
        EXPECT_GT(seen, 0) << At(size);
        EXPECT_EQ(crossed, 0) << At(size) << ": frames with the review over its heading";
    }
}

}  // namespace
}  // namespace orvak
