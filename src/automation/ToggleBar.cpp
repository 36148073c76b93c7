/*
 * Builds a facility menu's automation strip, hidden at first: the row's switch above a grid of its
 * lines' switches.
 */
#include "automation/ToggleBar.h"

#include "automation/Automation.h"
#include "kit/Kit.h"

namespace orvak {

View AutomationToggleBar(AutoRow row, ToggleBarWidgets& widgets) {
    // Without this a second build would append to the old pointers, and positions would no longer
    // match the row's lines.
    widgets.Lines.clear();
    Views lines;
    for (const AutomationLine& line : AutomationLines()) {
        if (line.Row != row) continue;
        lines.push_back(SmallSwitch(std::string(line.Name), line.Title).Bind(widgets.Lines.emplace_back()));
    }
    return Card({Row({Strong("Automation").Grow(), OnOffSwitch("switch").Bind(widgets.Switch)}).Gap(theme::Gap),
                 Grid(2, lines).Gap(theme::SmallGap).Named("lines")})
        .Gap(theme::SmallGap)
        .Named("automation")
        .Hidden()
        .Bind(widgets.Bar);
}

}  // namespace orvak
