#include "loop/StartGameSetter.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

void OpenSettings(TestGame& game) {
    game.SkipToLevel(12);
    game.Tap("main/settings");
}

// Held on screen longer than the timer reset shows it, for the picture.
void GeneralMessage(TestGame& game) {
    game.SkipToLevel(12);
    game.mm.SGS->ShowGeneralMessage("Timers Reset!", 2s);
}

const Shots shots{
    {"start-news", [](TestGame& game) { game.Run(2s); }},
    {"start-warning", [](TestGame& game) { game.Run(2s), game.Tap("news/continue"); }},
    {"start-settings", OpenSettings},
    {"start-general-message", GeneralMessage},
    {"start-change-log", [](TestGame& game) { OpenSettings(game), game.Tap("settings/news"); }},
};

}  // namespace
}  // namespace orvak
