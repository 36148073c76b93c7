// The cloud's dialog at a phone's sizes: its figures' names never break inside a word, and the status line, which
// says how a save or a load went, is in view without scrolling.

#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "online/CloudRecords.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

TEST(CloudDialogWindow, AtAPhonesSizesNoNameBreaksAndTheStatusLineIsInView) {
    for (const QSize size : {QSize(360, 640), QSize(450, 736)}) {
        TestGame game = TestGame::AfterTutorial();
        game.Tap("main/settings");
        game.mm.SaveLoad->AskWhichGame();
        game.Run(0.5s);
        // The widest figures a summary has: a long time since the last event, and amounts near the top.
        const std::string widest = "9.99e9,998";
        game.mm.SaveLoad->setConfirmTexts(SaveInfo{.Timestamp = "Mar-14-2026 - 12:00",
                                                   .PlayerLevel = "1,234",
                                                   .SECount = "1,234",
                                                   .SETimer = "123d : 23h : 59m",
                                                   .CurrentAlpha = widest,
                                                   .CurrentBeta = widest,
                                                   .CurrentCeti = widest,
                                                   .CurrentDelta = widest,
                                                   .CurrentEpsilon = widest,
                                                   .CurrentFenix = widest,
                                                   .CurrentGamma = widest,
                                                   .CurrentHelion = widest,
                                                   .CurrentIxion = widest,
                                                   .CurrentJuno = widest,
                                                   .CurrentDC = widest,
                                                   .CurrentSC = widest,
                                                   .CurrentGP = widest});
        Viewer viewer(game, size);
        viewer.Run(0.5s);
        Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
        const auto caption = [&](std::string_view figure) -> const Node& {
            return *game.Find(fmt::format("confirm-cloud/{}", figure)).Parent()->Children().front();
        };
        // A name broken inside its words takes more lines than a short one does.
        EXPECT_EQ(geometry.Place(caption("SETimer")).Height, geometry.Place(caption("PlayerLevel")).Height)
            << size.width() << ": \"Since last event\"";
        const Rect status = geometry.OnCanvas(game.Find("confirm-cloud/status"));
        EXPECT_GE(status.Y, 0) << size.width();
        EXPECT_LE(status.Y + status.Height, geometry.CanvasSize().Y) << size.width();
    }
}

}  // namespace
}  // namespace orvak
