/*
 * Supplies the flask, shot and ball kind numbers by value.
 */
#pragma once

#include "effects/kappa/KappaTuning.h"

namespace orvak::tuning {

KappaTuning Kappa();

}  // namespace orvak::tuning
