#pragma once

namespace orvak {

class Installer;

// The Gamma Corporation, its modules and its companions.
void InstallGCorp(Installer& in);
void InstallCompanions(Installer& in);
void InstallModules(Installer& in);

}  // namespace orvak
