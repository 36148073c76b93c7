#pragma once

#include "engine/View.h"

namespace orvak {

// The Kappa plasm's own effect, for the Kappa scene's stage.
View KappaEffect();

}  // namespace orvak
