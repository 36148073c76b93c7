// Corvus with its beacon still locked and bought, its funding menu with a planet of locked, open and full projects,
// and a help panel; the Tiberius colony without and with perks T5 and T6, and the division's three tabs with the
// milestone booster where it stands and first.

#include "core/state/AutomationState.h"
#include "engine/Widgets.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum Particle;

void Station(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = BD(2.5, 40);
    }
    mm.PlayerLevel = 300;
    mm.Proj_IBB = false;
}

void BeaconLocked(TestGame& game) {
    Station(game);
    MM& mm = game.mm;
    mm.CorvusP = mm.CorvusPAT = true;
    mm.ExtractionOps = 120;
    mm.RadarLevel = 14;
}

void BeaconBought(TestGame& game) {
    BeaconLocked(game);
    MM& mm = game.mm;
    mm.BeaconP = mm.BeaconPAT = true;
    mm.BeaconLevel = 6;
    mm.Perk_Bu[7] = mm.OTB_CF = true;
    mm.PItem[1] = true;
    mm.AutoLvl[AutoRow::Corvus1] = 2;
    mm.Sit[AutoRow::Corvus1] = true;
    mm.Corvus_Sit[1] = mm.Corvus_Sit[2] = true;
}

// Archis full, Brincks open with two stages, and Venture waiting for six.
void Planet(TestGame& game) {
    BeaconBought(game);
    game.mm.CFL[1] = 5;
    game.mm.CFL[2] = 0;
}

void Colony(TestGame& game) {
    Station(game);
    MM& mm = game.mm;
    mm.TiberiusP = mm.TiberiusPAT = true;
    mm.TEmbL[Ceti] = 40;
    mm.TEmbL[Ixion] = 25;
    mm.Emb_Amt = 1'840;
    mm.EM[1] = mm.EM[2] = mm.EM[4] = true;
    mm.EULevel[1] = 6;
    mm.EULevel[7] = 3;
}

void ColonyWithPerks(TestGame& game) {
    Colony(game);
    MM& mm = game.mm;
    mm.Perk_T[5] = mm.Perk_T[6] = mm.Perk_T[1] = mm.OTB_TO = true;
    mm.TEmbL[Epsilon] = 12;
    mm.TEmbL[Fenix] = 8;
    mm.EM11Level = 4;
}

auto Open(void (*setup)(TestGame&), std::string tile, std::vector<std::string> taps = {}) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap(tile);
        for (const std::string& tap : taps) game.Tap(tap);
    };
}

// The Corvus menu, scrolled to its first help panel.
void Help(TestGame& game) {
    Open(BeaconBought, "main/upgrades/corvus")(game);
    Node& help = game.Find<Node>("corvus/help-1");
    for (Node* up = help.Parent(); up; up = up->Parent())
        if (auto* list = dynamic_cast<ScrollList*>(up)) return list->ScrollTo(help);
}

// The funding menu at the moment the automation lights the planet it funded.
void PlanetLit(TestGame& game) {
    Open(Planet, "main/upgrades/corvus", {"corvus/projects"})(game);
    game.Find<Node>("corvus-projects/planets/alpha-prime/flash").Show();
}

const Shots shots{
    {"corvus-beacon-locked", Open(BeaconLocked, "main/upgrades/corvus")},
    {"corvus-beacon-bought", Open(BeaconBought, "main/upgrades/corvus")},
    {"corvus-help", Help},
    {"corvus-projects", Open(Planet, "main/upgrades/corvus", {"corvus/projects"})},
    {"corvus-projects-lit", PlanetLit},
    {"corvus-projects-terra",
     Open(Planet, "main/upgrades/corvus", {"corvus/projects", "corvus-projects/planets/terra"})},
    {"tiberius", Open(Colony, "main/upgrades/tiberius")},
    {"tiberius-perks", Open(ColonyWithPerks, "main/upgrades/tiberius")},
    {"tiberius-milestones", Open(ColonyWithPerks, "main/upgrades/tiberius", {"tiberius/division"})},
    {"tiberius-milestones-booster-first",
     Open(ColonyWithPerks, "main/upgrades/tiberius", {"tiberius/division", "tiberius-division/booster/first"})},
    {"tiberius-upgrades-1",
     Open(ColonyWithPerks, "main/upgrades/tiberius", {"tiberius/division", "tiberius-division/tabs/upgrades-1"})},
    {"tiberius-upgrades-2",
     Open(ColonyWithPerks, "main/upgrades/tiberius", {"tiberius/division", "tiberius-division/tabs/upgrades-2"})},
};

}  // namespace
}  // namespace orvak
