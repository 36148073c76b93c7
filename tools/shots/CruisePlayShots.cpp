// The summer cruise under way: the deck with guests aboard, the artificial sun's menu, the shop with an entry at its
// last level and others the ship hasn't opened yet, and a message of each tutorial.

#include "core/MM.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "particles/BulkBuy.h"
#include "shots/CruiseBoarding.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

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
    BoardTheCruise(game);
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

// A message of each of the cruise's tutorials, with what it points at lifted over the panel and ringed: aboard, with
// these steps done and the ship at this level.
Tutorial_SummerEvent& AboardFor(TestGame& game, std::initializer_list<TutorialName_SummerEvent> done, int shipLevel) {
    game.SkipToLevel(3, true);
    for (const auto step : done) game.mm.tutorialsCompleted_SummerEvent[step] = true;
    game.mm.mainUpgradeLevel_SummerEvent = shipLevel;
    game.mm.plinkies_SummerEvent = 2'480;
    game.Run(1s);
    BoardTheCruise(game);
    return *CruiseOf(game.mm.EventSwitch->Aboard())->Tutorial;
}

// Past this many messages, and the next typed out whole.
void Past(TestGame& game, int messages) {
    for (int message = 0; message < messages; ++message) {
        if (!game.Shows("tutorial/chat-box/tap-to-continue")) game.Tap("tutorial/continue");
        game.Tap("tutorial/continue");
    }
    game.Run(3s);
}

void TutorialIntro(TestGame& game) {
    AboardFor(game, {}, 0);
    Past(game, 2);
}

void TutorialGuests(TestGame& game) {
    AboardFor(game, {introTutorial}, 1);
    // Until the first group comes aboard.
    game.Run(Seconds(game.mm.EventMan->Tuning().Cruise.baseSecGuestArrives) + 0.1s);
    Past(game, 1);
}

void TutorialReviews(TestGame& game) {
    AboardFor(game, {introTutorial, guestsTutorial}, 3).CheckTutorial(reviewsTutorial, false, introTutorial);
    Past(game, 2);
}

void TutorialSun(TestGame& game) {
    AboardFor(game, {introTutorial, guestsTutorial, reviewsTutorial}, 9);
    game.mm.plinkies_SummerEvent = 1e6;
    game.Tap("deck/ship/ship-box/buy");
    Past(game, 1);
    game.Tap("bar/sun/open");
    game.Run(3s);
}

void TutorialShop(TestGame& game) {
    AboardFor(game, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial}, 19);
    game.mm.plinkies_SummerEvent = 1e6;
    game.Tap("deck/ship/ship-box/buy");
    Past(game, 1);
}

void TutorialReply(TestGame& game) {
    AboardFor(game, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial}, 12)
        .CheckTutorial(replyTutorial, true, reviewsTutorial);
    Past(game, 2);
}

// The same before the sun: the Missions tab it lights still waits for the ship's level that brings the sun.
void TutorialReplyBeforeTheSun(TestGame& game) {
    AboardFor(game, {introTutorial, guestsTutorial, reviewsTutorial}, 4)
        .CheckTutorial(replyTutorial, true, reviewsTutorial);
    Past(game, 2);
}

const Shots shots{
    {"cruise-guests", Deck, WithTheCruise()},
    {"cruise-sun", SunMenu, WithTheCruise()},
    {"cruise-shop", Shop, WithTheCruise()},
    {"cruise-tutorial-intro", TutorialIntro, WithTheCruise()},
    {"cruise-tutorial-guests", TutorialGuests, WithTheCruise()},
    {"cruise-tutorial-reviews", TutorialReviews, WithTheCruise()},
    {"cruise-tutorial-sun", TutorialSun, WithTheCruise()},
    {"cruise-tutorial-shop", TutorialShop, WithTheCruise()},
    {"cruise-tutorial-reply", TutorialReply, WithTheCruise()},
    {"cruise-tutorial-reply-before-the-sun", TutorialReplyBeforeTheSun, WithTheCruise()},
};

}  // namespace
}  // namespace orvak
