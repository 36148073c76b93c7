#pragma once

namespace orvak {

class Installer;

// The online services: the leaderboard and the store's update check.
void InstallLeaderboards(Installer& in);
void InstallUpdateCheck(Installer& in);

}  // namespace orvak
