// The summer cruise: its button on the main screen, the cover that hides the switch, the deck once aboard, and the
// station again after it. The cruise is turned on by name, as `--event summer` does.

#include "core/MM.h"
#include "engine/Widgets.h"
#include "events/SceneManager_Events.h"
#include "events/summer/Cruise.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/OfflinePanel_SummerEvent.h"
#include "events/summer/SummerScene.h"
#include "events/summer/TimeAway_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "save/SaveSystem.h"
#include "shots/CruiseBoarding.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

void Ashore(TestGame& game) {
    game.SkipToLevel(3, true);
    game.Run(1s);
}

// The shot is taken as the deck's cover fades.
void Covered(TestGame& game) {
    Ashore(game);
    game.Tap("main/event");
}

// Back aboard, past the intro and the guests' tutorial, which have pictures of their own.
void Aboard(TestGame& game) {
    Ashore(game);
    for (const auto step : {TutorialName_SummerEvent::introTutorial, TutorialName_SummerEvent::guestsTutorial})
        game.mm.tutorialsCompleted_SummerEvent[step] = true;
    BoardTheCruise(game);
}

Cruise& Visit(TestGame& game) {
    Aboard(game);
    return *CruiseOf(game.mm.EventSwitch->Aboard());
}

// The cruise well under way: the ship at `level`, the tutorial done, and plinkies to spend.
Cruise& UnderWay(TestGame& game, int level) {
    Cruise& cruise = Visit(game);
    for (int step = 0; step < TutorialStepCount; ++step)
        game.mm.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent(step)] = true;
    game.mm.mainUpgradeLevel_SummerEvent = level;
    game.mm.plinkies_SummerEvent = BD(48'210);
    cruise.hooks.Start.Run(CruiseStart::Locks, CruiseStart::Locks);
    cruise.hooks.PlinkiesChanged();
    return cruise;
}

void ShipBuilt(TestGame& game) {
    UnderWay(game, 12);
}

void ShipFinished(TestGame& game) {
    UnderWay(game, 100);
}

void Statistics(TestGame& game) {
    UnderWay(game, 100);
    game.mm.upgradeLevels_SummerEvent = {3, 2, 2, 4, 1, 0, 0, 0, 0, 0, 2};
    game.Tap("stats");
    game.Run(0.5s);
}

// The last of the statistics, the time away's, scrolled to.
void StatisticsOfTheTimeAway(TestGame& game) {
    Statistics(game);
    Node& away = game.Find("statistics/rows/offline-stars-multiplier");
    Node* list = &away;
    while (!dynamic_cast<ScrollList*>(list)) list = list->Parent();
    static_cast<ScrollList*>(list)->ScrollTo(away);
    game.Run(0.5s);
}

// Starting the cruise afresh asks first, over the statistics.
void StartAfresh(TestGame& game) {
    Statistics(game);
    game.Tap("statistics/reset");
    game.Run(0.5s);
}

// Fresh aboard: the sun's, the shop's, the reviews', the lane's and the missions' tabs locked, each by its name.
void LockedTabs(TestGame& game) {
    UnderWay(game, 4);
    for (const auto step : {TutorialName_SummerEvent::particleTutorial, TutorialName_SummerEvent::upgradesTutorial,
                            TutorialName_SummerEvent::reviewsTutorial, TutorialName_SummerEvent::replyTutorial})
        game.mm.tutorialsCompleted_SummerEvent[step] = false;
    CruiseOf(game.mm.EventSwitch->Aboard())->Unlocks->CheckMenuUnlocks();
    game.Run(0.5s);
}

// The replies are open and the missions wait for the sun's tutorial; the lane lies over the shop, and lights alone.
void WaitingMissions(TestGame& game) {
    UnderWay(game, 24);
    game.mm.tutorialsCompleted_SummerEvent[TutorialName_SummerEvent::particleTutorial] = false;
    CruiseOf(game.mm.EventSwitch->Aboard())->Unlocks->CheckMenuUnlocks();
    game.Tap("bar/shop/open");
    game.Tap("bar/lane/open");
    game.Run(0.5s);
}

