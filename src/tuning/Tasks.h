/*
 * Supplies the rising list of goals that completed tasks count towards.
 */
#pragma once

#include "tasks/TaskTuning.h"

namespace orvak::tuning {

TaskTuning Tasks();

}  // namespace orvak::tuning
