/*
 * Registers the online managers and their screens with the installer. Where a function adds a
 * screen, the screen's builder and the manager share one widgets struct taken from the installer:
 * the builder fills it and the manager works with it. The managers reach each other through mm, so
 * the leaderboard's refresh needs those of InstallSignIn as well.
 */
#include "online/Install.h"

#include "core/Installer.h"
#include "online/Authenticate.h"
#include "online/BackendCloud.h"
#include "online/Backups.h"
#include "online/Bans.h"
#include "online/CloudServiceAccountPanel.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "online/DataSlotHandler.h"
#include "online/InAppUpdate.h"
#include "online/Leaderboards.h"
#include "online/PlayerProfilePanel.h"
#include "online/SaveDataPanel.h"

namespace orvak {

void InstallSignIn(Installer& in) {
    MM& mm = in.mm;
    CloudAccountWidgets& widgets = in.Widgets<CloudAccountWidgets>();
    in.Screen(Layer::Menus, [&widgets] { return CloudAccountScreen(widgets); });
    in.Manager(mm.Auth);
    in.Manager(mm.CloudPanel, std::cref(widgets));
    // What a sign-in leads to.
    in.Manager(mm.Cloud);
    in.Manager(mm.Bans);
    in.Manager(mm.Profile, std::cref(in.Widgets<ProfileWidgets>()));
}

void InstallLeaderboards(Installer& in) {
    in.Manager(in.mm.BackendLeaderboard);
}

void InstallUpdateCheck(Installer& in) {
    MM& mm = in.mm;
    PatchRequiredWidgets& widgets = in.Widgets<PatchRequiredWidgets>();
    in.Screen(Layer::PopUps, [&widgets] { return PatchRequiredScreen(widgets); });
    // InAppUpdate's constructor hooks onto the Close and Store buttons, so the screen must have
    // filled the struct before the manager is made.
    in.Manager(mm.IAU, std::cref(widgets));
    // IAU is looked up when a load happens, not when the hook is added.
    in.hooks.Loaded.Add(LoadPhase::Settings, [&mm] { mm.IAU->CheckEverything(); });
}

// The dialog lies over the account panel. The slots' rows are built by the slots menu, under this device's.
void InstallCloudSaves(Installer& in) {
    MM& mm = in.mm;
    ConfirmSaveLoadWidgets& dialog = in.Widgets<ConfirmSaveLoadWidgets>();
    in.Screen(Layer::MenusOver, [&dialog] { return ConfirmSaveLoadScreen(dialog); });
    in.Manager(mm.SaveLoad, std::cref(dialog));
    in.Manager(mm.CloudSlots);
    in.Manager(mm.SaveData, std::cref(in.Widgets<SaveDataPanelWidgets>()));
    in.Manager(mm.CloudBackups);
}

}  // namespace orvak
