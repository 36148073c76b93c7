#pragma once

namespace orvak {

class Installer;
struct DCIMTuning;
struct DCMilestoneTuning;

// The Simulation Reset with its menus, the Data Cube milestones and the infinity multipliers.
void InstallResetSimulation(Installer& in);
void InstallDataCubeMilestones(Installer& in, const DCMilestoneTuning& tuning);
void InstallInfinityMultipliers(Installer& in, const DCIMTuning& tuning);

}  // namespace orvak
