#pragma once

namespace orvak {

class Installer;
struct AutomationTuning;

// Buying by itself: holding a buy button, and the automation rows.
void InstallHoldToBuy(Installer& in);
void InstallAutomation(Installer& in, const AutomationTuning& tuning);

}  // namespace orvak
