/*
 * Supplies the loop requirement and the seventeen nodes of the tree.
 */
#pragma once

#include "ouroboros/ZagreusTuning.h"

namespace orvak::tuning {

ZagreusTuning Zagreus();

}  // namespace orvak::tuning
