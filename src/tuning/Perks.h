/*
 * Supplies the bonus numbers of all perk paths by value.
 */
#pragma once

#include "singularity/PerkTuning.h"

namespace orvak::tuning {

PerkTuning Perks();

}  // namespace orvak::tuning
