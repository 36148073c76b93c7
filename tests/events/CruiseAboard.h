#pragma once

#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/WorkedCruise.h"
#include "events/summer/Cruise.h"
#include "events/summer/SummerScene.h"
#include "harness/TestGame.h"

// A passenger of the summer cruise: the cruise turned on, as `--event summer` does, with the balance its tests are
// worked out for, and boarded by taps.

namespace orvak {

inline void TurnOnTheCruise(TestGame& game) {
    game.platform.Settings["event"] = "summer";
    game.mm.EventMan->RetuneCruise(WorkedCruise());
    game.mm.EventMan->CheckEvents();
    game.mm.EventSwitch->ShowEventButton();
}

// The tutorial's steps done, as they open the cruise's menus.
inline void FinishTutorials(SummerEventState& state, std::initializer_list<TutorialName_SummerEvent> steps) {
    for (const auto step : steps) state.tutorialsCompleted_SummerEvent[step] = true;
}

// How a player boards: for the first time, met by the intro, or as one who has been aboard before and has seen the
// intro and the guests' tutorial, whose panels would lie over the deck.
enum class Boarding { Again, FirstTime };

inline bool Aboard(TestGame& game) {
    const EventScene* event = game.mm.EventSwitch->Aboard();
    return event && &game.scene.Shown() == &event->Stage;
}

// Boards, waits out the cover and collects the welcome back, which shows once the time away is open; the visit, once
// the scene stands.
inline Cruise& Board(TestGame& game, Boarding boarding = Boarding::Again) {
    if (boarding == Boarding::Again) {
        for (const auto step : {TutorialName_SummerEvent::introTutorial, TutorialName_SummerEvent::guestsTutorial})
            game.mm.tutorialsCompleted_SummerEvent[step] = true;
    }
    TurnOnTheCruise(game);
    game.Tap("main/event");
    game.Run(1.5s);
    if (!Aboard(game)) throw std::runtime_error("The cruise didn't show");
    if (game.Shows("offline")) game.Tap("offline/collect");
    return *CruiseOf(game.mm.EventSwitch->Aboard());
}

// Leaves by the way home, and waits out the cover.
inline void GoAshore(TestGame& game) {
    game.Tap("back");
    game.Run(1.5s);
}

}  // namespace orvak
