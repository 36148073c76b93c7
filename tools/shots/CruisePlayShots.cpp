// The summer cruise under way: the deck with guests aboard, the artificial sun's menu, and the shop with an entry at
// its last level and others the ship hasn't opened yet.

#include "core/MM.h"
#include "particles/BulkBuy.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

FakePlatform WithTheCruise() {
    FakePlatform machine;
    machine.Settings["event"] = "summer";
    return machine;
}

// A cruise some days out: the ship past the sun, the shop and the groups, three groups aboard, the sun levelled and
// the shop's first upgrade at its top.
void UnderWay(TestGame& game, int shipLevel) {
    game.SkipToLevel(3, true);
    SummerEventState& cruise = game.mm;
    for (const auto step : {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, upgradesTutorial})
        cruise.tutorialsCompleted_SummerEvent[step] = true;
    cruise.mainUpgradeLevel_SummerEvent = shipLevel;
    cruise.plinkies_SummerEvent = 48'250;
    cruise.sunOutput_SummerEvent_Current = 1'640;
    cruise.artSun_level = {64, 41, 22, 9};
    cruise.upgradeLevels_SummerEvent = {20, 7, 3, 12, 0, 4};
    cruise.currentGuestGroupSizes = {2, 1, 3, 2};
    cruise.currentGuestLeaveTimes = {8.5f, 6, 3.2f, 0.8f};
    cruise.allTimeGuestAmount_SummerEvent = 1'204;
    game.mm.BB->BBval = 10;
    game.Run(1s);
    game.Tap("main/event");
    game.Run(1.5s);
    game.Tap("offline/collect");  // the welcome back, which the reviews' step opens
}

void Deck(TestGame& game) {
    UnderWay(game, 34);
}

void SunMenu(TestGame& game) {
    UnderWay(game, 34);
    game.Tap("bar/sun/open");
    game.Run(1s);
}

// Early in the shop, so that its first entries are locked.
void Shop(TestGame& game) {
    UnderWay(game, 21);
    game.Tap("bar/shop/open");
    game.Run(0.5s);
}

const Shots shots{
    {"cruise-guests", Deck, WithTheCruise()},
    {"cruise-sun", SunMenu, WithTheCruise()},
    {"cruise-shop", Shop, WithTheCruise()},
};

}  // namespace
}  // namespace orvak
