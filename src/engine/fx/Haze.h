#pragma once

#include "engine/Effect.h"
#include "engine/fx/Picture.h"

namespace orvak::fx {

// Bloom without a second pass on the graphics card: adds up the light of a picture's sprites on a coarse grid, and
// blurs it into the picture's haze.
void GatherHaze(const Bloom& bloom, Picture& picture);

// The texels of a haze that hold light, with those beside them that a sample between texels reaches: the rest of the
// haze is dark and adds nothing to what lies under it. Empty where all of it is dark.
struct TexelBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;

    bool operator==(const TexelBox&) const = default;
};
TexelBox LitPart(const Bitmap& haze);

}  // namespace orvak::fx
