#pragma once

#include "engine/Effect.h"
#include "engine/fx/Picture.h"

namespace orvak::fx {

// Bloom without a second pass on the graphics card: adds up the light of a picture's sprites on a coarse grid, and
// blurs it into the picture's haze.
void GatherHaze(const Bloom& bloom, Picture& picture);

}  // namespace orvak::fx
