// The token shop: its output tab while the other tabs are shut, the supply and boost bot tabs as they open and far
// on, the growth tab's lock, a help panel and the summary.

#include "shots/Shots.h"

namespace orvak {
namespace {

using Setup = std::function<void(TestGame&)>;

// A few days in: some output levels on Cash and Alpha, and tokens for a few more.
void Early(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 8;
    mm.UnlockedAllTime[Particle::Beta] = mm.Unlocked[Particle::Beta] = true;
    mm.Tokens = 38.6;
    mm.TokenCash_OutLvl = 40;
    mm.Token_OutLvl[Particle::Alpha] = 25;
    mm.Token_OutLvl[Particle::Beta] = 6;
}

// 499 output levels, one short of the other tabs.
void AlmostOpen(TestGame& game) {
    Early(game);
    MM& mm = game.mm;
    mm.UnlockedAllTime[Particle::Ceti] = mm.Unlocked[Particle::Ceti] = true;
    mm.Tokens = 412.35;
    mm.TokenCash_OutLvl = 200;
    mm.Token_OutLvl[Particle::Alpha] = 180;
    mm.Token_OutLvl[Particle::Beta] = 90;
    mm.Token_OutLvl[Particle::Ceti] = 29;
}

// The 500th output level bought: the bot tabs open, most rows at level 0.
void JustOpen(TestGame& game) {
    AlmostOpen(game);
    game.mm.Token_OutLvl[Particle::Ceti] = 30;
    game.mm.Tokens = 1'250;
}

// Far on: every particle, both perks, a line into its second tier, bot lines at their tops.
void Late(TestGame& game) {
    MM& mm = game.mm;
    mm.PlayerLevel = 5'200;
    mm.Username = "Quartermaster";
    mm.SENumber = 14;
    mm.ChargedPrisms = 12;  // and the two perks below
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    mm.Perk_G[4] = mm.Perk_Bu[5] = true;
    mm.Tokens = 18'406.5;
    mm.AllTimeTokensUsed = 402'118;
    mm.TokenSubMenusUnlocked = true;
    mm.HasSeenTokenOutputHelpPanel = mm.HasSeenTokenSuppliesHelpPanel = true;
    mm.TokenCash_OutLvl = 1'000;
    mm.TokenCash_Out2Lvl = 500;
    int level = 1'000;
    for (const Particle particle : EveryParticle) {
        mm.Token_OutLvl[particle] = level;
        level = level > 300 ? level - 150 : 120;
    }
    mm.Token_Out2Lvl[Particle::Alpha] = 212;
    mm.SBot_CrystalLvl = 31;
    mm.SBot_TokenLvl = 40;
    mm.SBot_CashLvl = 650;
    for (const Particle particle : EveryParticle) mm.SBot_Lvl[particle] = mm.BBBot_Lvl[particle] = 90;
    mm.SBot_Lvl[Particle::Alpha] = 190;
    mm.BBBot_DurationLvl = 63;
    mm.BBBot_TokenLvl = 22;
    mm.BBBot_CashLvl = 400;
    mm.BBBot_Lvl[Particle::Alpha] = 255;
    mm.DaysClaimed = 214;
    mm.BaseTasksDone = 1'318;
    mm.TotalMemoryCardTasks = 301;
    mm.TotalQuizTasks = 280;
    mm.AchievementTrophies = 96;
    mm.TimeSkip05 = 3;
    mm.Total05TimeSkipsGained = 41;
    mm.BasicChestClickedAmt = 3'902;
    mm.RareChestClickedAmt = 1'140;
    mm.PItem[9] = true;
    mm.TokenOutx10 = true;
}

auto InShop(Setup setup, std::vector<std::string> taps) {
    return [=](TestGame& game) {
        game.PassStartUp();
        game.HoldTheBots();
        setup(game);
        game.Refresh();
        game.Tap("main/tokens");
        game.Tap("bot-hub/token-shop");
        for (const std::string& path : taps) game.Tap(path);
    };
}

const Shots shots{
    {"tokens-output-early", InShop(Early, {})},
    {"tokens-output-almost", InShop(AlmostOpen, {})},
    {"tokens-output-late", InShop(Late, {})},
    {"tokens-supplies-open", InShop(JustOpen, {"tokens/tabs/supplies"})},
    {"tokens-boost-bot-open", InShop(JustOpen, {"tokens/tabs/boost-bot"})},
    {"tokens-supplies-late", InShop(Late, {"tokens/tabs/supplies"})},
    {"tokens-boost-bot-late", InShop(Late, {"tokens/tabs/boost-bot"})},
    {"tokens-growth-open", InShop(Late, {"tokens/tabs/growth"})},
    {"tokens-help-supplies", InShop(JustOpen, {"tokens/tabs/supplies", "tokens/supplies/help"})},
    {"token-summary", InShop(Late, {"tokens/summary"})},
};

}  // namespace
}  // namespace orvak
