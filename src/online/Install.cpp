#include "online/Install.h"

#include "core/Installer.h"
#include "online/Authenticate.h"
#include "online/InAppUpdate.h"
#include "online/Leaderboards.h"

namespace orvak {

void InstallSignIn(Installer& in) {
    in.Manager(in.mm.Auth);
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
