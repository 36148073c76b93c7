#pragma once

#include "core/Manager.h"
#include "engine/Widgets.h"

namespace orvak {

struct ShortcutWidgets {
    Button* Sell = nullptr;
    Button* Settings = nullptr;
    Button* Upgrades = nullptr;
};

// What holding a button of the main screen does: the sell button locks or unlocks, the settings button saves and quits,
// and Upgrades leads to the automations of the menus.
class Shortcuts : public Manager {
public:
    Shortcuts(MM& mm, const ShortcutWidgets& widgets) : Manager(mm), widgets(widgets) {}

private:
    void Start() override;
    void OpenMenuAutomations();

    const ShortcutWidgets widgets;
};

}  // namespace orvak
