#pragma once

namespace orvak {

class Installer;

// The online services: the sign-in and its account panel, the leaderboard, the store's update check and the cloud
// saves.
void InstallSignIn(Installer& in);
void InstallLeaderboards(Installer& in);
void InstallUpdateCheck(Installer& in);
// The cloud save with its dialog, the six cloud slots of the slots menu, and the backups.
void InstallCloudSaves(Installer& in);

}  // namespace orvak
