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
    void SR_AutomationSetter() {}

    // Switches every row off; a locked menu row stays as it is.
    void DisableAllAutomations() {
        for (AutoRow row = AutoRow::Sales; row <= AutoRow::Tiberius2; row = AutoRow(int(row) + 1)) {
            const bool locked = PerMenuAutoRow<bool>::Has(row) && mm.AutoLocked[row];
            if (!locked) mm.Sit[row] = false;
        }
    }  // after a reset, each bought automation as the player chose
};

}  // namespace orvak
