// The summer cruise's reward lane: as it first opens, with no stars yet, and some way along, with halves claimed,
// halves waiting to be claimed and the rows beyond the stars shaded.

#include "core/MM.h"
#include "shots/CruiseBoarding.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// Aboard a cruise whose lane has opened with the reviews' tutorial, `stars` gained in all and the halves claimed that
// the two lists say.
void LaneAt(TestGame& game, double stars, std::vector<bool> claimedFree = {}, std::vector<bool> claimedPaid = {}) {
    game.SkipToLevel(3, true);
    SummerEventState& cruise = game.mm;
    cruise.rewardsClaimedFree_SummerEvent = std::move(claimedFree);
    cruise.rewardsClaimedPaid_SummerEvent = std::move(claimedPaid);
    for (const auto step : {introTutorial, guestsTutorial, reviewsTutorial})
        cruise.tutorialsCompleted_SummerEvent[step] = true;
    cruise.mainUpgradeLevel_SummerEvent = 8;
    cruise.stars_SummerEvent = cruise.stars_SummerEvent_AllTime = stars;
    game.Run(1s);
    BoardTheCruise(game);
    game.Tap("bar/lane/open");
    game.Run(0.5s);
}

void LaneAtTheStart(TestGame& game) {
    LaneAt(game, 0);
}

// Four rows reached, with the first two claimed whole and the third's free half; the fifth row is on its way.
void LaneUnderWay(TestGame& game) {
    LaneAt(game, 24650, {true, true, true}, {true, true});
}

// Started afresh with the first two rows claimed before: no stars yet, and the two still read as claimed.
void LaneAfresh(TestGame& game) {
    LaneAt(game, 0, {true, true}, {true});
}

const Shots shots{
    {"cruise-lane-start", LaneAtTheStart, WithTheCruise()},
    {"cruise-lane-afresh", LaneAfresh, WithTheCruise()},
    {"cruise-lane-claims", LaneUnderWay, WithTheCruise()},
};

}  // namespace
}  // namespace orvak
