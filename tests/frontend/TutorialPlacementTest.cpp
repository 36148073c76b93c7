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

}  // namespace
}  // namespace orvak
