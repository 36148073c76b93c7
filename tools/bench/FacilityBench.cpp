#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// A facility with all three lines, its units and its Data Cube box, late in a run.
void OpenFacility(benchmark::State& state, std::string_view tile, std::string_view menu) {
    TestGame game = TestGame::AtLevel(400);
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
    mm.LabP = mm.EquipP = mm.MoraleP = mm.ArchiveP = mm.TrinketsP = mm.OutpostP = mm.InstP = mm.DnaP = mm.FoundP = true;
    for (const int perk : {1, 2, 5, 7}) mm.Perk_B[perk] = mm.Perk_Y[perk] = mm.Perk_O[perk] = true;
    mm.Sci_Amt = mm.Archbot_Amt = mm.Reb_Amt = BD(1, 12);
    mm.SciL = mm.EquipL = mm.MoraleL = 3'000;
    for (const Particle particle : EveryParticle) mm.Amt[particle] = BD(1, 1'000);
    game.Refresh();
    game.Tap("main/bar/upgrades/open");
    TimeTap(state, game, tile, std::string(menu) + "/close");
}
BENCHMARK_CAPTURE(OpenFacility, Laboratory, "main/upgrades/laboratory", "lab")->Apply(InWindow);
BENCHMARK_CAPTURE(OpenFacility, Archive, "main/upgrades/archive", "archive")->Apply(InWindow);
BENCHMARK_CAPTURE(OpenFacility, Institute, "main/upgrades/fenix-institute", "institute")->Apply(InWindow);

}  // namespace
}  // namespace orvak
