#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// The hub with every supply and boost line levelled, and the daily rewards part way through a cycle.
void OpenShopMenu(benchmark::State& state, std::string_view button, std::string_view menu) {
    TestGame game = TestGame::AtLevel(400);
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.SBot_Lvl[particle] = mm.BBBot_Lvl[particle] = 50;
    }
    mm.DailyGiftCycleCount = 9;
    for (const int day : {1, 2, 3, 4, 6}) mm.DailyGiftClaimed[day] = true;
    mm.DaysClaimed = 140;
    game.Refresh();
    TimeTap(state, game, button, std::string(menu) + "/close");
}
const Registered openShopMenuBotHub =
    Case("OpenShopMenu/BotHub", OpenShopMenu, "main/tokens", "bot-hub")->Apply(InWindow);
const Registered openShopMenuDailyRewards =
    Case("OpenShopMenu/DailyRewards", OpenShopMenu, "main/daily", "daily-rewards")->Apply(InWindow);

}  // namespace
}  // namespace orvak
