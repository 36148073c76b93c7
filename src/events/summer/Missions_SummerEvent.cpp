#include "events/summer/Missions_SummerEvent.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/BDText.h"
#include "core/MM.h"
#include "core/Payment.h"
#include "core/ProgressFill.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "events/EventsGeneralFunctions.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "kit/Buttons.h"
#include "progression/Payouts.h"
#include "ui/ButtonRecoloring.h"

namespace orvak {

using enum MissionType_SummerEvent;

Missions_SummerEvent::Missions_SummerEvent(Cruise& cruise, const MissionsWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets) {
    cruise.Missions = this;
    // The day begins whether or not the missions are open yet: the replies count by it too.
    cruise.hooks.Start.Add(CruiseStart::Missions, [this] {
        StartDayIfNew();
        InitializeDailyMissions();
    });
    cruise.hooks.Tick.Add(CruiseTick::Missions, [this] {
        const double step = Scene::FixedStepLength.count();
        UpdateMissionProgress(timeInEvent, BD(step), true);
        sinceDayCheck += static_cast<float>(step);
        if (sinceDayCheck >= 1) EverySecond();
    });
    cruise.hooks.OnOpen(CruisePlace::Missions) += [this] { InitializeDailyMissions(); };
}

bool Missions_SummerEvent::Unlocked() const {
    return cruise.Unlocks && cruise.Unlocks->missionsUnlocked();
}

// A visit without the shell's menus, as on a test's stage, has its rows always in view.
bool Missions_SummerEvent::PanelOpen() const {
    return !cruise.Navigation || cruise.Navigation->Widgets().missionsPanel.Panel->IsActive();
}

BD& Missions_SummerEvent::Progress(MissionType_SummerEvent missionType) {
    return cruise.state.missionVariables_SummerEvent[missionType];
}

// A day that began at the last reset is kept to the next one, so that the missions are drawn and the claims counted
// once a day whenever the station's daily rewards roll over.
bool Missions_SummerEvent::StartDayIfNew() {
    const EventsGeneralFunctions& days = *mm.EGF;
    SummerEventState& state = cruise.state;
    if (!days.NewDayActive(state.dayStarted_SummerEvent)) return false;
    state.dayStarted_SummerEvent = days.LatestDailyReset();
    DropMissions();
    state.missionsClaimedToday_SummerEvent = 0;
    state.currentRepliesThisDay = 0;
    SetNotification();
    cruise.hooks.DayStarted();
    return true;
}

void Missions_SummerEvent::EverySecond() {
    sinceDayCheck = 0;
    if (StartDayIfNew()) InitializeDailyMissions();
}

void Missions_SummerEvent::SetLists() {
    auto& progress = cruise.state.missionVariables_SummerEvent;
    for (int kind = 0; kind < MissionTypeCount; ++kind)
        progress.try_emplace(static_cast<MissionType_SummerEvent>(kind), BD::Zero);
}

void Missions_SummerEvent::InitializeDailyMissions() {
    if (!Unlocked()) return;
    SetLists();
    StartDayIfNew();
    if (missions.empty()) DrawMissions();
    SetAllMissionsUI();
}

// Three kinds, all different, each with its goal fixed as it is drawn and its progress from nothing.
void Missions_SummerEvent::DrawMissions() {
    DropMissions();
    std::vector<MissionType_SummerEvent> kinds;
    for (int kind = 0; kind < MissionTypeCount; ++kind) kinds.push_back(static_cast<MissionType_SummerEvent>(kind));
    for (int position = 0; position < MissionsDrawn; ++position) {
        const auto drawn = kinds.begin() + platform.RandomInt(0, static_cast<int>(kinds.size()));
        const MissionType_SummerEvent kind = *drawn;
        kinds.erase(drawn);
        missions.push_back(InitializeClass(kind, position));
        Progress(kind) = BD::Zero;
    }
}

Missions_SummerEvent::Mission Missions_SummerEvent::InitializeClass(MissionType_SummerEvent missionType, int position) {
    Mission mission{.missionType = missionType, .goal = cruise.Calc.GetGoalCalc(missionType)};
    const std::shared_ptr<Node> row =
        MissionRow(fmt::format("row-{}", position), cruise.tuning.crystalsPerMission, mission.row);
    widgets.layoutGroup->Add(row);
    rows.push_back(row.get());
    // The row's button claims the row's mission, wherever the claims before it have moved it in the list.
    mission.row.claimButton->OnClick += [this, parent = row.get()] {
        const auto found = std::ranges::find(missions, parent, [](const Mission& m) { return m.row.parent; });
        if (found != missions.end()) ClaimMission(static_cast<int>(found - missions.begin()));
    };
    return mission;
}

// The drawn missions go with every row made for them, the claimed rows too.
void Missions_SummerEvent::DropMissions() {
    for (Node* row : rows) widgets.layoutGroup->Remove(*row);
    rows.clear();
    missions.clear();
}

void Missions_SummerEvent::SetAllMissionsUI() {
    for (const Mission& mission : missions) {
        SetTexts(mission);
        SetFill(mission);
        SetClaimable(mission);
    }
    SetClaimedText();
}

void Missions_SummerEvent::SetTexts(const Mission& mission) {
    mission.row.missionText->SetText(GetMissionText(mission.missionType, mission.goal));
    mission.row.progressText->SetText(ToString(Progress(mission.missionType)) + " / " + ToString(mission.goal));
}

void Missions_SummerEvent::SetFill(const Mission& mission) {
    mission.row.progressFill->SetFill(FillProgressBar(Progress(mission.missionType), mission.goal));
}

bool Missions_SummerEvent::Claimable(const Mission& mission) const {
    const auto& progress = cruise.state.missionVariables_SummerEvent;
    const auto found = progress.find(mission.missionType);
    return found != progress.end() && found->second >= mission.goal;
}

void Missions_SummerEvent::SetClaimable(const Mission& mission) {
    SolidButton& claim = *mission.row.claimButton;
    const bool reached = Claimable(mission);
    claim.SetInteractable(reached);
    TintReached(claim, reached);
}

void Missions_SummerEvent::SetClaimedText() {
    const int claimed = cruise.state.missionsClaimedToday_SummerEvent;
    const std::string today = fmt::format("Claimed today: {} of {}.", claimed, MissionsPaidADay);
    widgets.claimedText->SetText(claimed >= MissionsPaidADay ? today + " Missions pay again after the daily reset."
                                                             : today);
}

std::string Missions_SummerEvent::GetMissionText(MissionType_SummerEvent missionType, const BD& goal) {
    const std::string g = ToString(goal);
    const auto t = [&goal] { return EventsGeneralFunctions::GetTimeAsString(goal.ToDouble()); };
    switch (missionType) {
        case sunOutput: return "Get an Artificial Sun Output of " + g;
        case starsGained: return "Get " + g + " Stars from reviews";
        case spawnRate: return "Get your particles spawnRate upgrade to " + g;
        case lifeTime: return "Get your particles lifeTime upgrade to " + g;
        case attraction: return "Get your particles attraction upgrade to " + g;
        case sphereSize: return "Get your particles sphereSize upgrade to " + g;
        case buyUpgradesInShop: return "Purchase " + g + " upgrades in the shop";
        case replyToReviews: return "Reply to " + g + " reviews.";
        case timeInEvent: return "Spend at least " + t() + ", in the event";
        case buyMainUpgradeLevel: return "Purchase " + g + " in the Main Upgrade.";
        case getOfflineIncome: return "Accumulate at least " + t() + " worth of offline.";
    }
    return g;
}

void Missions_SummerEvent::UpdateMissionProgress(MissionType_SummerEvent missionType, const BD& amount, bool additive) {
    if (!Unlocked()) return;
    auto& progress = cruise.state.missionVariables_SummerEvent;
    const auto found = progress.find(missionType);
    if (found == progress.end()) {
        // Until the missions are first readied after they open.
        platform.Log("Key not present in dictionary (Missions) ");
        return;
    }
    found->second = additive ? found->second + amount : amount;
    CheckMissionProgress();
}

void Missions_SummerEvent::CheckMissionProgress() {
    if (PanelOpen()) InitializeDailyMissions();
    SetNotification();
}

// The claim asks for itself what its button shows, so that no other way in pays a mission short of its goal or a
// fourth in a day.
void Missions_SummerEvent::ClaimMission(int index) {
    if (index >= 0 && index < static_cast<int>(missions.size())) {
        const Mission mission = missions[index];
        const bool allowed = Claimable(mission) && cruise.state.missionsClaimedToday_SummerEvent < MissionsPaidADay;
        const bool paid = Pay(WholeQuote{.Allowed = allowed}, [&] {
            Progress(mission.missionType) = BD::Zero;
            AddCrystals(mm, cruise.tuning.crystalsPerMission);
            ++cruise.state.missionsClaimedToday_SummerEvent;
            mission.row.parent->Hide();
            missions.erase(missions.begin() + index);
        });
        if (paid) SetClaimedText();
    }
    SetNotification();
}

// A mission at its goal shows the badge whether or not the day's claims are left.
void Missions_SummerEvent::SetNotification() {
    widgets.notification->SetActive(std::ranges::any_of(missions, [this](const Mission& m) { return Claimable(m); }));
}

}  // namespace orvak
