// The December hunt's reward lanes: at their start, twelve days on with rewards claimed and waiting, the lane totals
// and the pop-up of a claimed reward.

#include "events/EventManager.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using Setup = std::function<void(TestGame&)>;

void HuntOn(TestGame& game) {
    game.PassStartUp();
    game.HoldTheBots();
    game.SkipToLevel(16, true);
    game.platform.Settings["event"] = "december";
    game.mm.EventMan->CheckEvents();
    game.Run(5s);
}

// Twelve full days found: the free rewards to 8 and the premium ones to 30 taken, the rest up to day 12 waiting.
void TwelveDays(TestGame& game) {
    MM& mm = game.mm;
    mm.atnasRewardLaneProgress = 12 * 24 + 1 + 7;
    mm.atnasLaneRewardClaimed.assign(50, false);
    std::fill_n(mm.atnasLaneRewardClaimed.begin(), 8, true);
    std::fill_n(mm.atnasLaneRewardClaimed.begin() + 24, 6, true);
    mm.S_TK_Level = 10;
}

auto InTheHunt(Setup setup, std::vector<std::string> taps) {
    return [=](TestGame& game) {
        HuntOn(game);
        setup(game);
        game.Tap("main/starmas");
        for (const std::string& path : taps) game.Tap(path);
        game.Run(0.2s);
    };
}

const Setup Start = [](TestGame&) {};

const Shots shots{
    {"starmas-lanes-start", InTheHunt(Start, {"starmas/lanes"})},
    {"starmas-lanes-scrolled", InTheHunt(TwelveDays, {"starmas/lanes"})},
    {"starmas-main-lane", InTheHunt(TwelveDays, {})},
    {"starmas-totals", InTheHunt(TwelveDays, {"starmas/totals"})},
    {"starmas-reward", InTheHunt(TwelveDays, {"starmas/lanes", "starmas-lanes/content/day9/reward9/claim"})},
};

}  // namespace
}  // namespace orvak
