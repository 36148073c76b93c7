#pragma once

namespace orvak {

class Installer;

// The online services: the sign-in and its account panel, the leaderboard and the store's update check.
void InstallSignIn(Installer& in);
void InstallLeaderboards(Installer& in);
void InstallUpdateCheck(Installer& in);

}  // namespace orvak
