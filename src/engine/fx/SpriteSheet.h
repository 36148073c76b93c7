#pragma once

#include <utility>
#include <vector>

#include "engine/fx/Picture.h"

namespace orvak::fx {

// How much of its rectangle a shape lights, from 0 to 1.
float MeanLight(SpriteShape shape);

// Whether any of a shape's rectangle hides what is behind it, however dimly it is lit.
bool HidesGround(SpriteShape shape);

// Every ink, ready tinted: a row of two cells for each ink, its light on the left and what of it hides the ground on
// the right. A sprite's level of light scales the left cell alone, so that a stone dimmed by distance still hides what
// lies behind it. The light is kept at a share of its strength, since a hot core lights past white before it is dimmed.
class SpriteSheet {
public:
    static constexpr int Cell = 32;
    static constexpr float Headroom = 2;

    // What the left cell is scaled by at a level of light.
    static constexpr float Brightness(int level) { return Headroom * Sprite::LightOf(level); }

    // Draws the sheet again if it was for other inks, and says whether it did.
    bool Prepare(const std::vector<Ink>& wanted);
    const Bitmap& Image() const { return image; }
    // Hands the sheet over to whoever keeps it as a texture: one of many inks is megabytes, and is best kept once.
    // Until it is for other inks the sheet then has no image; a paint draws it again first.
    Bitmap TakeImage() { return std::exchange(image, {}); }

    // Paints a picture without a graphics card, into a bitmap of the size of its box.
    void Paint(const Picture& picture, Bitmap& canvas);

private:
    void PaintSprite(const Sprite& sprite, Bitmap& canvas) const;

    std::vector<Ink> inks;
    Bitmap image;
};

}  // namespace orvak::fx
