#pragma once

namespace orvak {

class Installer;

// The Singularity layer: the event, the perks, the Singularity Cube milestones, the dump and the items.
void InstallSingularity(Installer& in);
void InstallPerks(Installer& in);
void InstallSCMilestones(Installer& in);
void InstallDump(Installer& in);
void InstallSingularityItems(Installer& in);

}  // namespace orvak
