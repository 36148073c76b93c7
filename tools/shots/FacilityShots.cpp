// The laboratory, the archive and the Fenix institute: just bought, with the later lines still covered, and late in a
// run with every line open, the units that perks bring, the Data Cube bonus and the automation row's toggle bar.

#include "core/state/AutomationState.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

void Bought(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : {Particle::Beta, Particle::Ceti, Particle::Fenix}) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = 30'000;
    }
    mm.PlayerLevel = 12;
    mm.LabP = mm.ArchiveP = mm.InstP = true;
    mm.SciL = 12;
    mm.Sci_Amt = 12;
    mm.ArchbotsL = 3;
    mm.Archbot_Amt = 3;
}

void Late(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = BD(2.5, 40);
    }
    mm.PlayerLevel = 600;
    mm.LabP = mm.EquipP = mm.MoraleP = mm.ArchiveP = mm.TrinketsP = mm.OutpostP = mm.InstP = mm.DnaP = mm.FoundP = true;
    for (const int perk : {1, 2, 5, 7}) mm.Perk_B[perk] = mm.Perk_Y[perk] = mm.Perk_O[perk] = true;
    mm.SciL = mm.ArchbotsL = mm.RebirthL = 4'200;
    mm.Sci_Amt = mm.Archbot_Amt = mm.Reb_Amt = 330'000;
    mm.EquipL = mm.TrinketsL = mm.DnaL = 1'100;
    mm.MoraleL = mm.OutpostsL = mm.FoundL = 950;
    // The automation rows bought, so that each menu shows its toggle bar; some lines switched on.
    mm.PItem[1] = true;
    for (const AutoRow row : {AutoRow::Lab, AutoRow::Archive, AutoRow::Inst}) mm.AutoLvl[row] = 3;
    mm.Sit[AutoRow::Lab] = mm.Sit[AutoRow::Inst] = true;
    mm.ScientistSit = mm.EquipmentSit = mm.ArchbotSit = mm.RebirthologistSit = mm.FoundationsSit = true;
    mm.EquipPAT = mm.MoralePAT = mm.TrinketsPAT = mm.OutpostPAT = mm.DnaPAT = mm.FoundPAT = true;
}

auto Open(void (*setup)(TestGame&), std::string tile) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap("main/upgrades/" + tile);
    };
}

const Shots shots{
    {"lab-bought", Open(Bought, "laboratory")},
    {"lab-late", Open(Late, "laboratory")},
    {"archive-bought", Open(Bought, "archive")},
    {"archive-late", Open(Late, "archive")},
    {"institute-bought", Open(Bought, "fenix-institute")},
    {"institute-late", Open(Late, "fenix-institute")},
};

}  // namespace
}  // namespace orvak
