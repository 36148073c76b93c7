#pragma once

namespace orvak {

class Installer;

// The expeditions that Helion and Ixion fund.
void InstallCorvus(Installer& in);
void InstallTiberius(Installer& in);

}  // namespace orvak
