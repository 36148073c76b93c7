#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "kit/Kit.h"
#include "online/InAppUpdate.h"
#include "online/PlayerProfilePanel.h"
#include "online/ScoreboardElementEnergy.h"

namespace orvak {
namespace {

// The player menu with its profile card, signed out, from the main screen's button to the frame that shows it.
void OpenProfile(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(120);
    TimeTap(state, game, "main/player", {}, [&game] {
        game.mm.Profile->SetNameTexts("5f0c2a9e-3d41-4b8e-9a6f-1c2d3e4f5a6b", "Mira Castell");
        game.mm.Profile->SetPercentileText(PercentText::Percent, "7.50");
    });
}
const Registered openProfile = Case("OpenProfile", OpenProfile)->Apply(InWindow);

// The patch-required panel, from its showing to the frame that shows it.
void ShowPatchRequired(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(120);
    Node& panel = *game.mm.IAU->PatchRequiredPanel().Panel;
    Viewer viewer(game);
    for (auto _ : state) {
        state.PauseTiming();
        panel.Hide();
        viewer.Run(0.4s);
        state.ResumeTiming();
        panel.Show();
        viewer.Frame();
    }
}
const Registered showPatchRequired = Case("ShowPatchRequired", ShowPatchRequired)->Iterations(5)->Apply(InWindow);

// A row of the board, built and filled, up to the frame that shows it.
void ShowScoreboardRow(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(120);
    const View holder = Column().Padding(theme::Margin);
    game.scene.Root().Add(holder).Show();
    Viewer viewer(game);
    for (auto _ : state) {
        state.PauseTiming();
        holder.As().RemoveAll();
        viewer.Run(0.1s);
        state.ResumeTiming();
        ScoreboardElementEnergy row;
        holder.With({ScoreboardRow("row", row)});
        row.NewScoreboardElementEnergy(1'234, "WWWWWWWWWWWWWWWWWWWW", "9.99e9999", "4,321", "987");
        viewer.Frame();
    }
}
const Registered showScoreboardRow = Case("ShowScoreboardRow", ShowScoreboardRow)->Iterations(5)->Apply(InWindow);

}  // namespace
}  // namespace orvak
