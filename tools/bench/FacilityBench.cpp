#include <algorithm>
#include <chrono>

#include "Case.h"
#include "TimeTap.h"
#include "facilities/Egetuarium.h"
#include "harness/TestGame.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// A facility with all three lines, its units and its Data Cube box, late in a run.
void OpenFacility(benchmark::State& state, std::string_view tile, std::string_view menu) {
    TestGame game = TestGame::AtLevel(400);
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
    mm.LabP = mm.EquipP = mm.MoraleP = mm.ArchiveP = mm.TrinketsP = mm.OutpostP = mm.InstP = mm.DnaP = mm.FoundP = true;
    mm.EgeP = mm.EgeDCTradesP = mm.Perk_L[1] = true;
    for (const Particle particle : {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta})
        mm.ArtL[particle] = 400;
    mm.Art_Amt = mm.EgeAPTradesLevel = mm.EgeDCTradesLevel = BD(1, 9);
    for (const int perk : {1, 2, 5, 7}) mm.Perk_B[perk] = mm.Perk_Y[perk] = mm.Perk_O[perk] = true;
    mm.Sci_Amt = mm.Archbot_Amt = mm.Reb_Amt = BD(1, 12);
    mm.SciL = mm.EquipL = mm.MoraleL = 3'000;
    for (const Particle particle : EveryParticle) mm.Amt[particle] = BD(1, 1'000);
    game.Refresh();
    game.Tap("main/bar/upgrades/open");
    TimeTap(state, game, tile, std::string(menu) + "/close");
}
const Registered openFacilityLaboratory =
    Case("OpenFacility/Laboratory", OpenFacility, "main/upgrades/laboratory", "lab")->Apply(InWindow);
const Registered openFacilityArchive =
    Case("OpenFacility/Archive", OpenFacility, "main/upgrades/archive", "archive")->Apply(InWindow);
const Registered openFacilityInstitute =
    Case("OpenFacility/Institute", OpenFacility, "main/upgrades/fenix-institute", "institute")->Apply(InWindow);
const Registered openFacilityEgetuarium =
    Case("OpenFacility/Egetuarium", OpenFacility, "main/upgrades/egetuarium", "egetuarium")->Apply(InWindow);

// A frame of the Egetuarium's fast buy with endless particles and artifacts (a googol to the tenth each), which never
// runs out of purchases: each pass buys every line's levels and makes the trades in their thousands. With the ratio
// kept, the trades come one pair at a time and the frame's work carries over to the next.
void FastBuyFrame(benchmark::State& state, bool byRatio) {
    TestGame game = TestGame::AtLevel(400);
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = BD(1, 1000);
    }
    mm.EgeP = mm.Perk_L[1] = true;
    mm.Art_Amt = BD(1, 1000);
    mm.EgeFBRatioBuyMaxOn = byRatio;
    mm.FBRatio2_1Bool = true;
    game.Refresh();
    mm.MN->Open(Menu::Ege);
    game.Run(0.1s);
    game.Tap("egetuarium/fast-buy");
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Run(Driver::FrameLength);
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["longest ms"] = longest;
    state.counters["AP trades"] = mm.EgeAPTradesLevel.ToDouble();
    state.counters["running"] = mm.Ege->FastBuyRunning();
}
const Registered fastBuyFrameTrades =
    Case("FastBuyFrame/Trades", FastBuyFrame, false)->Iterations(60)->Unit(benchmark::kMillisecond);
const Registered fastBuyFrameByRatio =
    Case("FastBuyFrame/ByRatio", FastBuyFrame, true)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvak
