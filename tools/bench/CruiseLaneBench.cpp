#include "Case.h"
#include "TimeTap.h"
#include "core/MM.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Aboard a cruise half way along its reward lane, some of its halves claimed.
TestGame& HalfWayAlongTheLane(TestGame& game) {
    game.platform.Settings["event"] = "summer";
    SummerEventState& cruise = game.mm;
    for (int step = 0; step < TutorialStepCount; ++step)
        cruise.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent(step)] = true;
    cruise.mainUpgradeLevel_SummerEvent = 40;
    cruise.stars_SummerEvent_AllTime = 1'400;
    cruise.rewardsClaimedFree_SummerEvent = {true, true, true, true, true, true, true, true};
    cruise.rewardsClaimedPaid_SummerEvent = {true, true, true, true, true};
    game.mm.EventMan->CheckEvents();
    game.mm.EventSwitch->ShowEventButton();
    game.Tap("main/event");
    game.Run(1.5s);
    // The welcome aboard, which the cruise shows once its time away is open, lies over the deck until collected.
    if (game.Shows("offline")) game.Tap("offline/collect");
    return game;
}

// The tap on the bar that opens the reward lane, every row refreshed, up to the frame that shows it. Its first round
// makes the rows.
void OpenTheRewardLane(benchmark::State& state) {
    TestGame game = TestGame::AfterTutorial();
    TimeTap(state, HalfWayAlongTheLane(game), "bar/lane/open", "lane-menu/close");
}
const Registered openTheRewardLane = Case("OpenTheRewardLane", OpenTheRewardLane)->Apply(InWindow);

}  // namespace
}  // namespace orvak
