/*
 * Keeps a label's laid-out text together with the look it was made from, which Refresh compares
 * with the present one to decide whether to lay out and paint again.
 */
#pragma once

#include "frontend/NodeItem.h"
#include "frontend/Sprite.h"

namespace orvak {

class LabelItem final : public NodeItem {
public:
    LabelItem(Canvas& canvas, Label& label) : NodeItem(canvas, label), label(label) {}

private:
    // All that the image depends on.
    struct Look {
        std::string Text;
        TextStyle Style;
        Rect Box;
        float PixelsPerUnit = 0;
        bool operator==(const Look&) const = default;
    };

    bool Refresh(Seconds elapsed) override;
    void Paint();

    const Label& label;
    Look look;
    // Empty until the first Refresh.
    std::optional<TextBlock> block;
    Sprite sprite{this};
};

}  // namespace orvak
