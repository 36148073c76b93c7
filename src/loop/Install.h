#pragma once

namespace orvak {

class Installer;

// The game loop: the time away, the main screen, camera mode, start-up, the one-time checks and the clock.
void InstallOfflineIncome(Installer& in, int offlineHrsCap);
void InstallMainScreen(Installer& in);
void InstallCameraMode(Installer& in);
void InstallStartUp(Installer& in);
void InstallEventChecks(Installer& in);
void InstallClock(Installer& in);

}  // namespace orvak
