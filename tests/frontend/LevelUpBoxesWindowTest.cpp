#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/GeneralFunctionManager.h"
#include "core/LevelUpLines.h"
#include "engine/Input.h"
#include "events/EventManager.h"
#include "harness/TestGame.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

// The child indices from the root down, which compare in drawing order.
std::vector<std::size_t> Address(const Node& node) {
    if (!node.Parent()) return {};
    std::vector<std::size_t> address = Address(*node.Parent());
    address.push_back(node.Index());
    return address;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// The automations buy Beta's and Ceti's stats beside the December hunt's button and the chests' counters: where a
// notice meets one of the stage's buttons, the button is drawn over it and stays readable.
TEST(LevelUpBoxesWindow, TheStagesButtonsStandOverTheNoticesThatPassBehindThem) {
    for (const QSize size : {QSize{360, 640}, QSize{450, 736}, QSize{450, 950}, QSize{1280, 800}}) {
        TestGame game;
        Viewer viewer(game, size);
        game.SkipToLevel(20, true);
        game.platform.Settings["event"] = "december";
        game.mm.EventMan->CheckEvents();
        viewer.Run(6s);
        for (const Particle particle : {Particle::Beta, Particle::Ceti})
            for (int stat = 0; stat < StatCount[particle]; ++stat) game.mm.GFM->LevelFX(StatLevelFX[particle][stat], 1);
        viewer.Run(0.15s);

        const std::string at = fmt::format("at {}x{}", size.width(), size.height());
        Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
        // What stands on the stage: its buttons and its words, as the chests' counts.
        std::vector<const Node*> stage;
        const auto collect = [&](const auto& self, const Node& node) -> void {
            if (!node.IsVisible()) return;
            if ((IsControl(node) && node.GetKind() != Kind::TouchPad) || node.GetKind() == Kind::Label)
                stage.push_back(&node);
            for (const auto& child : node.Children()) self(self, *child);
        };
        collect(collect, game.Find("main"));
        int met = 0;
        for (const auto& box : game.Find("level-ups/particles").Children()) {
            if (!box->IsVisible()) continue;
            // Where it is drawn, risen as it is.
            Rect drawn = geometry.OnCanvas(*box);
            drawn.X += box->AnimatedPose().Offset.X;
            drawn.Y += box->AnimatedPose().Offset.Y;
            for (const Node* thing : stage) {
                if (!Overlap(drawn, geometry.OnCanvas(*thing))) continue;
                ++met;
                EXPECT_GT(Address(*thing), Address(*box)) << at << ": " << thing->Path() << " under a notice";
            }
        }
        if (size == QSize{360, 640}) {
            EXPECT_GT(met, 0) << "the notices pass the stage's buttons in a small phone";
        }
    }
}

}  // namespace
}  // namespace orvak
