#pragma once

#include <array>

#include "events/summer/CruiseComponent.h"
#include "kit/Buttons.h"
#include "kit/Panels.h"

namespace orvak {

// The deck and the cruise's menus over it. Each place of the deck is where a part's screens go (`CruisePlace`).
struct NavigationWidgets {
    Node* bG = nullptr;  // the sea and the sky behind the deck
    Node* mainCruiseMenuPanel = nullptr;
    Node* eventParticleVFX = nullptr;  // the artificial sun, shown with its menu
    PanelWidgets particlePanel, upgradesMenuPanel, rewardLanePanel, reviewsLargePanel, missionsPanel, statisticsPanel;
    std::array<Node*, static_cast<int>(CruisePlace::Count)> Places{};

    // Along the bottom, the way into each menu; along the top, the statistics and the way home.
    BarSlot Deck, Sun, Shop, Reviews, Lane, Missions;
    Button* Statistics = nullptr;
    Button* Home = nullptr;
};

// Opens and closes the cruise's menus: opening one closes those it could overlap. The upgrade menu, the particle menu
// and the reward lane open without a check of their own, since while they are locked their locks cover their buttons.
class Navigation_SummerEvent : public CruiseComponent {
public:
    Navigation_SummerEvent(Cruise& cruise, const NavigationWidgets& widgets);

    void OpenCruiseMainMenu();
    void CloseCruiseMainMenu();
    void OpenUpgradesMenu();
    void CloseUpgradeMenu();
    void OpenParticleMenu();
    void CloseParticleMenu();
    void OpenRewardLaneMenu();
    void CloseRewardLaneMenu();
    void OpenReviewsLargePanel();
    void CloseReviewsLargePanel();
    void OpenStatistics();
    void CloseStatistics();
    void OpenMissionPanel();
    void CloseMissionsPanel();

    const NavigationWidgets& Widgets() const { return widgets; }

private:
    void Start() override;
    void Opened(Node& panel, CruisePlace place);
    void Closed(Node& panel, CruisePlace place);
    // Each of the bar's places shows its open face, or, while its menu shows, the face that closes it.
    void ShowBar();

    const NavigationWidgets widgets;
};

}  // namespace orvak
