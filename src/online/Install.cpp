#include "online/Install.h"

#include "core/Installer.h"
#include "online/InAppUpdate.h"
#include "online/Leaderboards.h"

namespace orvak {

void InstallLeaderboards(Installer& in) {
    in.Manager(in.mm.BackendLeaderboard);
}

void InstallUpdateCheck(Installer& in) {
    MM& mm = in.mm;
    in.Manager(mm.IAU);
    in.hooks.Loaded.Add(LoadPhase::Settings, [&mm] { mm.IAU->CheckEverything(); });
}

}  // namespace orvak
