/*
 * Wires menus, options and shared UI services into the game through an Installer. A typical
 * function fetches a widget struct, registers a screen builder that takes it, and hands the same
 * struct to a manager. Builders and hooks are lambdas that hold references, so the widget structs
 * and MM must outlive them. A hook reads its manager from MM when it runs, not when it is added,
 * so it may name one that another function installs. Hooks carry loads, resets, menu closing and
 * ticks to the managers, each in a named phase.
 */
#include "ui/Install.h"

#include "core/GeneralFunctionManager.h"
#include "core/Installer.h"
#include "core/MaxBuyCircle.h"
#include "records/MonologueOptionsMenu.h"
#include "reset/ResetSteps.h"
#include "ui/BottomMenuHandler.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"
#include "ui/FirstRunPopUps.h"
#include "ui/HostPlaces.h"
#include "ui/MenuNavigator.h"
#include "ui/PanelQueue.h"
#include "ui/QuickNav.h"
#include "ui/SettingsMenu.h"
#include "ui/Shortcuts.h"
#include "ui/UpgradeMenuUnlocker.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {

// Two screens in different layers share one widget struct, so a single manager serves the boxes
// over the particles and those over the menus. The manager gets a function rather than a value,
// because whether the main screen is in view changes as menus open and close.
void InstallLevelUpBoxes(Installer& in) {
    MM& mm = in.mm;
    LevelUpWidgets& widgets = in.Widgets<LevelUpWidgets>();
    in.Screen(Layer::OverParticles, [&widgets] { return ParticleAreaLevelUpBoxes(widgets); });
    in.Screen(Layer::OverMenus, [&widgets] { return MenuLevelUpBoxes(widgets); });
    in.Manager(mm.GFM, std::cref(widgets), std::function<bool()>([&mm] { return mm.MN->isOnMainScreenCalc(); }));
}

// A buy-max under way stops when the menus close.
void InstallMaxBuyCircle(Installer& in) {
    MM& mm = in.mm;
    MaxBuyCircleWidgets& widgets = in.Widgets<MaxBuyCircleWidgets>();
    in.Screen(Layer::OverMenus, [&widgets] { return MaxBuyCircleScreen(widgets); });
    in.Manager(mm.MBC, std::cref(widgets));
    // CloseAllUpgradesMenus runs this phase after it has dismissed the menus, and does so even
    // when none was open, where no canvas setter would have stopped the buying.
    in.hooks.CloseAll.Add(ClosePhase::Panels, [&mm] { mm.MBC->StopMaxBuy(); });
}

void InstallButtonTints(Installer& in) {
    in.Manager(in.mm.BR);
}

void InstallBuyLines(Installer& in) {
    in.Manager(in.mm.Lines);
}

// A load closes every menu that it leaves open. The ring's steps are on the page of a menu that isn't built.
void InstallNavigator(Installer& in) {
    MM& mm = in.mm;
    NavigatorWidgets& widgets = in.Widgets<NavigatorWidgets>();
    QuickNavWidgets& ring = in.Widgets<QuickNavWidgets>();
    in.Screen(Layer::Menus, [&widgets, &ring] { return NotBuiltScreen(widgets, QuickNavBar(ring)); });
    // MenuNavigator copies both the widgets and the HostPlaces in its constructor. A Fill added
    // after that doesn't reach the pages it furnishes.
    in.Manager(mm.MN, std::cref(widgets), std::cref(in.Widgets<HostPlaces>()));
    in.hooks.Loaded.Add(LoadPhase::Navigation, [&mm] { mm.MN->CheckEverything(); });
}

// The bar's sheets close before the menus do; after a reset its buttons follow the unlocks.
void InstallBottomBar(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.BMH, std::cref(in.Widgets<BottomMenuWidgets>()));
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.BMH->CheckEverything(); });
    in.hooks.CloseAll.Add(ClosePhase::Sheets, [&mm] { mm.BMH->CloseAllMarketAndParticleUpgradePanels(); });
    in.hooks.AfterReset.Add(AfterResetPhase::Buttons, [&mm](ResetDepth) { mm.BMH->SetBottomMenuButtonStates(); });
}

