/*
 * Wires the task center and the time skips into the game. Both functions work alike: they fetch
 * the widget structs from the installer, register the screens that bind nodes into them, hand the
 * same structs to a manager, and hang that manager's methods on the game's hooks. The structs are
 * the only link between a screen and its manager here, so both sides have to get the same one.
 */
#include "tasks/Install.h"

#include "core/Installer.h"
#include "tasks/MiniGameScreens.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "tasks/TimeSkips.h"

namespace orvak {

// Tasks count down from level 4, and a new game starts with none waiting. The center is a menu; its games, the reward
// and the reward center lie over it, and the screen-saver's button over the dark screen.
void InstallTaskCenter(Installer& in, const TaskTuning& tuning) {
    MM& mm = in.mm;
    // The lambdas below capture these references by reference, which ties them to the structs
    // themselves and not to this function's locals. They can run after it returns, as long as the
    // structs live.
    TaskCenterWidgets& widgets = in.Widgets<TaskCenterWidgets>();
    MiniGameWidgets& games = in.Widgets<MiniGameWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return TaskCenterScreen(widgets); });
    in.Screen(Layer::Menus, [&games] { return TileOrderScreen(games.TileOrder); });
    in.Screen(Layer::Menus, [&games] { return DataInputScreen(games.DataInput); });
    in.Screen(Layer::Menus, [&games] { return MemoryCardScreen(games.MemoryCards); });
    in.Screen(Layer::Menus, [&games] { return QuizScreen(games.Quiz); });
    in.Screen(Layer::Menus, [&games] { return SimonSaysScreen(games.SimonSays); });
    in.Screen(Layer::Menus, [&games] { return RPGScreen(games.RPG); });
    in.Screen(Layer::MenusOver, [&widgets] { return TaskTicketBarScreen(widgets); });
    in.Screen(Layer::MenusOver, [&widgets] { return RewardCenterScreen(widgets); });
    in.Screen(Layer::MenusOver, [&widgets] { return TicketShopScreen(widgets); });
    in.Screen(Layer::OverMenus, [&widgets] { return TaskEffectsScreen(widgets); });
    in.Screen(Layer::PopUps, [&widgets] { return ScreenSaverTaskScreen(widgets); });
    in.Screen(Layer::PopUps, [&widgets] { return TaskRewardPanelScreen(widgets); });
    in.Manager(mm.TSR, std::cref(widgets), std::cref(games), tuning);

    in.hooks.Loaded.Add(LoadPhase::Navigation, [&mm] { mm.TSR->LoadingGameCloseSubMenus(); });
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.TSR->CheckEverything(); });
    // The countdown stands still until L4CameraTasksToolbeltP is set.
    in.hooks.EverySecond.Add(SecondPhase::Countdowns, [&mm] {
        if (mm.L4CameraTasksToolbeltP) mm.TSR->TaskTimerTick();
        return false;
    });
    // The screen saver's button comes and goes with the dark screen.
    in.hooks.TextTick.Add(TextPhase::MainScreen, [&mm] { mm.TSR->TaskButtonSetter(); });
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.TSR->CloseTaskRewardCenter(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        // On any softer reset this hook leaves a waiting task and its countdown as they are.
        if (depth != ResetDepth::Hard) return;
        mm.TaskButtonActive = false;
        mm.TaskCountdown = -1;
    });
}

void InstallTimeSkips(Installer& in) {
    MM& mm = in.mm;
    ToolbeltWidgets& widgets = in.Widgets<ToolbeltWidgets>();
    in.Screen(Layer::OverMainScreen, [&widgets] { return ToolbeltScreen(widgets); });
    // std::cref passes the struct itself, so the manager is given the one that ToolbeltScreen
    // binds into.
    in.Manager(mm.TimeSkips, std::cref(widgets));
    in.hooks.Loaded.Add(LoadPhase::Navigation, [&mm] { mm.TimeSkips->CloseToolbelt(); });
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.TimeSkips->CheckToolbeltButton(); });
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.TimeSkips->CloseToolbelt(); });
}

}  // namespace orvak
