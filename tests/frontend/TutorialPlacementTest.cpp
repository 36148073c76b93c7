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

// A click on the tutorial's box, on its words, does what the button in view does. While a page is typed, a new
// player's panel offers Faster, and the click types the rest two characters a frame; an old hand's offers Show all,
// and the click shows the page whole. Once it is typed, the click turns it. The page that waits for the sale doesn't
// turn at a click on the box.
TEST(TutorialBox, AClickOnItsWordsDoesWhatTheButtonInViewDoes) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 736}, QSize{450, 950}, QSize{1280, 800}}) {
        for (const bool oldHand : {false, true}) {
            TestGame game;
            game.mm.HardResetsDone = oldHand ? 1 : 0;
            game.mm.TUT->CheckEverything();
            Viewer viewer(game, size);
            game.StartFirstTutorial();
            viewer.Run(0.1s);  // some of the first page typed
            const std::string at =
                fmt::format("at {}x{}{}", size.width(), size.height(), oldHand ? ", an old hand" : "");
            const auto click = [&] {
                QTest::mouseClick(&viewer.window, Qt::LeftButton, {},
                                  viewer.Locate("tutorial/text").center().toPoint());
                viewer.Frame();
            };
            const std::string_view page = Tutorials()[Tutorial::FirstTime].Pages[0].Text;
            ASSERT_TRUE(game.Shows(oldHand ? "tutorial/stop" : "tutorial/skip")) << at << ": the page is being typed";
            ASSERT_LT(game.Text("tutorial/text").size(), page.size() / 2) << at;
            click();
            if (oldHand) {
                EXPECT_EQ(game.Text("tutorial/text"), page) << at << ": the page shows whole";
            } else {
                const std::size_t typed = game.Text("tutorial/text").size();
                for (int frame = 0; frame < 5; ++frame) viewer.Frame();
                EXPECT_EQ(game.Text("tutorial/text").size(), typed + 10) << at << ": two characters a frame";
                EXPECT_FALSE(game.Shows("tutorial/continue")) << at << ": the rest is still to come";
                while (game.CanTap("tutorial/skip")) viewer.Frame();
            }
            viewer.Frame();
            EXPECT_TRUE(game.Shows("tutorial/continue")) << at;
            EXPECT_EQ(game.Text("tutorial/page").substr(0, 2), "1 ") << at;
            click();
            EXPECT_EQ(game.Text("tutorial/page").substr(0, 2), "2 ") << at << ": and turns";

            for (;;) {
                while (game.CanTap("tutorial/skip") || game.CanTap("tutorial/stop")) game.Frame();
                if (game.Shows("tutorial/sell")) break;
                game.Tap("tutorial/continue");
            }
            viewer.Frame();
            const std::string waiting = game.Text("tutorial/page");
            click();
            viewer.Frame();
            EXPECT_EQ(game.Text("tutorial/page"), waiting) << at << ": the sale is waited for";
        }
    }
}

}  // namespace
}  // namespace orvak
