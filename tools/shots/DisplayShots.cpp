// The visuals menu, camera mode and the screen saver.

#include "effects/BatterySettings.h"
#include "loop/CameraMode.h"
#include "shots/Shots.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Builds the settings, main-screen and camera pictures, mostly from two helpers that return the
// function a shot runs. VisualsAt opens Visuals through Settings and scrolls to one line;
// OnMainScreen starts from Veteran's state and adds one action. Both capture by value, since the
// returned function runs after the helper's arguments are gone.
auto VisualsAt(
    std::string path, std::function<void(MM&)> prepare = [](MM&) {}) {
    return [=](TestGame& game) {
        game.PassStartUp();
        game.mm.BS->SetNewGameDefaults();
        // Runs after the defaults are set, so that what it chooses, such as Veteran's Low quality,
        // has the last word.
        prepare(game.mm);
        game.mm.MN->Open(Menu::Settings);
        game.mm.MN->Open(Menu::Visuals);
        const Node& target = game.Find(path);
        // The cast is unchecked, so the path must name a direct child of the scrolling list, not a
        // node deeper inside it.
        static_cast<ScrollList*>(target.Parent())->ScrollTo(target);
    };
}

void Veteran(MM& mm) {
    mm.Unlocked = mm.UnlockedAllTime = PerParticle<bool>::Filled(true);
    mm.ResetSimPAT = mm.GCorpPAT = mm.SingularityPAT = mm.hasOpenedPartSelMenu = mm.hasUsedCameraMode = true;
    mm.ChargedPrisms = 45;
    mm.alternateModeUIActive = mm.UltraEnabled[Particle::Beta] = true;
    mm.BatteryLockOn[Particle::Beta] = true;
    mm.BS->SetQuality({Particle::Alpha, 1}, Quality::Low);
}

auto OnMainScreen(std::function<void(MM&)> act) {
    return [=](TestGame& game) {
        game.SkipToLevel(4);
        // Veteran comes first, so the action works on the finished state and may change it.
        Veteran(game.mm);
        act(game.mm);
    };
}

const Shots shots{
    {"display-visuals", VisualsAt("visuals/frame-rate")},
    {"display-visuals-quality", VisualsAt("visuals/all")},
    {"display-visuals-locked", VisualsAt("visuals/alpha", Veteran)},
    {"display-visuals-other", VisualsAt("visuals/other-effects", Veteran)},
    {"display-visuals-minimal", VisualsAt("visuals/brightness", [](MM& mm) { mm.BS->MinimizeGraphics(); })},
    {"display-ultra-buttons", OnMainScreen([](MM& mm) { mm.MN->Open(Menu::ParticleSelection); })},
    {"display-main",
     [](TestGame& game) {
         game.SkipToLevel(12);
         game.mm.StatLevel[Particle::Alpha] = {64, 21, 10};
         game.Refresh();
         game.mm.BS->SetNewGameDefaults();
         game.Tap("main/bar/alpha/open");
     }},
    {"display-camera", OnMainScreen([](MM& mm) { mm.Cam->CameraButtonFunction(); })},
    {"display-screen-saver", OnMainScreen([](MM& mm) { mm.Cam->StartScreenSaver(); })},
    {"display-dimmed", OnMainScreen([](MM& mm) { mm.BS->Select(&MM::BrightnessMid); })},
};

}  // namespace
}  // namespace orvak
