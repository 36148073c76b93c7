#pragma once

namespace orvak {

struct PerkTuning;

class Installer;

// The Singularity layer: the event, the perks, the Singularity Cube milestones, the dump and the items.
void InstallSingularity(Installer& in);
void InstallPerks(Installer& in, const PerkTuning& tuning);
void InstallSCMilestones(Installer& in);
void InstallDump(Installer& in);
void InstallSingularityItems(Installer& in);

}  // namespace orvak
