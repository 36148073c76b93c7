#pragma once

#include <utility>
#include <vector>

#include "engine/fx/Picture.h"

namespace orvak::fx {

// How much of its rectangle a shape lights, from 0 to 1.
float MeanLight(SpriteShape shape);

// Every ink at every level of light, ready tinted, so that sprites need nothing but a plain texture: a row for each ink
// and a column for each level.
class SpriteSheet {
public:
    static constexpr int Cell = 32;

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
