#pragma once

#include <vector>

#include "core/state/AutomationState.h"
#include "engine/View.h"

namespace orvak {

class Toggle;

// A facility menu's own strip of its automation row: the row's switch and a switch for each line it may buy, as in
// the automation menu. It shows once the first singularity item is claimed and the row bought.
struct ToggleBarWidgets {
    Node* Bar = nullptr;
    Toggle* Switch = nullptr;
    std::vector<Toggle*> Lines;  // in the order of AutomationLines(), those of the row only
};

// "automation", with "automation/switch" and the lines' "automation/lines/scientists".
View AutomationToggleBar(AutoRow row, ToggleBarWidgets& widgets);

}  // namespace orvak
