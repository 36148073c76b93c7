#pragma once

#include "core/Manager.h"

namespace orvak {

// Opens and closes the full-screen menus, and knows whether the main screen is in view.
class MenuNavigator : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    bool fullScreenMenuIsOpen = false;
    bool isOnMainScreenCalc() const { return true; }
    bool aBulkBuyMenuIsOpen() const { return false; }
    void CheckEverything() {}
    void CloseAllUpgradesMenus(bool /*toMainScreen*/, bool /*skipPlayerMenu*/) {}
    void Canvas1GroupEnable() {}
    void Canvas1GroupDisable() {}
    void BottomMenuCanvasGroupEnable() {}
    void BottomMenuCanvasGroupDisable() {}
};

}  // namespace orvak
