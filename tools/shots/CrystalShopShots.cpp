// The crystal shop: its front page, the four tabs while the later three are shut and once they are open, the tiers of
// boosts folded and unfolded, a help panel and the summary.

#include "shots/Shots.h"

namespace orvak {
namespace {

using Setup = std::function<void(TestGame&)>;

// Level 2, the tutorial's crystals spent on five Alpha output levels and a few left.
void Early(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 2;
    mm.Premium = 35;
    mm.Out_Level[Particle::Alpha] = 5;
}

// Most of a day's play: 99 output levels, one short of the other tabs.
void AlmostOpen(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 6;
    mm.Unlocked[Particle::Beta] = mm.Unlocked[Particle::Ceti] = true;
    mm.UnlockedAllTime[Particle::Beta] = mm.UnlockedAllTime[Particle::Ceti] = true;
    mm.Premium = 140;
    mm.Out_Level[Particle::Alpha] = 60;
    mm.Out_Level[Particle::Beta] = 30;
    mm.Out_Level[Particle::Ceti] = 4;
    mm.Out_AP_Level = 3;
    mm.Out_EP_Level = 2;
}

// The hundredth output level bought: the other tabs open, with most of their rows still covered.
void JustOpen(TestGame& game) {
    AlmostOpen(game);
    game.mm.Out_EP_Level = 3;
    game.mm.Premium = 1'320;
}

// Far on: every particle, a mix of levels, some lines at their caps, most boosts owned.
void Late(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 260;
    mm.Username = "Quartermaster";
    mm.SENumber = mm.ChargedPrisms = 12;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    mm.LabP = mm.LabPAT = mm.ArchivePAT = mm.InstPAT = mm.CoTPAT = mm.GCorpPAT = mm.CorvusPAT = true;
    mm.Premium = 2'480;
    mm.AllTimePremiumSpent = 96'315;
    mm.CrystalSubMenusUnlocked = true;
    mm.HasSeenPremOutputHelpPanel = mm.HasSeenPremCostHelpPanel = true;
    mm.Out_AP_Level = 500;
    mm.Out_EP_Level = 240;
    int level = 300;
    for (const Particle particle : EveryParticle) {
        mm.Out_Level[particle] = level;
        mm.Cost_Level[particle] = level / 10;
        level = level > 60 ? level - 40 : 0;
    }
    mm.Cost_AP_Level = 80;
    mm.Cost_EP_Level = 12;
    mm.S_DC_Level = 120;
    mm.S_Sci_Level = mm.S_ArchBot_Level = 100;
    mm.S_Art_Level = 25;
    mm.S_Sol_Level = 31;
    mm.S_GP_Level = 64;
    mm.S_EXT_Level = mm.S_Rsch_Level = mm.S_DCM_Level = 50;
    mm.S_SC_Level = 210;
    mm.S_BU_Level = 9;
    mm.S_Emblem_Level = 40;
    mm.S_InfAmp_Level = 77;
    mm.S_InfMulti_Level = 3;
    mm.S_LP_Level = 18;
    for (bool* boost : {&mm.OTB_EP, &mm.OTB_BU, &mm.OTB_AP, &mm.OTB_DC, &mm.OTB_Lab, &mm.OTB_Ege, &mm.OTB_Arch,
                        &mm.OTB_COT, &mm.OTB_SC, &mm.OTB_GC, &mm.OTB_CF, &mm.OTB_LV})
        *boost = true;
    for (const Particle particle :
         {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta, Particle::Epsilon})
        mm.OTB[particle] = true;
    mm.OTB_Duo[Particle::Alpha] = mm.OTB_Duo[Particle::Beta] = true;
    mm.GpBoosterLevel = 4;
    mm.BaseTasksDone = 311;
    mm.PItem[18] = true;
    mm.CrystalOutx10 = true;
}

auto InShop(Setup setup, std::vector<std::string> taps) {
    return [=](TestGame& game) {
        game.PassStartUp();
        setup(game);
        game.Refresh();
        game.Tap("main/shop");
        for (const std::string& path : taps) game.Tap(path);
    };
}

const std::vector<std::string> Upgrades{"premium/upgrades"};

std::vector<std::string> Then(std::vector<std::string> taps) {
    taps.insert(taps.begin(), "premium/upgrades");
    return taps;
}

const Shots shots{
    {"premium-early", InShop(Early, {})},
    {"premium-late", InShop(Late, {})},
    {"crystals-output-early", InShop(Early, Upgrades)},
    {"crystals-output-almost", InShop(AlmostOpen, Upgrades)},
    {"crystals-output-late", InShop(Late, Upgrades)},
    {"crystals-cost-open", InShop(JustOpen, Then({"crystals/tabs/cost"}))},
    {"crystals-special-open", InShop(JustOpen, Then({"crystals/tabs/special"}))},
    {"crystals-one-timers-open", InShop(JustOpen, Then({"crystals/tabs/one-timers"}))},
    {"crystals-cost-late", InShop(Late, Then({"crystals/tabs/cost"}))},
    {"crystals-special-late", InShop(Late, Then({"crystals/tabs/special"}))},
    {"crystals-one-timers-folded",
     InShop(Late, Then({"crystals/tabs/one-timers", "crystals/one-timers/station/fold"}))},
    {"crystals-one-timers-unfolded", InShop(Late, Then({"crystals/tabs/one-timers", "crystals/one-timers/duos/fold",
                                                        "crystals/one-timers/trios/fold"}))},
    {"crystals-help-special", InShop(Late, Then({"crystals/tabs/special", "crystals/special/help"}))},
    {"crystal-summary", InShop(Late, {"premium/summary"})},
};

}  // namespace
}  // namespace orvak
