#pragma once

namespace orvak {

class Installer;
struct RewardLaneTuning;

// The present hunt's two reward lanes: their manager, their pop-up, and what they lay out in the Starmas menu's pages.
// Installed after the hunt, whose pages they fill.
void InstallRewardLanes(Installer& in, const RewardLaneTuning& tuning);

}  // namespace orvak
