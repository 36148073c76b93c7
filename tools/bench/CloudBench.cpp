#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "ui/Menu.h"

namespace orvak {
namespace {

// The account panel brought in line with the sign-in, up to the frame that shows it; pointed at a server, it shows the
// form, and with none the reason.
void OpenCloudAccount(benchmark::State& state, bool withServer) {
    FakePlatform machine;
    if (withServer) machine.Settings = {{"server/host", "game.example"}, {"server/port", "7350"}};
    TestGame game = TestGame::AfterTutorial(machine);
    TimeOpen(state, game, Menu::CloudAccount);
}
const Registered openCloudAccountForm =
    Case("OpenCloudAccount/Form", OpenCloudAccount, true)->Iterations(5)->Apply(InWindow);
const Registered openCloudAccountNoServer =
    Case("OpenCloudAccount/NoServer", OpenCloudAccount, false)->Iterations(5)->Apply(InWindow);

}  // namespace
}  // namespace orvak
