/*
 * Times the tap that opens the options from the settings menu, which is already open when the
 * timing begins.
 */
#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

void OpenOptions(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(5);
    game.Tap("main/settings");
    TimeTap(state, game, "settings/options");
}
const Registered openOptions = Case("OpenOptions", OpenOptions)->Apply(InWindow);

}  // namespace
}  // namespace orvak
