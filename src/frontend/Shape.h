#pragma once

#include "engine/Widgets.h"
#include "frontend/Sprite.h"

namespace orvak {

// Draws a Surface. A plain rounded rectangle is painted small and stretched, so a large one costs no more than a small
// one, and a bar that fills isn't painted again.
class Shape : public Sprite {
public:
    using Sprite::Sprite;

    // The box is in pixels, and the surface in canvas units. A shape that is drawn scaled is painted whole, as the
    // seams of a stretched one would show.
    void Show(Surface surface, QRect box, float pixelsPerUnit, float fill = 1, bool scaled = false);

private:
    // All that the image depends on, in pixels.
    struct Look {
        Surface Is;
        QSize Size;
        float Fill = 1;
        bool Whole = false;
        bool operator==(const Look&) const = default;
    };
    QImage Paint() const;

    Look look;
};

}  // namespace orvak
