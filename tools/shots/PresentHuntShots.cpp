// The December present hunt: its button on the main screen below and at its level, its door in the player menu
// announced, below its level and open, the Starmas menu, a host with its presents and the two pop-ups of a present
// opened. The hunt is turned on by name, as `--event december` does; the announcement is shown on the calendar.

#include "events/december/AtnasLogisticConsultancy.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using namespace std::chrono;

FakePlatform WithTheHunt() {
    FakePlatform machine;
    machine.Settings["event"] = "december";
    return machine;
}

FakePlatform BeforeTheHunt() {
    FakePlatform machine;
    machine.Clock = DateTime(sys_days(2026y / November / 28)) + 12h;
    return machine;
}

auto AtLevel(int level) {
    return [level](TestGame& game) {
        game.SkipToLevel(level, true);
        game.Run(6s);
    };
}

auto PlayerMenuAt(int level) {
    return [level](TestGame& game) {
        AtLevel(level)(game);
        game.Tap("main/player");
        game.Run(1s);
    };
}

void Menu(TestGame& game) {
    AtLevel(16)(game);
    game.Tap("main/starmas");
    game.Run(1s);
}

// Today the settings hide one present of each kind.
void Host(TestGame& game) {
    AtLevel(16)(game);
    game.mm.todaysCrystalPresents = game.mm.todaysTokenPresents = game.mm.todaysTimeskipPresents = {3};
    game.mm.ALC->Initialize();
    game.Tap("main/settings");
    game.Run(1s);
}

void Gift(TestGame& game) {
    Host(game);
    game.Tap("settings/guests/present-crystal-4");
    game.Run(1s);
}

void TimeskipGift(TestGame& game) {
    Host(game);
    game.Tap("settings/guests/present-timeskip-4");
    game.Run(1s);
}

const Shots shots{
    {"starmas-1-button-locked", AtLevel(15), WithTheHunt()},
    {"starmas-2-button", AtLevel(16), WithTheHunt()},
    {"starmas-3-player-announced", PlayerMenuAt(20), BeforeTheHunt()},
    {"starmas-4-player-below-6", PlayerMenuAt(5), WithTheHunt()},
    {"starmas-5-player-open", PlayerMenuAt(16), WithTheHunt()},
    {"starmas-6-menu", Menu, WithTheHunt()},
    {"starmas-7-host", Host, WithTheHunt()},
    {"starmas-8-gift", Gift, WithTheHunt()},
    {"starmas-9-timeskip-gift", TimeskipGift, WithTheHunt()},
};

}  // namespace
}  // namespace orvak
