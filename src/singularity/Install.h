#pragma once

namespace orvak {

struct PerkTuning;

class Installer;
struct DumpTuning;
struct SCMilestoneTuning;

// The Singularity layer: the event, the perks, the Singularity Cube milestones, the dump and the items.
void InstallSingularity(Installer& in);
void InstallPerks(Installer& in, const PerkTuning& tuning);
void InstallSCMilestones(Installer& in, const SCMilestoneTuning& tuning);
void InstallDump(Installer& in, const DumpTuning& tuning);
void InstallSingularityItems(Installer& in);

}  // namespace orvak
