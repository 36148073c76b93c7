/*
 * Times six steps through the Corvus and Tiberius menus: opening each of the two, going on from
 * each to the menu behind it, and switching planets and upgrade tabs there. Each case starts a
 * game at level 400 and brings it to the same late state with LateExpeditions, then gets to the
 * screen before its timed tap untimed, by a tap on the bar or straight through the navigator.
 */
#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"
#include "particles/BulkBuy.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

// Late in a run, at the largest bulk amount, so that every radar and beacon price adds up a thousand levels.
void LateExpeditions(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        // Mantissa and exponent: 2.5e60 of each particle.
        mm.Amt[particle] = BD(2.5, 60);
    }
    mm.CorvusP = mm.CorvusPAT = mm.BeaconP = mm.BeaconPAT = mm.TiberiusP = mm.TiberiusPAT = true;
    mm.ExtractionOps = 900;
    mm.RadarLevel = 300;
    mm.BeaconLevel = 40;
    // Projects are counted from 1, so the loop runs from 1 to 12 and leaves index 0 alone.
    for (int project = 1; project <= 12; ++project) mm.CFL[project] = 5;
    mm.EM[1] = mm.EM[2] = mm.EM[3] = true;
    mm.EM11Level = 30;
    mm.Perk_T[5] = mm.Perk_T[6] = true;
    mm.BB->BBval = BulkBuy::LargestPreset;
    // Has to follow the bulk amount and the levels, which are written straight into the game's
    // fields.
    game.Refresh();
}

void OpenCorvus(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateExpeditions(game);
    game.Tap("main/bar/upgrades/open");
    TimeTap(state, game, "main/upgrades/corvus", "corvus/close");
}
const Registered openCorvus = Case("OpenCorvus", OpenCorvus)->Apply(InWindow);

void OpenFundingProjects(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateExpeditions(game);
    game.mm.MN->Open(Menu::Corvus);
    TimeTap(state, game, "corvus/projects", "corvus-projects/close");
}
const Registered openFundingProjects = Case("OpenFundingProjects", OpenFundingProjects)->Apply(InWindow);

void ShowPlanet(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateExpeditions(game);
    game.mm.MN->Open(Menu::CorvusProjects);
    // Alternates between two planets of a menu that stays open, so a round times the change of
    // planet and not the opening.
    TimeTap(state, game, "corvus-projects/planets/terra", "corvus-projects/planets/alpha-prime");
}
const Registered showPlanet = Case("ShowPlanet", ShowPlanet)->Apply(InWindow);

void OpenTiberius(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateExpeditions(game);
    game.Tap("main/bar/upgrades/open");
    TimeTap(state, game, "main/upgrades/tiberius", "tiberius/close");
}
const Registered openTiberius = Case("OpenTiberius", OpenTiberius)->Apply(InWindow);

void OpenDivision(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateExpeditions(game);
    game.mm.MN->Open(Menu::Tiberius);
    TimeTap(state, game, "tiberius/division", "tiberius-division/close");
}
const Registered openDivision = Case("OpenDivision", OpenDivision)->Apply(InWindow);

void ShowUpgradeTabs(benchmark::State& state) {
    TestGame game = TestGame::AtLevel(400);
    LateExpeditions(game);
    game.mm.MN->Open(Menu::TiberiusUpgrades);
    // Here too the menu stays open: the first tab is the way back from the second, which is the
    // one timed.
    TimeTap(state, game, "tiberius-division/tabs/upgrades-2", "tiberius-division/tabs/upgrades-1");
}
const Registered showUpgradeTabs = Case("ShowUpgradeTabs", ShowUpgradeTabs)->Apply(InWindow);

}  // namespace
}  // namespace orvak
