#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// From the main screen through the bot hub, which opens on its own page, to the token shop's growth tab.
void ToTheGrowthTab(TestGame& game) {
    game.Tap("main/tokens");
    game.Tap("bot-hub/token-shop");
    game.Tap("tokens/tabs/growth");
}

// Far on: every layer of the mine open and most milestones bought, in the token shop's growth tab.
void DeepMine(TestGame& game) {
    MM& mm = game.mm;
    game.HoldTheBots();
    mm.PlayerLevel = 5'000;
    mm.TokenSubMenusUnlocked = mm.haulerMineUnlocked = true;
    mm.haulerMineLanesUnlocked = 7;
    mm.haulerMineLaneProgress = 20 * 3600;
    mm.rareDirt = mm.exoticDirt = mm.exoticDirtAllTime = 50;
    mm.HaulerMineMilestoneLevels.assign(12, 1);
    mm.HaulerMineMilestonesUnlocked.assign(12, true);
    mm.rareDirtTimesExchanged = 12;
    game.Refresh();
    ToTheGrowthTab(game);
}

void OpenHaulerMine(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    DeepMine(game);
    // Leaving the mine's page closes the whole bot hub.
    TimeTap(state, game, "tokens/growth/hauler-mine", "hauler-mine/close", [&] { ToTheGrowthTab(game); });
}
const Registered openHaulerMine = Case("OpenHaulerMine", OpenHaulerMine)->Apply(InWindow);

void OpenHaulerMilestones(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    DeepMine(game);
    game.Tap("tokens/growth/hauler-mine");
    TimeTap(state, game, "hauler-mine/milestones", "hauler-milestones/close");
}
const Registered openHaulerMilestones = Case("OpenHaulerMilestones", OpenHaulerMilestones)->Apply(InWindow);

}  // namespace
}  // namespace orvak