void Welcome(TestGame& game) {
    OfflinePanel_SummerEvent& offline = *UnderWay(game, 34).Offline;
    offline.OpenOfflinePanel();
    offline.SetOfflinePanel(3 * 3600 + 25 * 60, 48'210, 37, 1.2e6, false);
    game.Run(0.5s);
}

// The day's missions: a reply, the time aboard and the time away, the first done and shown on the bar's badge, one of
// the day's three claimed already.
void Missions(TestGame& game) {
    using enum MissionType_SummerEvent;
    Missions_SummerEvent& missions = *UnderWay(game, 60).Missions;
    game.mm.missionsClaimedToday_SummerEvent = 1;
    game.platform.NextRandoms = {0.66, 0.75, 0.95};
    game.Tap("bar/missions/open");
    missions.UpdateMissionProgress(replyToReviews, 25, true);
    missions.UpdateMissionProgress(getOfflineIncome, 7'380, true);
    game.Run(0.5s);
}

// The welcome back as the time away pays it: two hours, with the sun, the ship and the shop of a cruise well out.
void TimeAway(TestGame& game) {
    Cruise& cruise = UnderWay(game, 60);
    game.mm.artSun_level = {64, 41, 22, 9};
    game.mm.upgradeLevels_SummerEvent = {6, 4, 2, 5, 3, 4, 4, 0, 2, 3};
    game.mm.timeInMainScene = 9'000;
    game.mm.timeInEvent = 1'800;
    cruise.TimeAway->OfflineCalc();
    game.Run(1s);
}

// Back on the station, the cruise's scene gone.
void Back(TestGame& game) {
    Aboard(game);
    game.Tap("back");
    game.Run(1.5s);
}

// Aboard, with the folder turned read-only after a save at 21:07, through three failed autosaves.
void Unsaved(TestGame& game) {
    Aboard(game);
    game.platform.Clock = std::chrono::sys_days(std::chrono::year(2026) / 7 / 14) + 21h + 7min;
    game.mm.SS->SaveGame(true);
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.Run(95s);
}

// The first save that fails aboard says so in the notice's room, and the one that goes through again says that.
void FailedAboard(TestGame& game) {
    Aboard(game);
    game.platform.FailsToWrite = [](std::string_view) { return true; };
    game.mm.SS->SaveGame(true);
}

void SavedAgainAboard(TestGame& game) {
    Unsaved(game);
    game.platform.FailsToWrite = {};
    game.mm.SS->SaveGame(true);
}

// The window's close, while saves fail aboard.
void QuitUnsaved(TestGame& game) {
    Unsaved(game);
    (void)game.scene.MayQuit();
}

const Shots shots{
    {"cruise-1-button", Ashore, WithTheCruise()},
    {"cruise-2-cover", Covered, WithTheCruise()},
    {"cruise-3-deck", Aboard, WithTheCruise()},
    {"cruise-4-back", Back, WithTheCruise()},
    {"cruise-5-ship-built", ShipBuilt, WithTheCruise()},
    {"cruise-6-ship-finished", ShipFinished, WithTheCruise()},
    {"cruise-7-statistics", Statistics, WithTheCruise()},
    {"cruise-7-start-afresh", StartAfresh, WithTheCruise()},
    {"cruise-12-locked-tabs", LockedTabs, WithTheCruise()},
    {"cruise-13-missions-waiting", WaitingMissions, WithTheCruise()},
    {"cruise-8-welcome", Welcome, WithTheCruise()},
    {"cruise-9-missions", Missions, WithTheCruise()},
    {"cruise-10-time-away", TimeAway, WithTheCruise()},
    {"cruise-11-statistics-away", StatisticsOfTheTimeAway, WithTheCruise()},
    {"cruise-14-unsaved", Unsaved, WithTheCruise()},
    {"cruise-15-quit-unsaved", QuitUnsaved, WithTheCruise()},
    {"cruise-16-save-failed", FailedAboard, WithTheCruise()},
    {"cruise-17-saved-again", SavedAgainAboard, WithTheCruise()},
};

}  // namespace
}  // namespace orvak
