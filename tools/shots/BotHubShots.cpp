// The bot hub with both bots at work and, late, with supply and boost lines bought; the daily rewards part way through
// a cycle; a chest's panel at its daily limit; the main screen with the rewards' shadows; and the screen saver with
// the four icons.

#include "core/GeneralFunctionManager.h"
#include "core/LevelUpLines.h"
#include "loop/CameraMode.h"
#include "shops/AdManager.h"
#include "shots/Shots.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

void AtWork(TestGame& game) {
    game.SkipToLevel(5);
    game.Run(90s);
}

void Upgraded(TestGame& game) {
    MM& mm = game.mm;
    game.SkipToLevel(40);
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = mm.UnlockedAllTime[particle] = true;
    mm.Tokens = 1'234.5;
    mm.SBot_TokenLvl = 12;
    mm.SBot_CrystalLvl = 7;
    mm.SBot_CashLvl = 60;
    mm.SBot_Lvl[Particle::Alpha] = mm.SBot_Lvl[Particle::Beta] = mm.SBot_Lvl[Particle::Ceti] = 25;
    mm.BBBot_DurationLvl = 10;
    mm.BBBot_CashLvl = 200;
    mm.BBBot_Lvl[Particle::Alpha] = mm.BBBot_Lvl[Particle::Delta] = 40;
    mm.TokenSubMenusUnlocked = true;
    game.Refresh();
    game.Run(30s);
}

// The rewards' boxes beside the level-up boxes of a few purchases, on a stage made short by the particle's sheet.
void RewardsBesideLevelUps(TestGame& game) {
    AtWork(game);
    game.mm.BMH->OpenActiveParticleUpgrade();
    for (int stat = 0; stat < 3; ++stat) game.mm.GFM->LevelFX(StatLevelFX[Particle::Alpha][stat], stat + 1);
    game.Run(0.15s);
}

void Hub(TestGame& game) {
    game.Tap("main/tokens");
}

void Daily(TestGame& game) {
    MM& mm = game.mm;
    game.SkipToLevel(8);
    mm.DailyGiftCycleCount = 6;
    for (const int day : {1, 2, 3, 5}) mm.DailyGiftClaimed[day] = true;
    mm.DaysClaimed = 23;
    game.Refresh();
    game.Tap("main/daily");
    game.Run(0.5s);
}

void ChestAtLimit(TestGame& game) {
    game.SkipToLevel(5);
    game.mm.BasicChestsToday = 100;
    game.Run(2s);
    game.Tap("main/rewards/basic-chest/shadow");
}

void RareChestReady(TestGame& game) {
    MM& mm = game.mm;
    game.SkipToLevel(5, true);
    mm.RareChestActive = true;
    mm.AdMan->CheckChestPanelTexts();
    mm.AdMan->CheckRareChestDailyLimit();
    mm.AdMan->OpenChestPanel_Rare();
}

void ScreenSaver(TestGame& game) {
    MM& mm = game.mm;
    game.SkipToLevel(5, true);
    mm.SSM_SupplyBot_On = mm.SSM_BBBot_On = mm.SSM_Chests_On = true;
    mm.SupplyBotCooldownActive = mm.BBBot_Active = false;
    mm.BasicChestActive = mm.RareChestActive = true;
    mm.hasUsedCameraMode = true;
    mm.AdMan->CheckScreenSaverIcons();
    mm.Cam->StartScreenSaver();
}

const Shots shots{
    {"bot-hub", [](TestGame& game) { AtWork(game), Hub(game); }},
    {"bot-hub-upgraded", [](TestGame& game) { Upgraded(game), Hub(game); }},
    {"daily-rewards", Daily},
    {"chest-at-limit", ChestAtLimit},
    {"chest-waiting", [](TestGame& game) { AtWork(game), game.Tap("main/rewards/rare-chest/shadow"); }},
    {"chest-ready", RareChestReady},
    {"main-rewards", AtWork},
    {"main-rewards-level-ups", RewardsBesideLevelUps},
    {"screen-saver-rewards", ScreenSaver},
};

}  // namespace
}  // namespace orvak
