#pragma once

namespace orvak {

class CruiseInstaller;

// Each part of the cruise installs its screens, its component and its hooks from its own folder, as the station's
// features do. `SummerScene.cpp` lists them in the order their components are made and start.
void InstallShell(CruiseInstaller& in);
void InstallTutorial(CruiseInstaller& in);
void InstallReviews(CruiseInstaller& in);
void InstallMissions(CruiseInstaller& in);
void InstallLane(CruiseInstaller& in);
void InstallShip(CruiseInstaller& in);
void InstallShop(CruiseInstaller& in);
void InstallGuests(CruiseInstaller& in);
void InstallSun(CruiseInstaller& in);
void InstallStatistics(CruiseInstaller& in);
void InstallClock(CruiseInstaller& in);

}  // namespace orvak
