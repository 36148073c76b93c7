/*
 * Connects the player, achievement, talent and loadout features to the game. Each function takes
 * its widget struct from the installer, registers a function that builds the screen, and registers
 * a manager that is given the same struct. All but the loadouts also add hooks that run on a load,
 * and some add hooks for resets or timers. The reset hooks here act on a hard reset alone. Screens
 * and hooks run later and hold references, so MM and the widget structs must outlive them.
 */
#include "progression/Install.h"

#include "core/Installer.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "loop/MainScreen.h"
#include "progression/AchievementWidgets.h"
#include "progression/Achievements.h"
#include "progression/LoadoutWidgets.h"
#include "progression/LoadoutsHandler.h"
#include "progression/PlayerManager.h"
#include "progression/PlayerWidgets.h"
#include "progression/TalentTrees.h"
#include "progression/TalentWidgets.h"
#include "reset/ResetSteps.h"
#include "shops/BotHubWidgets.h"
#include "ui/HostPlaces.h"

namespace orvak {
namespace {

// One second in four million is lucky, and earns an achievement.
constexpr int LuckyOdds = 4'000'000, LuckyNumber = 23;

}  // namespace

// The player menu is installed before the menus that open over it.
void InstallPlayer(Installer& in, const PlayerTuning& tuning) {
    MM& mm = in.mm;
    PlayerWidgets& widgets = in.Widgets<PlayerWidgets>();
    MainScreenWidgets& main = in.Widgets<MainScreenWidgets>();
    const HostPlaces& places = in.Widgets<HostPlaces>();
    in.Screen(Layer::Menus, [&widgets, &main, &places] {
        // The menu has to be built before Furnish is called: the grid is found as the parent of
        // the first link's button, and that button exists once the screen does.
        const View screen = PlayerMenuScreen(widgets.PlayerMenu, main.PlayerMenu.Dot);
        // Other features' doors join the grid of its own.
        places.Furnish(Menu::Player, HostPlaces::Room::Doors, *widgets.PlayerMenu.Links.front().Open->Parent());
        return screen;
    });
    in.Screen(Layer::Menus, [&widgets] { return ChangeUsernameScreen(widgets.Rename); });
    in.Screen(Layer::PopUps, [&widgets] { return LevelUpScreen(widgets.LevelUp); });
    // std::cref passes the struct by reference, so the manager is built from the same struct that
    // the screens above bind their nodes into.
    in.Manager(mm.PM, std::cref(widgets), tuning);

    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] {
        mm.PM->DismissLevelUpPanel();  // the level it spoke of was the other game's
        mm.PM->CheckEverything();
    });
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.PM->EveryMenuClosed(); });
    // A hard reset deals with the player in two phases, the level under Player and the level
    // rewards under Clear. At any other depth both hooks do nothing.
    in.hooks.Reset.Add(ResetPhase::Player, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetPlayerToLevelZero(mm);
    });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) mm.PM->ResetLevelRewards();
    });
}

void InstallAchievements(Installer& in) {
    MM& mm = in.mm;
    AchievementWidgets& widgets = in.Widgets<AchievementWidgets>();
    MainScreenWidgets& main = in.Widgets<MainScreenWidgets>();
    in.Screen(Layer::Menus, [&widgets, &main] { return AchievementsScreen(widgets, main.Achievements.Dot); });
    in.Manager(mm.ACH, std::cref(widgets));

    in.hooks.Loaded.Add(LoadPhase::Bonuses, [&mm] { mm.ACH->CheckEverything(); });
    in.hooks.EverySecond.Add(SecondPhase::ResetAccess, [&mm] {
        // Once the flag is set the condition fails at once: no more numbers are drawn, and this
        // hook can't take the flag back.
        if (!mm.ACHLucky) mm.ACHLucky = mm.MainScene.GetPlatform().RandomInt(1, LuckyOdds + 1) == LuckyNumber;
        return false;
    });
    in.hooks.EveryThirtySeconds.Add(PeriodicPhase::Checks, [&mm] { mm.ACH->CheckAchievementNotificationDots(); });
}

// Its screens carry dots on the main screen's talent button and on the player menu's link.
void InstallTalents(Installer& in, const TalentTuning& tuning) {
    MM& mm = in.mm;
    TalentWidgets& widgets = in.Widgets<TalentWidgets>();
    MainScreenWidgets& main = in.Widgets<MainScreenWidgets>();
    PlayerWidgets& player = in.Widgets<PlayerWidgets>();
    BotHubWidgets& bots = in.Widgets<BotHubWidgets>();
    LoadoutWidgets& loadouts = in.Widgets<LoadoutWidgets>();
    // The player menu's link is looked up when this function runs, not when it is registered, so
    // the player screen must have been built by then. The loadouts' opener is passed in because
    // its button stands in the talents menu, while LoadoutsHandler listens to it.
    in.Screen(Layer::Menus, [&widgets, &mm, &main, &player, &bots, &loadouts] {
        return TalentScreens(widgets, mm, {main.Talents.Dot, player.PlayerMenu.LinkTo(Menu::Talents).Dot},
                             loadouts.FromTalents, LevelPointBoost(bots));
    });
    in.Manager(mm.TT, std::cref(widgets), tuning);

    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.TT->CheckEverything(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) ResetTalentsAndLP(mm);
    });
}

void InstallLoadouts(Installer& in) {
    LoadoutWidgets& widgets = in.Widgets<LoadoutWidgets>();
    // No hooks are needed here, as the handler fills in missing slots whenever its panel opens.
    in.Screen(Layer::MenusOver, [&widgets] { return LoadoutScreens(widgets); });
    in.Manager(in.mm.Loadouts, std::cref(widgets));
}

}  // namespace orvak
