// What the game puts up by itself while the player is busy elsewhere: level-up boxes, the level-up panel, the welcome.

#include "core/GeneralFunctionManager.h"
#include "core/LevelUpLines.h"
#include "events/EventManager.h"
#include "progression/PlayerManager.h"
#include "shots/Shots.h"
#include "ui/BottomMenuHandler.h"
#include "ui/FirstRunPopUps.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The Alpha row of the automations buys a few levels.
void AlphaBought(TestGame& game) {
    for (int stat = 0; stat < 3; ++stat) game.mm.GFM->LevelFX(StatLevelFX[Particle::Alpha][stat], stat + 1);
}

void ReachLevel(TestGame& game, int level) {
    game.mm.PlayerLevel = level - 1;
    game.mm.CurrentXP = game.mm.PM->XPNeeded();
    game.mm.PM->LevelTracker();
}

void OnMainScreen(TestGame& game) {
    game.SkipToLevel(9);
    game.mm.BMH->OpenActiveParticleUpgrade();
    AlphaBought(game);
}

// Late, a round of the automations buys every stat of five particles: a box a line, under the resources.
void ManyLinesLate(TestGame& game) {
    EveryResourceListed(game);
    game.Tap("main/bar/alpha/open");
    for (int round = 0; round < 3; ++round)
        for (const Particle particle :
             {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta, Particle::Juno})
            for (int stat = 0; stat < StatCount[particle]; ++stat) game.mm.GFM->LevelFX(StatLevelFX[particle][stat], 1);
    game.Run(0.15s);
}

// The automations buy Beta's and Ceti's stats while the December hunt's button and the chests' counters stand down the
// right of the stage.
void BoxesBesideTheHunt(TestGame& game) {
    game.SkipToLevel(20, true);
    game.platform.Settings["event"] = "december";
    game.mm.EventMan->CheckEvents();
    game.Run(6s);
    for (const Particle particle : {Particle::Beta, Particle::Ceti})
        for (int stat = 0; stat < StatCount[particle]; ++stat) game.mm.GFM->LevelFX(StatLevelFX[particle][stat], 1);
    game.Run(0.15s);
}

void UnderPlayerMenu(TestGame& game) {
    game.SkipToLevel(9);
    game.Tap("main/player");
    AlphaBought(game);
}

void UnderParticlePicker(TestGame& game) {
    game.SkipToLevel(9);
    game.Tap("main/particles");
    AlphaBought(game);
}

// A level reached in a menu waits for the menus to close.
void LevelUpAfterAutomations(TestGame& game) {
    game.SkipToLevel(9);
    game.mm.MN->Open(Menu::Automation);
    ReachLevel(game, 10);
    game.Run(1s);
    game.mm.MN->CloseAllUpgradesMenus(true, false);
    game.Frame();
}

// The finger is still on a slider: the panel waits for it.
void LevelUpDuringASlide(TestGame& game) {
    game.SkipToLevel(9);
    game.mm.MN->Open(Menu::Automation);
    game.Touch();
    ReachLevel(game, 10);
}

// Back after three hours, the time away paid, and a sale of it raises the level.
void LevelUpAfterWelcome(TestGame& game) {
    game.SkipToLevel(4);
    game.Frame(3h);
    game.Tap("welcome/continue");
    ReachLevel(game, 5);
}

void LevelUpAfterGains(TestGame& game) {
    LevelUpAfterWelcome(game);
    game.Tap("gains/continue");
    game.Frame();
}

// An old save's notice is up when the player comes back after three hours: the welcome waits for it.
void NoticeThenWelcome(TestGame& game) {
    game.SkipToLevel(5);
    game.mm.popUpMain2Seen = false;
    game.mm.PopUps->CheckIfPopUpsSeen();
    game.Frame(3h);
    game.Run(1s);
}

const Shots shots{
    {"panels-boxes-main", OnMainScreen},
    {"panels-boxes-late", ManyLinesLate},
    {"panels-boxes-beside-the-hunt", BoxesBesideTheHunt},
    {"panels-boxes-player-menu", UnderPlayerMenu},
    {"panels-boxes-particle-picker", UnderParticlePicker},
    {"panels-level-up-after-automations", LevelUpAfterAutomations},
    {"panels-level-up-during-slide", LevelUpDuringASlide},
    {"panels-level-up-after-welcome", LevelUpAfterWelcome},
    {"panels-level-up-after-gains", LevelUpAfterGains},
    {"panels-notice-then-welcome", NoticeThenWelcome},
    {"panels-welcome-after-notice",
     [](TestGame& game) { NoticeThenWelcome(game), game.Tap("notices/options/ok"), game.Frame(); }},
};

}  // namespace
}  // namespace orvak
