#include "Case.h"
#include "TimeTap.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// The Gamma Corporation far on: every line bought, the booster maxed, the modules levelled and a high rank, so that
// every text, panel row and summary cell is written.
void Late(TestGame& game) {
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) {
        mm.Unlocked[particle] = true;
        mm.Amt[particle] = BD(1, 1'000);
    }
    mm.GCorpP = mm.GCorpPAT = mm.hasOpenedGCorp = mm.OTB_GC = true;
    mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = 90;
    mm.GpBoosterLevel = 10;
    mm.GammaRank = 40;
    mm.GPnts = BD(1, 40);
    for (int module = 0; module <= 20; ++module) mm.ModL[module] = 5;
    for (int card = 1; card <= 47; ++card) mm.CL[card] = 3;
    game.Refresh();
    game.Tap("main/bar/upgrades/open");
}

// From the tap to the frame that shows it: the G-Corp's menu, the shop and the modules, and the four panels.
void OpenGCorp(benchmark::State& state, std::vector<std::string> before, std::string tap, std::string close) {
    TestGame game = TestGame::AtLevel(400, true);
    Late(game);
    if (tap != "main/upgrades/gamma-corporation") game.Tap("main/upgrades/gamma-corporation");
    for (const std::string& step : before) game.Tap(step);
    TimeTap(state, game, tap, close);
}
const Registered openGCorpMenu =
    Case("OpenGCorp/Menu", OpenGCorp, {}, "main/upgrades/gamma-corporation", "gcorp/close")->Apply(InWindow);
const Registered openGCorpShop = Case("OpenGCorp/Shop", OpenGCorp, {}, "gcorp/shop", "gp-shop/close")->Apply(InWindow);
const Registered openGCorpModules =
    Case("OpenGCorp/Modules", OpenGCorp, {"gcorp/shop"}, "gp-shop/modules", "modules/close")->Apply(InWindow);
const Registered openGCorpConversionBonuses =
    Case("OpenGCorp/ConversionBonuses", OpenGCorp, {}, "gcorp/base-details/bonuses", "gcorp-conversion-bonuses/cancel")
        ->Apply(InWindow);
const Registered openGCorpMultiplierBonuses =
    Case("OpenGCorp/MultiplierBonuses", OpenGCorp, {}, "gcorp/multiplier-details/bonuses",
         "gcorp-multiplier-bonuses/cancel")
        ->Apply(InWindow);
const Registered openGCorpIntervalBonuses =
    Case("OpenGCorp/IntervalBonuses", OpenGCorp, {}, "gcorp/interval-details/bonuses", "gcorp-interval-bonuses/cancel")
        ->Apply(InWindow);
const Registered openGCorpSummary =
    Case("OpenGCorp/Summary", OpenGCorp, {}, "gcorp/summary", "gcorp-summary/cancel")->Apply(InWindow);

}  // namespace
}  // namespace orvak
