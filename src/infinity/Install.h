#pragma once

namespace orvak {

class Installer;

// The infinity upgrades, bought with Data Cubes in the Data Cube menu's infinity tab.
void InstallInfinityUpgrades(Installer& in);

}  // namespace orvak
