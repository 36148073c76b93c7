#include "Case.h"
#include "TimeTap.h"
#include "core/MM.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// Aboard a cruise whose sun and shop are open, the sun levelled and the shop part bought. Every tutorial is read: a
// review that comes while a case runs would otherwise start its tutorial, whose panel covers the menus.
TestGame& Aboard(TestGame& game) {
    game.platform.Settings["event"] = "summer";
    SummerEventState& cruise = game.mm;
    for (int step = 0; step < TutorialStepCount; ++step)
        cruise.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent(step)] = true;
    cruise.mainUpgradeLevel_SummerEvent = 40;
    cruise.sunOutput_SummerEvent_Current = 5000;
    cruise.artSun_level = {120, 60, 30, 12};
    cruise.upgradeLevels_SummerEvent = {20, 7, 3, 12, 0, 4};
    game.mm.EventMan->CheckEvents();
    game.mm.EventSwitch->ShowEventButton();
    game.Tap("main/event");
    game.Run(1.5s);
    // The welcome aboard, which the cruise shows once its time away is open, lies over the deck until collected.
    if (game.Shows("offline")) game.Tap("offline/collect");
    return game;
}

// The tap on the bar that opens the artificial sun's menu, its effect and its four upgrades, up to the frame that
// shows it.
void OpenTheSunMenu(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    TimeTap(state, Aboard(game), "bar/sun/open", "sun-menu/close");
}
const Registered openTheSunMenu = Case("OpenTheSunMenu", OpenTheSunMenu)->Apply(InWindow);

// The same for the shop, which refreshes every entry as it opens.
void OpenTheCruiseShop(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    TimeTap(state, Aboard(game), "bar/shop/open", "shop-menu/close");
}
const Registered openTheCruiseShop = Case("OpenTheCruiseShop", OpenTheCruiseShop)->Apply(InWindow);

// The large reviews panel, which makes a row for each of the 25 reviews kept as it opens.
void OpenTheReviews(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    SummerEventState& cruise = game.mm;
    for (int k = 0; k < KeptReviews; ++k) {
        cruise.reviews_SummerEvent.push_back(
            {.nameIndex = k, .commentIndex = k, .date = "POSTED: 5. July - 2026 at 14:03.", .starAmount = 4});
    }
    TimeTap(state, Aboard(game), "bar/reviews/open", "reviews-menu/close");
}
const Registered openTheReviews = Case("OpenTheReviews", OpenTheReviews)->Apply(InWindow);

// The reviews' tutorial going on to its message that lifts the lane's button over the panel, with its glow, and
// opens the lane. Between rounds the lane's button ends the tutorial, which starts again and is read up to there.
void GoOnToTheLanesMessage(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    Tutorial_SummerEvent& tutorial = *CruiseOf(Aboard(game).mm.EventSwitch->Aboard())->Tutorial;
    const auto readUpToTheLane = [&] {
        game.Tap("lane-menu/close");
        game.mm.tutorialsCompleted_SummerEvent[reviewsTutorial] = false;
        tutorial.CheckTutorial(reviewsTutorial, false, introTutorial);
        for (int tap = 0; tap < 3; ++tap) game.Tap("tutorial/continue");
    };
    game.mm.tutorialsCompleted_SummerEvent[reviewsTutorial] = false;
    tutorial.CheckTutorial(reviewsTutorial, false, introTutorial);
    for (int tap = 0; tap < 3; ++tap) game.Tap("tutorial/continue");
    TimeTap(state, game, "tutorial/continue", "bar/lane/open", readUpToTheLane);
}
const Registered goOnToTheLanesMessage = Case("GoOnToTheLanesMessage", GoOnToTheLanesMessage)->Apply(InWindow);

}  // namespace
}  // namespace orvak
