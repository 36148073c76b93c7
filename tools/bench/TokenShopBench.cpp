#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Far on in a game: every row open, levels on every line, some into the second tier, and the bots held.
void LateShop(TestGame& game) {
    MM& mm = game.mm;
    game.HoldTheBots();
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
        mm.Token_OutLvl[particle] = IndexOf(particle) % 2 == 0 ? 1'000 : 400;
        mm.Token_Out2Lvl[particle] = IndexOf(particle) % 2 == 0 ? 120 : 0;
        mm.SBot_Lvl[particle] = mm.BBBot_Lvl[particle] = 60;
    }
    mm.Perk_G[4] = mm.Perk_Bu[5] = true;
    mm.TokenSubMenusUnlocked = true;
    mm.Tokens = 25'000;
    mm.PItem[9] = true;
    game.Refresh();
}

void OpenTokenShop(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateShop(game);
    game.Tap("main/tokens");
    TimeTap(state, game, "bot-hub/token-shop", "tokens/close");
}
const Registered openTokenShop = Case("OpenTokenShop", OpenTokenShop)->Apply(InWindow);

// The thirteen rows of a bot tab, rebuilt and saved.
void ShowSupplyBotTab(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateShop(game);
    game.Tap("main/tokens");
    game.Tap("bot-hub/token-shop");
    TimeTap(state, game, "tokens/tabs/supplies", "tokens/tabs/output");
}
const Registered showSupplyBotTab = Case("ShowSupplyBotTab", ShowSupplyBotTab)->Apply(InWindow);

}  // namespace
}  // namespace orvak
