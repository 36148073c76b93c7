#pragma once

#include "frontend/NodeItem.h"
#include "frontend/Shape.h"

namespace orvak {

class SliderItem final : public NodeItem {
public:
    SliderItem(Canvas& canvas, Slider& slider) : NodeItem(canvas, slider), slider(slider) {}

    // The value that puts the knob under this point of the window.
    double ValueAt(QPointF point) const;

private:
    bool Refresh(Seconds) override;

    // The line along which the knob's centre travels.
    Rect Travel() const;

    const Slider& slider;
    Shape track{this}, filled{this}, knob{this};
};

}  // namespace orvak
