#pragma once

#include "core/Manager.h"

namespace orvak {

// The automations, which sell and buy for the player on timers.
class Automation : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void SelectMenusRows() {}
    void SetAutomationBulkBuyValue() {}
    void CheckEverything() {}
    void AutomationMenuTextUpdateTick() {}
    void CloseAutomationQuickMenu() {}
    void UpdateMainToggleStates() {}
    void SR_AutomationSetter() {}  // after a reset, each bought automation as the player chose
};

}  // namespace orvak
