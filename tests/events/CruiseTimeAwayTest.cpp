#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/MM.h"
#include "events/CruiseAboard.h"
#include "events/EventManager.h"
#include "events/summer/TimeAway_SummerEvent.h"
#include "save/SaveFiles.h"
#include "support/BDMatchers.h"

// The time away, paid as the player comes aboard: the station's time less the time aboard, summed a slice a frame,
// shown on the welcome back, counted by the offline mission, then saved.

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;
using enum MissionType_SummerEvent;

// Aboard with the tutorial done, which opens the time away and the missions.
Cruise& BoardAfterTheTutorial(TestGame& game) {
    FinishTutorials(game.mm, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, replyTutorial});
    return Board(game);
}

struct CruiseTimeAway : testing::Test {
    CruiseTimeAway() {
        game.Run(20s);  // past the save's cooldown
    }

    // Counted since the last reckoning: `inMainScene` in the station's frames, `aboard` of them on the cruise.
    void Away(double inMainScene, double aboard) {
        game.mm.timeInMainScene = inMainScene;
        game.mm.timeInEvent = aboard;
    }
    double OfflineProgress() { return state.missionVariables_SummerEvent[getOfflineIncome].ToDouble(); }

    TestGame game = TestGame::AtLevel(1, true);
    Cruise& cruise = BoardAfterTheTutorial(game);
    SummerEventState& state = cruise.state;
};

// With the cruise's own balance: a group every 2 s, aboard for 10, five berths. In 7,200 s, 3,600 arrive by the
// interval and 3,600 by the berths, and 1,260 of them come; 3,595 would have left, and 2,876 of them do. Each pays
// the least, 1 plinkie, and writes a review of one star, of which 0.6 is paid away.
TEST_F(CruiseTimeAway, PaysTheStationsTimeLessTheTimeAboardASliceAFrameThenShowsAndSaves) {
    Away(9000, 1800);
    game.platform.NextRandoms.assign(1260 + 2876, 0);
    const BD plinkies = state.plinkies_SummerEvent;
    const double stars = state.stars_SummerEvent, allTimeStars = state.stars_SummerEvent_AllTime;
    const double progress = OfflineProgress();
    state.missionVariables_SummerEvent[starsGained] = 0;
    state.upgradeLevels_SummerEvent.at(ShopBonus::ReviewStars) = 4;  // a review's stars, but none of these
    const SummerEventState before = state;
    game.platform.Files.erase(std::string(MainFile));

    // 1,260 arrivals are five slices of 251 and five more, and the sixth goes on with 251 of the 2,876 departures;
    // the 2,625 left take eleven more.
    TimeAway_SummerEvent& away = *cruise.TimeAway;
    away.OfflineCalc();
    int frames = 0;
    for (; away.Running() && frames < 100; ++frames) {
        EXPECT_FALSE(game.Shows("offline")) << "shown once the sums are done, frame " << frames;
        game.Frame();
    }
    EXPECT_EQ(frames, 16);
    EXPECT_TRUE(game.platform.NextRandoms.empty());

    EXPECT_TRUE(game.Shows("offline"));
    EXPECT_EQ(game.Text("offline/away"), "2h : 0m");
    EXPECT_EQ(state.plinkies_SummerEvent - plinkies, BD(1260));
    EXPECT_DOUBLE_EQ(state.stars_SummerEvent - stars, 2876 * 0.6);
    EXPECT_DOUBLE_EQ(state.stars_SummerEvent_AllTime - allTimeStars, 2876 * 0.6);
    EXPECT_DOUBLE_EQ(OfflineProgress() - progress, 7200);
    EXPECT_LT(game.mm.timeInMainScene, 0.1) << "counted afresh";
    EXPECT_LT(game.mm.timeInEvent, 0.1);
    EXPECT_TRUE(game.platform.Files.contains(MainFile)) << "saved at once";

    // Nobody boarded or left, and nobody wrote a review: the stars are no mission's.
    EXPECT_EQ(state.currentGuestGroupSizes, before.currentGuestGroupSizes);
    EXPECT_EQ(state.allTimeGuestAmount_SummerEvent, before.allTimeGuestAmount_SummerEvent);
    EXPECT_EQ(state.last50ReviewsStarAmount, before.last50ReviewsStarAmount);
    EXPECT_EQ(state.missionVariables_SummerEvent[starsGained], BD(0));
}

TEST_F(CruiseTimeAway, AMinuteOrLessIsShownAsNothingButCounts) {
    for (const double seconds : {45.0, 60.0}) {
        Away(seconds, 0);
        const BD plinkies = state.plinkies_SummerEvent;
        state.missionVariables_SummerEvent[getOfflineIncome] = 0;
        cruise.TimeAway->OfflineCalc();
        EXPECT_FALSE(cruise.TimeAway->Running()) << "nothing to sum";
        EXPECT_EQ(game.Text("offline/away"), "< 1m - no offline accumulated");
        EXPECT_EQ(state.plinkies_SummerEvent, plinkies);
        EXPECT_EQ(OfflineProgress(), seconds);
        EXPECT_EQ(game.mm.timeInMainScene, 0);
        game.Tap("offline/collect");
    }
}

TEST_F(CruiseTimeAway, MoreTimeAboardThanInTheStationIsNoTimeAway) {
    Away(10, 25);
    const double progress = OfflineProgress();
    cruise.TimeAway->OfflineCalc();
    EXPECT_TRUE(game.Shows("offline"));
    EXPECT_EQ(OfflineProgress(), progress);
    EXPECT_EQ(game.mm.timeInEvent, 0);
}

TEST_F(CruiseTimeAway, WhileShutItPaysNothingAndTheStationKeepsCounting) {
    state.tutorialsCompleted_SummerEvent[reviewsTutorial] = false;
    Away(500, 20);
    game.mm.EventMan->awayTimeInSec = 30;
    cruise.TimeAway->OfflineCalc();
    EXPECT_FALSE(game.Shows("offline"));
    EXPECT_EQ(game.mm.timeInMainScene, 500);
    EXPECT_EQ(game.mm.timeInEvent, 20);
    EXPECT_EQ(game.mm.EventMan->awayTimeInSec, 0);
}

// A day away with the cruise's balance is 15,120 arrivals and 34,556 departures: some 200 frames' work.
TEST_F(CruiseTimeAway, LeftMidwayItPaysNothingAndTheNextBoardingPaysItOnce) {
    Away(100'000, 0);
    const double stars = state.stars_SummerEvent;
    const BD plinkies = state.plinkies_SummerEvent;
    cruise.TimeAway->OfflineCalc();
    game.Run(0.5s);
    GoAshore(game);
    game.Run(3s);
    EXPECT_FALSE(Aboard(game));
    EXPECT_EQ(state.plinkies_SummerEvent, plinkies) << "nothing of it landed";
    EXPECT_EQ(state.stars_SummerEvent, stars);
    EXPECT_GE(game.mm.timeInMainScene, 100'000) << "still to be paid";

    Cruise& again = Board(game);
    for (int frames = 0; again.TimeAway->Running() && frames < 400; ++frames) game.Frame();
    EXPECT_EQ(game.Text("offline/away"), "24h : 0m");
    EXPECT_GT(state.stars_SummerEvent, stars + 30'000 * 0.6);
    EXPECT_LT(game.mm.timeInMainScene, 0.1);
}

}  // namespace
}  // namespace orvak
