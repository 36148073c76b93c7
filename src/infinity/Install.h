#pragma once

namespace orvak {

class Installer;
struct InfinityTuning;

// The infinity upgrades, bought with Data Cubes in the Data Cube menu's infinity tab.
void InstallInfinityUpgrades(Installer& in, const InfinityTuning& tuning);

}  // namespace orvak
