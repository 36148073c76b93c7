#include "online/Install.h"

#include "core/Installer.h"
#include "online/Authenticate.h"
#include "online/BackendCloud.h"
#include "online/Bans.h"
#include "online/CloudServiceAccountPanel.h"
#include "online/InAppUpdate.h"
#include "online/Leaderboards.h"
#include "online/PlayerProfilePanel.h"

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
    in.Manager(mm.Profile);
}

void InstallLeaderboards(Installer& in) {
    in.Manager(in.mm.BackendLeaderboard);
}

void InstallUpdateCheck(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.IAU);
    in.hooks.Loaded.Add(LoadPhase::Settings, [&mm] { mm.IAU->CheckEverything(); });
}

}  // namespace orvak
