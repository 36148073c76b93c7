#pragma once

#include "core/Manager.h"
#include "kit/Panels.h"

namespace orvak {

// The settings menu's panel.
struct SettingsWidgets : PanelWidgets {};

// A list of ways to other screens, each of which has an owner of its own.
View SettingsScreen(PanelWidgets& widgets, Label*& tip, MM& mm);

// Hands that list to the navigator.
class SettingsMenu : public Manager {
public:
    SettingsMenu(MM& mm, const PanelWidgets& widgets) : Manager(mm), widgets(widgets) {}

private:
    void Start() override;

    const PanelWidgets widgets;
};

}  // namespace orvak
