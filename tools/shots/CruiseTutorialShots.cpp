// The cruise's tutorials: a message of each, with what it points at lifted over the panel and ringed.

#include "core/MM.h"
#include "events/SceneManager_Events.h"
#include "events/summer/SummerScene.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// Returned by value and called once for each entry in the list below, so each shot starts from a
// machine of its own.
FakePlatform WithTheCruise() {
    FakePlatform machine;
    machine.Settings["event"] = "summer";
    return machine;
}

// Aboard, with these steps done and the ship at this level.
Tutorial_SummerEvent& Aboard(TestGame& game, std::initializer_list<TutorialName_SummerEvent> done, int shipLevel) {
    game.SkipToLevel(3, true);
    // Set before boarding, so that the cruise opens on this progress; a step left out of `done` is
    // not marked here.
    for (const auto step : done) game.mm.tutorialsCompleted_SummerEvent[step] = true;
    game.mm.mainUpgradeLevel_SummerEvent = shipLevel;
    game.mm.plinkies_SummerEvent = 2'480;
    game.Run(1s);
    game.Tap("main/event");
    // Waits out the cover: the line below dereferences the cruise aboard without a check, so the
    // switch must be over by then.
    game.Run(1.5s);
    return *CruiseOf(game.mm.EventSwitch->Aboard())->Tutorial;
}

// Past this many messages, and the next typed out whole.
void Past(TestGame& game, int messages) {
    for (int message = 0; message < messages; ++message) {
        // A message whose tap-to-continue hint isn't up yet takes two taps, one here and one
        // below; with the hint showing, the one below is enough. Past(game, 2) thus makes two to
        // four taps.
        if (!game.Shows("tutorial/chat-box/tap-to-continue")) game.Tap("tutorial/continue");
        game.Tap("tutorial/continue");
    }
    // No tap follows the last message passed, only time for the next one to type itself out.
    game.Run(3s);
}

void Intro(TestGame& game) {
    Aboard(game, {}, 0);
    Past(game, 2);
}

void Guests(TestGame& game) {
    Aboard(game, {introTutorial}, 1);
    game.Run(2.1s);
    Past(game, 1);
}

void Reviews(TestGame& game) {
    // Asks for the reviews' message directly, where Sun and Shop reach theirs by buying a ship
    // level.
    Aboard(game, {introTutorial, guestsTutorial}, 3).CheckTutorial(reviewsTutorial, false, introTutorial);
    Past(game, 2);
}

void Sun(TestGame& game) {
    Aboard(game, {introTutorial, guestsTutorial, reviewsTutorial}, 9);
    // Raised from the 2,480 that Aboard leaves, to pay for the ship upgrade tapped next.
    game.mm.plinkies_SummerEvent = 1e6;
    game.Tap("deck/ship/ship-box/buy");
    Past(game, 1);
    game.Tap("bar/sun/open");
    game.Run(3s);
}

void Shop(TestGame& game) {
    Aboard(game, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial}, 19);
    game.mm.plinkies_SummerEvent = 1e6;
    game.Tap("deck/ship/ship-box/buy");
    Past(game, 1);
}

void Reply(TestGame& game) {
    Aboard(game, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial}, 12)
        .CheckTutorial(replyTutorial, true, reviewsTutorial);
    Past(game, 2);
}

const Shots shots{
    {"cruise-tutorial-intro", Intro, WithTheCruise()},     {"cruise-tutorial-guests", Guests, WithTheCruise()},
    {"cruise-tutorial-reviews", Reviews, WithTheCruise()}, {"cruise-tutorial-sun", Sun, WithTheCruise()},
    {"cruise-tutorial-shop", Shop, WithTheCruise()},       {"cruise-tutorial-reply", Reply, WithTheCruise()},
};

}  // namespace
}  // namespace orvak
