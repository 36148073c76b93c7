#include "events/summer/SummerEventManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/MM.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "save/SaveSystem.h"

namespace orvak {

SummerEventManager::SummerEventManager(Cruise& cruise, const SummerEventManagerWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets) {
    cruise.Manager = this;
    // It asks first: the ship and all that was gathered aboard go at one tap.
    widgets.Reset->OnClick += [this] { this->widgets.ResetConfirm->Show(); };
    widgets.ResetCancelled->OnClick += [this] { this->widgets.ResetConfirm->Hide(); };
    widgets.ResetConfirmed->OnClick += [this] {
        this->widgets.ResetConfirm->Hide();
        ResetProgress();
    };

    // The parts read the cruise only as they start, so this is before any of them does.
    const auto summer = mm.EventMan->CruiseYear();
    if (const int year = summer ? static_cast<int>(*summer) : 0; year > 0 && cruise.state.cruiseYear != year)
        BoardSummer(year);
}

// Another summer's cruise begins afresh, or, if it was kept aside, goes on as it was: the one it replaces is kept in
// its turn, for the game's day comes back to its year when a clock set ahead is put right. An earlier summer the game
// never kept is none to go back to: the cruise stays as it is.
void SummerEventManager::BoardSummer(int year) {
    SummerEventState& state = cruise.state;
    SummerEventState& kept = mm.KeptCruise;
    if (kept.cruiseYear == year) {
        std::swap(state, kept);
        return;
    }
    if (state.cruiseYear > year) return;
    if (state.cruiseYear > 0) kept = std::exchange(state, SummerEventState{});
    state.cruiseYear = year;
}

void SummerEventManager::Start() {
    InitializeSummerEvent();
}

void SummerEventManager::InitializeSummerEvent() {
    cruise.hooks.Start();
    gameIsReady = true;
}

void SummerEventManager::FixedStep() {
    const float step = static_cast<float>(Scene::FixedStepLength.count());
    cruise.state.timePlayedDEV += step;
    currentTime += step;
    if (currentTime > 1) SetTimePlayedText();
}

void SummerEventManager::SetTimePlayedText() {
    widgets.timePlayedText->SetText(TimePlayed(cruise.state.timePlayedDEV));
}

std::string SummerEventManager::TimePlayed(float seconds) {
    const auto whole = static_cast<long long>(std::max(seconds, 0.0f));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void SummerEventManager::FocusChanged(bool focused) {
    if (!focused) (void)mm.SS->SaveGame(false);
}

void SummerEventManager::Quitting() {
    (void)mm.SS->SaveGame(false);
}

void SummerEventManager::ResetProgress() {
    SummerEventState& state = cruise.state;
    SummerEventState fresh;
    fresh.rewardsClaimedFree_SummerEvent = std::move(state.rewardsClaimedFree_SummerEvent);
    fresh.rewardsClaimedPaid_SummerEvent = std::move(state.rewardsClaimedPaid_SummerEvent);
    fresh.missionsClaimedToday_SummerEvent = state.missionsClaimedToday_SummerEvent;
    fresh.dayStarted_SummerEvent = state.dayStarted_SummerEvent;
    fresh.cruiseYear = state.cruiseYear;
    state = std::move(fresh);
    mm.timeInMainScene = mm.timeInEvent = 0;
    // The visit is over: nothing more happens aboard on the way home.
    gameIsReady = false;
    cruise.sceneManager.LoadMainSceneButton();
}

}  // namespace orvak
