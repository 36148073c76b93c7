#pragma once

namespace orvak {

class Installer;
struct HaulerMineTuning;

// The hauler mine, its milestones and the way to them in the token shop's growth tab.
void InstallHaulerMine(Installer& in, const HaulerMineTuning& tuning);

}  // namespace orvak
