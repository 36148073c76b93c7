// The December present hunt: its button on the main screen below and at its level, its door in the player menu
// announced, below its level and open, the Starmas menu, a host with its presents and the two pop-ups of a present
// opened; and each host with all its presents out at once, reached by the taps a player would make. The hunt is turned
// on by name, as `--event december` does; the announcement is shown on the calendar.

#include "events/december/AtnasLogisticConsultancy.h"
#include "harness/Routes.h"
#include "shots/Shots.h"
#include "tuning/PresentHunt.h"

namespace orvak {
namespace {

using namespace std::chrono;

FakePlatform WithTheHunt() {
    FakePlatform machine;
    machine.Settings["event"] = "december";
    return machine;
}

FakePlatform BeforeTheHunt() {
    FakePlatform machine;
    machine.Clock = DateTime(sys_days(2026y / November / 28)) + 12h;
    return machine;
}

auto AtLevel(int level) {
    return [level](TestGame& game) {
        game.SkipToLevel(level, true);
        game.Run(6s);
    };
}

auto PlayerMenuAt(int level) {
    return [level](TestGame& game) {
        AtLevel(level)(game);
        game.Tap("main/player");
        game.Run(1s);
    };
}

void Menu(TestGame& game) {
    AtLevel(16)(game);
    game.Tap("main/starmas");
    game.Run(1s);
}

// Today the settings hide one present of each kind.
void Host(TestGame& game) {
    AtLevel(16)(game);
    game.mm.todaysCrystalPresents = game.mm.todaysTokenPresents = game.mm.todaysTimeskipPresents = {3};
    game.mm.ALC->Initialize();
    game.Tap("main/settings");
    game.Run(1s);
}

void Gift(TestGame& game) {
    Host(game);
    game.Tap("settings/guests/present-crystal-4");
    game.Run(1s);
}

void TimeskipGift(TestGame& game) {
    Host(game);
    game.Tap("settings/guests/present-timeskip-4");
    game.Run(1s);
}

std::vector<int>& Today(MM& mm, PresentKind kind) {
    return kind == PresentKind::Crystal ? mm.todaysCrystalPresents
           : kind == PresentKind::Token ? mm.todaysTokenPresents
                                        : mm.todaysTimeskipPresents;
}

// Every present of the host out, every particle bought, and the host opened as a player opens it.
void HostWithAllItsPresents(TestGame& game, const HostPage& host) {
    AtLevel(16)(game);
    // The main screen as full as it gets: every resource listed, every button there.
    if (std::holds_alternative<TheMainScreen>(host)) EveryResourceListed(game);
    MM& mm = game.mm;
    for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
    for (const PresentKind kind : EveryPresentKind) Today(mm, kind).clear();
    const PresentHuntTuning hunt = tuning::PresentHunt();
    const PresentSpot* first = nullptr;
    for (const PresentSpot& spot : hunt.Spots) {
        if (!(spot.Host == host)) continue;
        Today(mm, spot.Kind).push_back(spot.Index);
        if (!first) first = &spot;
    }
    mm.ALC->Initialize();
    const Routes routes(game.scene.Root(), *mm.MN);
    const Button* present = mm.ALC->PresentOf(first->Kind, first->Index);
    if (!present) throw std::runtime_error("The host hasn't built its presents");
    const std::vector<Routes::Route> ways = routes.To(present->Path());
    if (ways.empty()) throw std::runtime_error("No taps lead to " + present->Path());
    for (const std::string& tap : ways.front()) game.Tap(tap);
    game.Run(1s);
}

auto HostWithAllItsPresents(HostPage host) {
    return [host](TestGame& game) { HostWithAllItsPresents(game, host); };
}

// The main screen with all its presents out and one of its panels open over them, as a player opens it to buy.
auto MainScreenWithPanelOpen(std::string tab) {
    return [tab](TestGame& game) {
        HostWithAllItsPresents(game, TheMainScreen{});
        game.Tap("main/bar/" + tab + "/open");
        game.Run(1s);
    };
}

const Shots shots{
    {"starmas-1-button-locked", AtLevel(15), WithTheHunt()},
    {"starmas-2-button", AtLevel(16), WithTheHunt()},
    {"starmas-3-player-announced", PlayerMenuAt(20), BeforeTheHunt()},
    {"starmas-4-player-below-6", PlayerMenuAt(5), WithTheHunt()},
    {"starmas-5-player-open", PlayerMenuAt(16), WithTheHunt()},
    {"starmas-6-menu", Menu, WithTheHunt()},
    {"starmas-7-host", Host, WithTheHunt()},
    {"starmas-8-gift", Gift, WithTheHunt()},
    {"starmas-9-timeskip-gift", TimeskipGift, WithTheHunt()},
    // Each page that presents hide on, with all of its presents out.
    {"starmas-host-main", HostWithAllItsPresents(TheMainScreen{}), WithTheHunt()},
    {"starmas-host-main-particle-panel", MainScreenWithPanelOpen("alpha"), WithTheHunt()},
    {"starmas-host-main-market", MainScreenWithPanelOpen("market"), WithTheHunt()},
    {"starmas-host-main-upgrades", MainScreenWithPanelOpen("upgrades"), WithTheHunt()},
    {"starmas-host-player", HostWithAllItsPresents(orvak::Menu::Player), WithTheHunt()},
    {"starmas-host-settings", HostWithAllItsPresents(orvak::Menu::Settings), WithTheHunt()},
    {"starmas-host-achievements", HostWithAllItsPresents(orvak::Menu::Achievements), WithTheHunt()},
    {"starmas-host-daily-rewards", HostWithAllItsPresents(orvak::Menu::DailyRewards), WithTheHunt()},
    {"starmas-host-statistics", HostWithAllItsPresents(orvak::Menu::Statistics), WithTheHunt()},
    {"starmas-host-faq", HostWithAllItsPresents(orvak::Menu::FAQ), WithTheHunt()},
    {"starmas-host-changelog", HostWithAllItsPresents(orvak::Menu::Changelog), WithTheHunt()},
    {"starmas-host-logbook", HostWithAllItsPresents(orvak::Menu::Logbook), WithTheHunt()},
    {"starmas-host-reset", HostWithAllItsPresents(orvak::Menu::ResetSim), WithTheHunt()},
    {"starmas-host-gamma", HostWithAllItsPresents(Particle::Gamma), WithTheHunt()},
    {"starmas-host-epsilon", HostWithAllItsPresents(Particle::Epsilon), WithTheHunt()},
    {"starmas-host-helion", HostWithAllItsPresents(Particle::Helion), WithTheHunt()},
    {"starmas-host-ixion", HostWithAllItsPresents(Particle::Ixion), WithTheHunt()},
    {"starmas-host-juno", HostWithAllItsPresents(Particle::Juno), WithTheHunt()},
};

}  // namespace
}  // namespace orvak
