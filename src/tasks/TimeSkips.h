#pragma once

#include "core/Manager.h"
#include "tasks/TaskWidgets.h"

namespace orvak {

// Grants the production of a stretch of time at once, as a reward or for time away, and keeps the toolbelt whose items
// do it.
class TimeSkips : public Manager {
public:
    TimeSkips(MM& mm, const ToolbeltWidgets& widgets);

    // Particles and G-Points, but never Cash. Away from the game, each level of module 1 earns 5 % of the G-Points.
    void TimeSkipBonuses(Seconds time, bool offline);
    BD GPointsFor(Seconds time, bool offline) const;
    bool BoostInProgress = false;  // while a grant runs: nothing else grants, and the automations wait

    // The toolbelt: the 3-, 5- and 12-minute items, each used from its confirmation.
    void OpenToolbelt(bool toggle);
    void CloseToolbelt();
    void CheckToolbeltButton();
    void Open(int item);  // 1 to 3
    void Use(int item);
    bool ToolbeltIsOpen = false;

private:
    void Start() override;
    void ShowAmounts();

    const ToolbeltWidgets widgets;
};

}  // namespace orvak
