#pragma once

#include "automation/Automation.h"

namespace orvak::tuning {

// The particle rows in Cash, the menu rows in Data Cubes, and the research groups in Cash.
AutomationTuning Automations();

}  // namespace orvak::tuning
