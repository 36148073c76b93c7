#pragma once

#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

class Installer;

// The shared services that every screen leans on: level-up boxes, the panels that the game opens by itself, buy-max,
// tints and buy lines.
void InstallLevelUpBoxes(Installer& in);
void InstallPanelQueue(Installer& in);
void InstallMaxBuyCircle(Installer& in);
void InstallButtonTints(Installer& in);
void InstallBuyLines(Installer& in);

// The menus and options.
void InstallNavigator(Installer& in);
void InstallBottomBar(Installer& in);
void InstallUpgradeMenuUnlocks(Installer& in, const PerUnlock<BD>& costs);
void InstallSettings(Installer& in);
void InstallCustomization(Installer& in);
void InstallOptions(Installer& in);
void InstallShortcuts(Installer& in);
void InstallQuickNav(Installer& in);
void InstallFirstRunPopUps(Installer& in);

}  // namespace orvak
