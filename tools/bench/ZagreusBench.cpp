#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Far into the project: hundreds of shares, loops done and half the tree bought.
void LateProject(TestGame& game) {
    MM& mm = game.mm;
    mm.OuroborosP = mm.OuroborosPAT = mm.ZagreusUnlocked = true;
    mm.SharesBought = 600;
    mm.OuroCycles = 12;
    mm.Penrose_Amt = 4;
    mm.Gained[Particle::Juno].AllTime = BD(4, 21);
    for (int node = 0; node <= 8; ++node) mm.ZATLevel[node] = 2;
    game.Refresh();
}

// The project opened inside the Ouroboros, dial and tree brought up to date, up to the frame that shows it.
void OpenZagreus(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateProject(game);
    TimeOpen(state, game, Menu::Zagreus);
}
const Registered openZagreus = Case("OpenZagreus", OpenZagreus)->Iterations(5)->Apply(InWindow);

void OpenZagreusTree(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateProject(game);
    game.mm.MN->Open(Menu::Zagreus);
    TimeTap(state, game, "zagreus/tree/open");
}
const Registered openZagreusTree = Case("OpenZagreusTree", OpenZagreusTree)->Apply(InWindow);

void OpenZagreusTooltip(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateProject(game);
    game.mm.MN->Open(Menu::Zagreus);
    game.Tap("zagreus/tree/open");
    TimeTap(state, game, "zagreus-tree/tree/ZAT4");
}
const Registered openZagreusTooltip = Case("OpenZagreusTooltip", OpenZagreusTooltip)->Apply(InWindow);

}  // namespace
}  // namespace orvak
