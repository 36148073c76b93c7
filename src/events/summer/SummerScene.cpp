#include "events/summer/SummerScene.h"

#include <array>

#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/Widgets.h"
#include "events/EventManager.h"
#include "events/SceneManager_Events.h"
#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "events/summer/OfflinePanel_SummerEvent.h"
#include "events/summer/SummerDeck.h"
#include "events/summer/SummerEventManager.h"
#include "events/summer/TickHandler_SummerEvent.h"
#include "events/summer/TimeAway_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "kit/Basics.h"

namespace orvak {

View OfflinePanelScreen(OfflinePanelWidgets& widgets);

Cruise::Cruise(MM& mm, Scene& stage, const SummerCruiseTuning& tuning)
    : mm(mm),
      state(mm),
      Stage(stage),
      tuning(tuning),
      Calc(mm, tuning, stage.GetPlatform()),
      sceneManager(*mm.EventSwitch) {}

namespace {

// The cruise's scene, with the visit it holds. The parts go before the visit they belong to.
struct SummerScene : EventScene {
    SummerScene(MM& mm, const SummerCruiseTuning& tuning)
        : EventScene(mm.MainScene.GetPlatform()), cruise(mm, Stage, tuning) {}
    ~SummerScene() override { Components.clear(); }

    Cruise cruise;
};

// The cruise's parts, in the order they are made and start.
constexpr std::array CruiseParts{InstallShell,  InstallTutorial, InstallReviews,    InstallMissions,
                                 InstallLane,   InstallShip,     InstallStatistics, InstallShop,
                                 InstallGuests, InstallSun,      InstallClock};

}  // namespace

// The parts that run the visit: its menus, its locks, and its welcome back with the reckoning of the time away.
void InstallShell(CruiseInstaller& in) {
    auto& offline = in.Widgets<OfflinePanelWidgets>();
    in.Screen(CruisePlace::Welcome, [&offline] { return OfflinePanelScreen(offline); });
    Cruise& cruise = in.cruise;
    in.Component(cruise.Navigation, std::cref(in.Widgets<NavigationWidgets>()));
    in.Component(cruise.Unlocks, std::cref(in.Widgets<UnlockWidgets>()));
    in.Component(cruise.Offline, std::cref(offline));
    in.Component(cruise.TimeAway);
}

// Last, so that every part has started before the visit begins.
void InstallClock(CruiseInstaller& in) {
    in.Component<TickHandler_SummerEvent>();
    in.Component(in.cruise.Manager, std::cref(in.Widgets<SummerEventManagerWidgets>()));
}

Cruise* CruiseOf(EventScene* event) {
    auto* summer = dynamic_cast<SummerScene*>(event);
    return summer ? &summer->cruise : nullptr;
}

std::unique_ptr<EventScene> BuildSummerScene(MM& mm) {
    auto event = std::make_unique<SummerScene>(mm, mm.EventMan->Tuning().Cruise);
    CruiseInstaller in(event->cruise);
    for (const auto install : CruiseParts) install(in);

    Node& root = event->Stage.Root();
    root.Add(SummerDeck(in));
    const auto& places = in.Widgets<NavigationWidgets>().Places;
    for (const auto& screen : in.Screens()) places[static_cast<int>(screen.place)]->Add(screen.build());
    event->Components = in.MakeComponents();

    Node& cover = root.Add(LoadingScreen::Cover());
    cover.Show();
    event->Cover = &cover;
    event->NoticeRoom = places[static_cast<int>(CruisePlace::Notices)];
    return event;
}

}  // namespace orvak
