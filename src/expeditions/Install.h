#pragma once

namespace orvak {

class Installer;
struct CorvusTuning;
struct TiberiusTuning;

// The expeditions that Helion and Ixion fund.
void InstallCorvus(Installer& in, const CorvusTuning& tuning);
void InstallTiberius(Installer& in, const TiberiusTuning& tuning);

}  // namespace orvak
