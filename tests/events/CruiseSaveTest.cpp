#include <gtest/gtest.h>

#include "CruiseAboard.h"
#include "events/EventsGeneralFunctions.h"
#include "harness/SampleState.h"
#include "save/SaveDocument.h"

// The cruise in the save: all of it but its clocks of the time away, under one key, for this summer's cruise only.

namespace orvak {
namespace {

int ThisYear(TestGame& game) {
    return static_cast<int>(game.mm.EventMan->LocalDate()->year());
}

const SummerEventState& CruiseOf(const GameState& state) {
    return state;
}

TEST(CruiseSave, ASaveMadeAboardLoadsTheShipTheGuestsAndTheClaimsIntoANewGame) {
    TestGame game = TestGame::AtLevel(1, true);
    Board(game);
    SummerEventState& state = game.mm;
    state = FieldChanger::SampleCruise(0);
    state.cruiseYear = ThisYear(game);
    // So that the groups come and go, and the first review starts no tutorial that would hold them.
    FinishTutorials(state, {TutorialName_SummerEvent::guestsTutorial, TutorialName_SummerEvent::reviewsTutorial,
                            TutorialName_SummerEvent::replyTutorial});
    game.Run(20s);  // past the save's cooldown
    const SummerEventState aboard = state;
    game.scene.SetFocus(false);  // the cruise saves as the app loses focus

    TestGame again = game.Restart();
    EXPECT_TRUE(CruiseOf(again.mm) == aboard);
    EXPECT_EQ(again.mm.timeInEvent, 0) << "closed, the game counts no time away aboard";
    again.PassStartUp();
    Board(again);
    // This summer's, kept: the same groups, on board again since the visit began, for less than the 1.5 s of it.
    const SummerEventState& visit = CruiseOf(again.mm);
    EXPECT_EQ(visit.currentGuestGroupSizes, aboard.currentGuestGroupSizes);
    ASSERT_EQ(visit.currentGuestLeaveTimes.size(), aboard.currentGuestLeaveTimes.size());
    for (std::size_t k = 0; k < aboard.currentGuestLeaveTimes.size(); ++k) {
        EXPECT_GT(visit.currentGuestLeaveTimes[k], aboard.currentGuestLeaveTimes[k]) << k;
        EXPECT_LT(visit.currentGuestLeaveTimes[k], aboard.currentGuestLeaveTimes[k] + 1.5f) << k;
    }
}

TEST(CruiseSave, WithoutTheKeyOrFromAnEarlierSummerTheCruiseStartsAfresh) {
    GameState saved;
    static_cast<SummerEventState&>(saved) = FieldChanger::SampleCruise(0);
    GameState running;
    static_cast<SummerEventState&>(running) = FieldChanger::SampleCruise(1);

    std::string json = EncodeDocument(saved).Json;
    const auto key = json.find(R"(,"summerCruise":)");
    const auto end = json.find(R"(,"googleToken")");
    ASSERT_LT(key, end);
    json.erase(key, end - key);
    const auto loaded = DecodeDocument(json, running);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(CruiseOf(loaded->State) == SummerEventState{}) << "an older save has no cruise";

    TestGame game = TestGame::AtLevel(1, true);
    SummerEventState& state = game.mm;
    state = FieldChanger::SampleCruise(0);
    state.cruiseYear = ThisYear(game) - 1;
    Board(game);
    SummerEventState fresh;
    fresh.cruiseYear = ThisYear(game);
    fresh.timePlayedDEV = state.timePlayedDEV;
    fresh.tutorialsCompleted_SummerEvent = state.tutorialsCompleted_SummerEvent;  // listed by the tutorial
    fresh.upgradeLevels_SummerEvent = state.upgradeLevels_SummerEvent;            // listed by the shop
    fresh.sunOutput_SummerEvent_Current = state.sunOutput_SummerEvent_Current;    // the sun shines from the start
    fresh.sunOutput_SummerEvent_AllTime = state.sunOutput_SummerEvent_AllTime;
    fresh.dayStarted_SummerEvent = game.mm.EGF->LatestDailyReset();  // the visit begins the cruise's day
    EXPECT_TRUE(state == fresh) << "last summer's cruise is forgotten as this one's first visit begins";
    EXPECT_EQ(state.tutorialsCompleted_SummerEvent.size(), 6u);
    EXPECT_LT(state.timePlayedDEV, 2);
    EXPECT_EQ(state.upgradeLevels_SummerEvent, std::vector<int>(state.upgradeLevels_SummerEvent.size(), 0));
    EXPECT_LT(state.sunOutput_SummerEvent_AllTime, BD(2)) << "a second or so of the sun at level 0";
}

TEST(CruiseSave, ReadsWhatNoCruiseCouldHoldAsTheNearestItCould) {
    GameState saved;
    SummerEventState& cruise = saved;
    cruise = FieldChanger::SampleCruise(0);
    const struct {
        int ship, sun;
        double stars;
        std::vector<int> groups;
        std::vector<float> stays;
        int shipRead, sunRead;
        double starsRead;
        std::size_t aboard;
    } cases[] = {
        {-3, -1, -5, {2, 1}, {1, 2}, 0, 0, 0, 2},
        {250, 30, 7, {2, 1, 3}, {1}, LastShipLevel, 30, 7, 1},  // a stay for each group, and no group without one
        {100, 20'001, std::numeric_limits<double>::infinity(), {}, {4}, 100, 20'000, 0, 0},
    };
    for (const auto& bad : cases) {
        cruise.mainUpgradeLevel_SummerEvent = bad.ship;
        cruise.artSun(SunStat::AF) = bad.sun;
        cruise.stars_SummerEvent = bad.stars;
        cruise.currentGuestGroupSizes = bad.groups;
        cruise.currentGuestLeaveTimes = bad.stays;
        const auto loaded = DecodeDocument(EncodeDocument(saved).Json, GameState{});
        ASSERT_TRUE(loaded) << bad.ship;
        const SummerEventState& read = loaded->State;
        EXPECT_EQ(read.mainUpgradeLevel_SummerEvent, bad.shipRead) << bad.ship;
        EXPECT_EQ(read.artSun(SunStat::AF), bad.sunRead) << bad.ship;
        EXPECT_EQ(read.stars_SummerEvent, bad.starsRead) << bad.ship;
        EXPECT_EQ(read.currentGuestGroupSizes.size(), bad.aboard) << bad.ship;
        EXPECT_EQ(read.currentGuestLeaveTimes.size(), bad.aboard) << bad.ship;
    }
}

TEST(CruiseSave, TheStationsResetsLeaveTheCruiseAlone) {
    TestGame game = TestGame::AtLevel(1, true);
    SummerEventState& state = game.mm;
    state = FieldChanger::SampleCruise(0);
    const SummerEventState before = state;
    for (const ResetDepth depth : {ResetDepth::Simulation, ResetDepth::Singularity, ResetDepth::Hard}) {
        game.mm.Hooks.Reset(depth);
        EXPECT_TRUE(state == before) << static_cast<int>(depth);
    }
}

}  // namespace
}  // namespace orvak
