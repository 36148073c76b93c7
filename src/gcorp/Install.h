#pragma once

namespace orvak {

class Installer;
struct CompanionTuning;

// The Gamma Corporation, its modules and its companions.
void InstallGCorp(Installer& in);
void InstallCompanions(Installer& in, const CompanionTuning& tuning);
void InstallModules(Installer& in);

}  // namespace orvak
