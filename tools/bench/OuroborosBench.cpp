/*
 * Times the taps that open the Ouroboros menu, its loop techs and one tech's tooltip. Each bench
 * builds its own level 400 game, puts it through LateOuroboros and opens the menu that holds the
 * button before TimeTap takes over, so the way there stays out of the figure.
 */
#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "ouroboros/OuroborosTuning.h"
#include "particles/BulkBuy.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

// Late, at the largest bulk amount: every tech's price adds up a thousand levels past most of its steps, and the
// share price a thousand shares.
void LateOuroboros(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = BD(2.5, 60);
    }
    // 1e400 is past the largest double, about 1.8e308, so the amount has to be given as a BD.
    mm.Cash_Amt = BD(1, 400);
    mm.OuroborosP = mm.OuroborosPAT = mm.ZagreusUnlocked = true;
    mm.SharesBought = 900;
    // Starts at 1 and stops before LoopTechCount, so slot 0 keeps its value.
    for (int tech = 1; tech < LoopTechCount; ++tech) mm.LTLevel[tech] = 10;
    mm.BB->BBval = BulkBuy::LargestPreset;
    game.Refresh();
}

void OpenOuroboros(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateOuroboros(game);
    game.Tap("main/bar/upgrades/open");
    TimeTap(state, game, "main/upgrades/ouroboros", "ouroboros/close");
}
const Registered openOuroboros = Case("OpenOuroboros", OpenOuroboros)->Apply(InWindow);

void OpenLoopTechs(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateOuroboros(game);
    // The navigator goes straight to the menu, without the taps on the bar that OpenOuroboros
    // makes.
    game.mm.MN->Open(Menu::Ouroboros);
    TimeTap(state, game, "ouroboros/loop-techs", "loop-techs/close");
}
const Registered openLoopTechs = Case("OpenLoopTechs", OpenLoopTechs)->Apply(InWindow);

void OpenLoopTechTooltip(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateOuroboros(game);
    game.mm.MN->Open(Menu::LoopTechs);
    TimeTap(state, game, "loop-techs/og-7", "og-7-tip/cancel");
}
const Registered openLoopTechTooltip = Case("OpenLoopTechTooltip", OpenLoopTechTooltip)->Apply(InWindow);

}  // namespace
}  // namespace orvak
