#include "events/summer/Navigation_SummerEvent.h"

#include "engine/Widgets.h"
#include "events/SceneManager_Events.h"
#include "events/summer/UnlockHandler_SummerEvent.h"

namespace orvak {

Navigation_SummerEvent::Navigation_SummerEvent(Cruise& cruise, const NavigationWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets) {
    cruise.Navigation = this;
    // A menu's close, from its corner or the bar, leads back to the deck.
    const auto bar = [this](const BarSlot& slot, void (Navigation_SummerEvent::*open)(),
                            void (Navigation_SummerEvent::*close)()) {
        slot.Open->OnClick += [this, open] { (this->*open)(); };
        slot.Close->OnClick += [this, close] {
            (this->*close)();
            OpenCruiseMainMenu();
        };
    };
    bar(widgets.Deck, &Navigation_SummerEvent::OpenCruiseMainMenu, &Navigation_SummerEvent::OpenCruiseMainMenu);
    bar(widgets.Sun, &Navigation_SummerEvent::OpenParticleMenu, &Navigation_SummerEvent::CloseParticleMenu);
    bar(widgets.Shop, &Navigation_SummerEvent::OpenUpgradesMenu, &Navigation_SummerEvent::CloseUpgradeMenu);
    bar(widgets.Reviews, &Navigation_SummerEvent::OpenReviewsLargePanel,
        &Navigation_SummerEvent::CloseReviewsLargePanel);
    bar(widgets.Lane, &Navigation_SummerEvent::OpenRewardLaneMenu, &Navigation_SummerEvent::CloseRewardLaneMenu);
    bar(widgets.Missions, &Navigation_SummerEvent::OpenMissionPanel, &Navigation_SummerEvent::CloseMissionsPanel);

    const auto corner = [this](const PanelWidgets& menu, void (Navigation_SummerEvent::*close)()) {
        menu.Close->OnClick += [this, close] {
            (this->*close)();
            OpenCruiseMainMenu();
        };
    };
    corner(widgets.particlePanel, &Navigation_SummerEvent::CloseParticleMenu);
    corner(widgets.upgradesMenuPanel, &Navigation_SummerEvent::CloseUpgradeMenu);
    corner(widgets.rewardLanePanel, &Navigation_SummerEvent::CloseRewardLaneMenu);
    corner(widgets.reviewsLargePanel, &Navigation_SummerEvent::CloseReviewsLargePanel);
    corner(widgets.missionsPanel, &Navigation_SummerEvent::CloseMissionsPanel);
    // The statistics open over whatever shows, and close back to it.
    widgets.Statistics->OnClick += [this] { OpenStatistics(); };
    widgets.statisticsPanel.Close->OnClick += [this] { CloseStatistics(); };
    widgets.Home->OnClick += [this] { this->cruise.sceneManager.LoadMainSceneButton(); };
}

void Navigation_SummerEvent::Start() {
    ShowBar();
}

void Navigation_SummerEvent::Opened(Node& panel, CruisePlace place) {
    panel.Show();
    cruise.hooks.OnOpen(place)();
}

void Navigation_SummerEvent::Closed(Node& panel, CruisePlace place) {
    if (!panel.IsActive()) return;
    panel.Hide();
    cruise.hooks.OnClose(place)();
}

void Navigation_SummerEvent::OpenCruiseMainMenu() {
    widgets.mainCruiseMenuPanel->Show();
    CloseUpgradeMenu();
    CloseRewardLaneMenu();
    CloseStatistics();
    CloseParticleMenu();
    CloseReviewsLargePanel();
    CloseMissionsPanel();
    // The guests' circles take their order and the ship's box its figures.
    cruise.hooks.OnOpen(CruisePlace::Guests)();
    cruise.hooks.OnOpen(CruisePlace::Ship)();
    ShowBar();
}

void Navigation_SummerEvent::CloseCruiseMainMenu() {
    widgets.mainCruiseMenuPanel->Hide();
    ShowBar();
}

void Navigation_SummerEvent::OpenUpgradesMenu() {
    // The shop is reached from the sun's menu too, which would otherwise stay open under it.
    CloseParticleMenu();
    Opened(*widgets.upgradesMenuPanel.Panel, CruisePlace::Shop);
    widgets.mainCruiseMenuPanel->Hide();
    CloseRewardLaneMenu();
    CloseReviewsLargePanel();
    CloseStatistics();
    CloseMissionsPanel();
    widgets.bG->Show();
    ShowBar();
}

void Navigation_SummerEvent::CloseUpgradeMenu() {
    Closed(*widgets.upgradesMenuPanel.Panel, CruisePlace::Shop);
    CloseRewardLaneMenu();
    ShowBar();
}

void Navigation_SummerEvent::OpenParticleMenu() {
    widgets.particlePanel.Panel->Show();
    widgets.eventParticleVFX->Show();
    widgets.bG->Hide();
    CloseRewardLaneMenu();
    CloseReviewsLargePanel();
    CloseStatistics();
    CloseUpgradeMenu();
    widgets.mainCruiseMenuPanel->Hide();
    CloseMissionsPanel();
    cruise.hooks.OnOpen(CruisePlace::SunMenu)();
    ShowBar();
}

void Navigation_SummerEvent::CloseParticleMenu() {
    widgets.eventParticleVFX->Hide();
    widgets.bG->Show();
    Closed(*widgets.particlePanel.Panel, CruisePlace::SunMenu);
    ShowBar();
}

void Navigation_SummerEvent::OpenRewardLaneMenu() {
    Opened(*widgets.rewardLanePanel.Panel, CruisePlace::RewardLane);
    CloseReviewsLargePanel();
    CloseStatistics();
    CloseMissionsPanel();
    ShowBar();
}

void Navigation_SummerEvent::CloseRewardLaneMenu() {
    Closed(*widgets.rewardLanePanel.Panel, CruisePlace::RewardLane);
    ShowBar();
}

// The reviews and the missions lie in one place: either opens in the other's stead, so that its tab is never tapped
// for a menu that stays under the other.
void Navigation_SummerEvent::OpenReviewsLargePanel() {
    if (!cruise.Unlocks->repliesUnlocked()) return;
    CloseMissionsPanel();
    Opened(*widgets.reviewsLargePanel.Panel, CruisePlace::Reviews);
    ShowBar();
}

void Navigation_SummerEvent::CloseReviewsLargePanel() {
    Closed(*widgets.reviewsLargePanel.Panel, CruisePlace::Reviews);
    ShowBar();
}

void Navigation_SummerEvent::OpenStatistics() {
    Opened(*widgets.statisticsPanel.Panel, CruisePlace::Statistics);
}

void Navigation_SummerEvent::CloseStatistics() {
    Closed(*widgets.statisticsPanel.Panel, CruisePlace::Statistics);
}

void Navigation_SummerEvent::OpenMissionPanel() {
    if (!cruise.Unlocks->missionsUnlocked()) return;
    CloseReviewsLargePanel();
    Opened(*widgets.missionsPanel.Panel, CruisePlace::Missions);
    ShowBar();
}

void Navigation_SummerEvent::CloseMissionsPanel() {
    Closed(*widgets.missionsPanel.Panel, CruisePlace::Missions);
    ShowBar();
}

// A menu may open over another that stays open under it, as the reviews over the deck or the lane over the shop: the
// bar lights the one on top, which is the one seen, and its tap closes back to the deck.
void Navigation_SummerEvent::ShowBar() {
    const std::pair<const BarSlot*, const Node*> faces[] = {
        {&widgets.Deck, widgets.mainCruiseMenuPanel},        {&widgets.Sun, widgets.particlePanel.Panel},
        {&widgets.Shop, widgets.upgradesMenuPanel.Panel},    {&widgets.Lane, widgets.rewardLanePanel.Panel},
        {&widgets.Reviews, widgets.reviewsLargePanel.Panel}, {&widgets.Missions, widgets.missionsPanel.Panel},
    };
    const BarSlot* lit = nullptr;
    for (const auto& [slot, panel] : faces)
        if (panel->IsActive()) lit = slot;
    for (const auto& [slot, panel] : faces) slot->Close->SetActive(slot == lit);
}

}  // namespace orvak
