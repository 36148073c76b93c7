#include "shots/Shots.h"

namespace orvak {
namespace {

void OpenSettings(TestGame& game) {
    game.SkipToLevel(12);
    game.Tap("main/settings");
}

const Shots shots{
    {"start-news", [](TestGame& game) { game.Run(2s); }},
    {"start-warning", [](TestGame& game) { game.Run(2s), game.Tap("news/continue"); }},
    {"start-settings", OpenSettings},
    {"start-change-log", [](TestGame& game) { OpenSettings(game), game.Tap("settings/news"); }},
};

}  // namespace
}  // namespace orvak
