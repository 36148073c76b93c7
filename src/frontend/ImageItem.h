#pragma once

#include "frontend/NodeItem.h"
#include "frontend/Shape.h"

namespace orvak {

// An image or a button. Every button answers the pointer in the same way, whatever it looks like.
class ImageItem final : public NodeItem {
public:
    ImageItem(Canvas& canvas, Image& image) : NodeItem(canvas, image), image(image) {}

    // A pad, or a button that is the backdrop of a whole screen, doesn't.
    bool LooksLikeButton() const;

private:
    bool Refresh(Seconds) override;
    Pose ShownPose() const override;
    bool IsPressed() const;

    const Image& image;
    Shape body{this};
    std::optional<Shape> outline;
};

}  // namespace orvak
