#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

class Button;
class Label;

struct OfflinePanelWidgets {
    Node* offlinePanel = nullptr;
    Label* timeText = nullptr;
    Label* plinkiesText = nullptr;
    Label* starsText = nullptr;
    Label* sunOutputText = nullptr;
    Button* Close = nullptr;
};

// The welcome back aboard: how long the cruise sailed on without the player, and what it earned meanwhile. The
// reckoning of the time away fills it; its close shows the amounts with the gains in them.
class OfflinePanel_SummerEvent : public CruiseComponent {
public:
    OfflinePanel_SummerEvent(Cruise& cruise, const OfflinePanelWidgets& widgets);

    bool hasOfflineGain = false;

    void OpenOfflinePanel();
    // Writes what the time away gave. An away time of nothing changes nothing; one under a minute gave nothing.
    void SetOfflinePanel(double awayTimeInSec, double offlinePlinkies, double offlineStars, double offlineSunOutput,
                         bool lessThanAMinute);
    void CloseOfflinePanel();

private:
    const OfflinePanelWidgets widgets;
};

}  // namespace orvak
