#pragma once

#include "loop/TrustedTime.h"

namespace orvak {

// The pay for time away, by the time that the game trusts.
class OfflineIncome : public TrustedTime {
public:
    using TrustedTime::TrustedTime;

    bool GameWasStarted = false;

    // The end of start-up.
    void WarningPanelContinueButton();

    // Not built yet
    void HideWelcome() {}
};

}  // namespace orvak
