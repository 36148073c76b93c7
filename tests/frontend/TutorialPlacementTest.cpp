#include <QTest>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "records/TutorialHandler.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

struct Case {
    std::string_view Name;
    std::function<void(TestGame&)> Prepare;
};

auto FirstTimePage(int number) {
    return [number](TestGame& game) { game.StartFirstTutorial(number); };
}

auto FirstTapOn(std::string path, Tutorial sequence, int page = 1) {
    return [=](TestGame& game) { game.StartTutorial(path, sequence, 4, page); };
}

auto InResetMenu(Tutorial sequence, int page = 1) {
    return [=](TestGame& game) { game.StartResetMenuTutorial(sequence, page); };
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// Every page that rings something, in a phone, a tall phone and a landscape window: the panel leaves it in sight.
TEST(TutorialPlacement, ThePanelNeverCoversWhatItsRingMarks) {
    const Case cases[] = {
        {"workstation", FirstTimePage(3)},
        {"experience", FirstTimePage(4)},
        {"first cash", FirstTimePage(5)},
        {"alpha button", FirstTimePage(6)},
        {"alpha panel", FirstTimePage(7)},
        {"market panel", FirstTapOn("main/bar/market/open", Tutorial::Market, 2)},
        {"research", FirstTapOn("main/bar/upgrades/open", Tutorial::Upgrades)},
        {"crystal upgrades", FirstTapOn("main/shop", Tutorial::Shop)},
        {"camera", FirstTapOn("main/camera", Tutorial::Camera)},
        {"screensaver", FirstTapOn("main/camera", Tutorial::Camera, 2)},
        {"reset gain", InResetMenu(Tutorial::ResetSim)},
        {"data cube upgrades", InResetMenu(Tutorial::ResetSim, 2)},
        {"expansion", InResetMenu(Tutorial::Expansion)},
        {"ultima", InResetMenu(Tutorial::Expansion, 2)},
    };
    for (const QSize size : {QSize{360, 640}, QSize{450, 950}, QSize{1280, 800}}) {
        for (const auto& [name, prepare] : cases) {
            TestGame game;
            Viewer viewer(game, size);
            prepare(game);
            viewer.Run(0.4s);

            Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
            ASSERT_TRUE(game.Shows("tutorial/ring")) << name;
            const Node& panel = *game.Find("tutorial/text").Parent()->Parent();
            EXPECT_FALSE(Overlap(geometry.OnCanvas(panel), geometry.OnCanvas(game.Find("tutorial/ring"))))
                << name << " at " << size.width() << "x" << size.height();
        }
    }
}

// A click on the tutorial's box, on its words, does what one on the cruise's chat box does: the first shows the page
// whole, the next turns it. The page that waits for the sale doesn't turn at a click on the box.
TEST(TutorialBox, AClickOnItsWordsShowsThePageWholeAndTheNextTurnsIt) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 736}, QSize{450, 950}, QSize{1280, 800}}) {
        TestGame game;
        Viewer viewer(game, size);
        game.StartFirstTutorial();
        viewer.Run(0.1s);  // some of the first page typed
        const std::string at = fmt::format("at {}x{}", size.width(), size.height());
        const auto click = [&] {
            QTest::mouseClick(&viewer.window, Qt::LeftButton, {}, viewer.Locate("tutorial/text").center().toPoint());
            viewer.Frame();
            viewer.Frame();
        };
        ASSERT_TRUE(game.Shows("tutorial/skip")) << at << ": the first page is being typed";
        click();
        EXPECT_TRUE(game.Shows("tutorial/continue")) << at << ": the page shows whole";
        EXPECT_EQ(game.Text("tutorial/page").substr(0, 2), "1 ") << at;
        click();
        EXPECT_EQ(game.Text("tutorial/page").substr(0, 2), "2 ") << at << ": and turns";

        for (;;) {
            while (game.CanTap("tutorial/skip")) game.Frame();
            if (game.Shows("tutorial/sell")) break;
            game.Tap("tutorial/continue");
        }
        viewer.Frame();
        const std::string page = game.Text("tutorial/page");
        click();
        EXPECT_EQ(game.Text("tutorial/page"), page) << at << ": the sale is waited for";
    }
}

}  // namespace
}  // namespace orvak
