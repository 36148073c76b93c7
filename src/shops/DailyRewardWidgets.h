#pragma once

#include "core/Family.h"
#include "kit/Panels.h"

namespace orvak {

// A gift's tile: tapped, it is claimed.
struct GiftTileWidgets {
    Button* Tile = nullptr;
    Image* Icon = nullptr;
    Node* Overlay = nullptr;  // the tick of a claimed day
    Label* Amount = nullptr;  // "+20"
    Label* Day = nullptr;
};

struct DailyRewardWidgets {
    PanelWidgets Menu;
    Numbered<GiftTileWidgets, 1, 16> Days;
    Button* PermanentBonusesButton = nullptr;  // pulses while the day's bonus waits
    Node* PermanentBonusesOverlay = nullptr;   // over it while it doesn't
    Label* PermanentBonusDaysText = nullptr;
    Label* CashTotalBonusText = nullptr;
    Label* DCTotalBonusText = nullptr;
    Label* CurrentDayAndCooldownText = nullptr;
    Node* LoadingOverlay = nullptr;       // while the menu waits to know the date
    Node* MainNotificationDot = nullptr;  // on the main screen's button
};

// "daily-rewards", with the gifts "daily-rewards/day-1" to "day-16" and the permanent bonus "daily-rewards/claim".
View DailyRewardsScreen(DailyRewardWidgets& widgets);

}  // namespace orvak
