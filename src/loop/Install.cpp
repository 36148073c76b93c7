/*
 * Wires the loop's managers into the game. Each function takes its widgets from the installer,
 * adds the screens that are built with them, and adds the manager that works on them; where there
 * is work at a load or on a beat, it also adds calls to the hooks, each under a phase. Those calls
 * look the manager up through the game object when they run, so it has to exist by the first beat,
 * not when the call is added.
 */
#include "loop/Install.h"

#include "core/Installer.h"
#include "effects/VFXManager.h"
#include "engine/Scene.h"
#include "loop/CameraMode.h"
#include "loop/EventHandler.h"
#include "loop/MainScreen.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "shops/BotHubWidgets.h"
#include "ui/MenuNavigator.h"

namespace orvak {

// The trusted time counts on by itself each second, and is asked again while the device says it is offline.
void InstallOfflineIncome(Installer& in, int offlineHrsCap) {
    MM& mm = in.mm;
    OfflineWidgets& widgets = in.Widgets<OfflineWidgets>();
    in.Screen(Layer::Welcome, [&widgets] { return WelcomeBackScreen(widgets); });
    in.Manager(mm.OI, std::cref(widgets), offlineHrsCap);

    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] {
        mm.OI->CheckEverything();
        mm.OI->Relaunch();
    });
    in.hooks.EverySecond.Add(SecondPhase::Countdowns, [&mm] {
        mm.OI->CountSecond();
        return false;
    });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] {
        if (mm.OI->AirplaneModeIsOn) mm.OI->CheckAirPlaneMethodNew();
    });
    in.hooks.TextTick.Add(TextPhase::MainScreen, [&mm] { mm.OI->GainsTextTick(); });
}

void InstallMainScreen(Installer& in) {
    MM& mm = in.mm;
    // This captures the installer itself and not just its widgets, so the installer must still
    // exist when the screen is built.
    in.Screen(Layer::MainScreen, [&in] { return MainScreenView(in); });
    in.Manager(mm.Main, std::cref(in.Widgets<MainScreenWidgets>()));
    in.hooks.TextTick.Add(TextPhase::MainScreen, [&mm] {
        if (mm.MN->isOnMainScreenCalc()) mm.Main->UpdateAllMainScreenText(false, false);
    });
}

void InstallCameraMode(Installer& in) {
    CameraModeWidgets& widgets = in.Widgets<CameraModeWidgets>();
    in.Screen(Layer::CameraMode, [&widgets] { return CameraModeScreen(widgets); });
    BotHubWidgets& bots = in.Widgets<BotHubWidgets>();
    // The rewards part is made from the bot hub's widgets, so this screen needs both sets.
    in.Screen(Layer::ScreenSaver, [&widgets, &bots] { return ScreenSaverScreen(widgets, ScreenSaverRewards(bots)); });
    in.Manager(in.mm.Cam, std::cref(widgets));
}

// The title screen plays the loading effect; a load opens it again.
void InstallStartUp(Installer& in) {
    MM& mm = in.mm;
    StartWidgets& widgets = in.Widgets<StartWidgets>();
    EffectWidgets& effects = in.Widgets<EffectWidgets>();
    // The loading effect's particle belongs to the effects' widgets but is handed to this screen,
    // so both sets must still exist when it is built.
    in.Screen(Layer::StartPanels, [&widgets, &effects, &mm] {
        return StartScreen(widgets, effects.LoadScreenParticle, VersionText(mm.MainScene.GetPlatform()));
    });
    in.Manager(mm.SGS, std::cref(widgets));
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.SGS->CheckEverything(); });
    in.hooks.Loaded.Add(LoadPhase::Outputs, [&mm] { mm.SGS->UpdateVitalThings(); });
}

// The fix-ups' panels come up by themselves, over the main screen, and their boxes wait on it.
void InstallEventChecks(Installer& in) {
    MM& mm = in.mm;
    FixUpWidgets& widgets = in.Widgets<FixUpWidgets>();
    in.Screen(Layer::OverMainScreen, [&widgets] { return FixUpBoxesScreen(widgets); });
    in.Screen(Layer::FirstRunPopUps, [&widgets] { return FixUpPanelsScreen(widgets); });
    // The references spare a copy on the way, but EventHandler then copies the fix-ups' pointers
    // itself and hooks up their buttons in its constructor. Both screens above have to be built by
    // then, or it would find null pointers.
    in.Manager(mm.Event, std::cref(widgets), std::cref(in.Widgets<MainScreenWidgets>()));
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.Event->CheckEverything(); });
}

// The clock's own share of the beats: it counts the seconds played, samples the statistics and repairs amounts.
void InstallClock(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.TH, std::cref(in.Widgets<ClockWidgets>()));
    in.hooks.Loaded.Add(LoadPhase::Settings, [&mm] { mm.TH->CheckEverything(); });
    // A load is not the only time this runs: V08207CrystalCostRefunderPt2 calls it again when the
    // player collects the crystal refund.
    in.hooks.Loaded.Add(LoadPhase::Records, [&mm] { mm.TH->SetSessionValues1(); });
    in.hooks.EverySecond.Add(SecondPhase::Countdowns, [&mm] {
        ++mm.TicksAllTime;
        return false;
    });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Sample, [&mm] { mm.TH->StatisticsRoutine(); });
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Repair, [&mm] { mm.TH->RepairAmounts(); });
}

}  // namespace orvak
