#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "online/ConfirmSaveLoadPanel.h"

namespace orvak {
namespace {

// The slots menu with this device's six rows and the cloud's six.
void OpenSaveSlots(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(57);
    game.Tap("main/settings");
    TimeTap(state, game, "settings/slots");
}
const Registered openSaveSlots = Case("OpenSaveSlots", OpenSaveSlots)->Apply(InWindow);

// The cloud save's dialog, as the account panel opens it, up to the frame that shows it.
void OpenCloudSaveDialog(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(57);
    game.Tap("main/settings");
    Viewer viewer(game);
    for (auto _ : state) {
        state.PauseTiming();
        if (game.Shows("confirm-cloud")) game.Tap("confirm-cloud/cancel");
        viewer.Run(0.4s);
        state.ResumeTiming();
        game.mm.SaveLoad->initializeConfirmSaveLoadPanel(true);
        viewer.Frame();
    }
}
const Registered openCloudSaveDialog = Case("OpenCloudSaveDialog", OpenCloudSaveDialog)->Apply(InWindow);

}  // namespace
}  // namespace orvak