// A Singularity Event locks this run's menus again, and a new game every menu ever unlocked.
void InstallUpgradeMenuUnlocks(Installer& in, const PerUnlock<BD>& costs) {
    MM& mm = in.mm;
    in.Manager(mm.UMU, std::cref(in.Widgets<UpgradeSelectionWidgets>()), costs);
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.UMU->CheckEverything(); });
    in.hooks.TextTick.Add(TextPhase::Menus, [&mm] { mm.UMU->UpgradeMenuUnlockUpdateTick(); });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        // Both tests are for equality: a Simulation reset matches neither and keeps the unlocks,
        // and a Hard one runs just the all-time reset.
        if (depth == ResetDepth::Singularity) ResetAllMenuUnlocks(mm);
        if (depth == ResetDepth::Hard) HardResetAllMenuUnlocksAllTime(mm);
    });
    in.hooks.AfterReset.Add(AfterResetPhase::Unlocks, [&mm](ResetDepth) { mm.UMU->CheckAllUpgradeMenuUnlocks(); });
}

// A load closes the settings menu first of all.
void InstallSettings(Installer& in) {
    MM& mm = in.mm;
    SettingsWidgets& widgets = in.Widgets<SettingsWidgets>();
    SettingsTipWidgets& tip = in.Widgets<SettingsTipWidgets>();
    in.Screen(Layer::Menus, [&widgets, &tip, &mm] { return SettingsScreen(widgets, tip.Tip, mm); });
    in.Manager(mm.SettingsList, std::cref(widgets));
    // Settings isn't marked ClosedByLoad in its row, so the navigator's own load step would leave
    // it open. Its row has no ReturnsTo either, so Close brings up nothing in its place.
    in.hooks.Loaded.Add(LoadPhase::Preamble, [&mm] { mm.MN->Close(Menu::Settings); });
}

// A new game starts from the default options.
void InstallCustomization(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.CUST, std::cref(in.Widgets<CustomizationWidgets>()));
    in.hooks.Loaded.Add(LoadPhase::Settings, [&mm] { mm.CUST->CheckEverything(); });
    in.hooks.EverySecond.Add(SecondPhase::Countdowns, [&mm] {
        mm.CUST->CheckMSCooldownStates();
        return false;
    });
    in.hooks.Reset.Add(ResetPhase::Clear, [&mm](ResetDepth depth) {
        if (depth == ResetDepth::Hard) mm.CUST->ResetOptionsToDefault();
    });
}

// The options open over whatever menu is open.
void InstallOptions(Installer& in) {
    OptionsWidgets& widgets = in.Widgets<OptionsWidgets>();
    in.Screen(Layer::MenusOver, [&widgets] { return OptionsScreen(widgets); });
    in.Manager(in.mm.Options, std::cref(widgets));
}

void InstallShortcuts(Installer& in) {
    in.Manager(in.mm.Holds, std::cref(in.Widgets<ShortcutWidgets>()));
}

// Adds no screen, because InstallNavigator builds the bar from the same widget type as part of the
// shared page.
void InstallQuickNav(Installer& in) {
    in.Manager(in.mm.Ring, std::cref(in.Widgets<QuickNavWidgets>()));
}

void InstallPanelQueue(Installer& in) {
    in.Manager(in.mm.Panels);
}

void InstallFirstRunPopUps(Installer& in) {
    PopUpWidgets& widgets = in.Widgets<PopUpWidgets>();
    in.Screen(Layer::FirstRunPopUps, [&widgets] { return PopUpsScreen(widgets); });
    in.Manager(in.mm.PopUps, std::cref(widgets));
}

}  // namespace orvak
