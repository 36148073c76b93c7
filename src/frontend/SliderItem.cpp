/*
 * Draws a slider as three capsules and turns a point of the window back into a value. Refresh and
 * ValueAt both go by Travel, so the knob and the pointer agree.
 */
#include "frontend/SliderItem.h"

namespace orvak {
namespace {

constexpr float KnobRadius = 28, TrackRadius = 7;

}  // namespace

Rect SliderItem::Travel() const {
    const Rect inner = Padded();
    // At least 1 wide, since ValueAt divides by it.
    return {inner.X + KnobRadius, inner.Center().Y, std::max(inner.Width - 2 * KnobRadius, 1.f), 0};
}

double SliderItem::ValueAt(QPointF point) const {
    const double along = (mapFromScene(point).x() / canvas.PixelsPerUnit() - Travel().X) / Travel().Width;
    // Not clamped: a point beyond either end gives a value outside the range.
    return std::lerp(slider.GetRange().Min, slider.GetRange().Max, along);
}

bool SliderItem::Refresh(Seconds) {
    const auto [min, max, step] = slider.GetRange();
    const Rect travel = Travel();
    const float along = max > min ? travel.Width * static_cast<float>((slider.Value() - min) / (max - min)) : 0;
    const auto capsule = [&](Shape& shape, Color color, float from, float to, float radius) {
        const Rect box{travel.X + from - radius, travel.Y - radius, to - from + 2 * radius, 2 * radius};
        shape.Show({.Base = color, .Corner = 2 * radius}, canvas.Pixels(box), canvas.PixelsPerUnit());
    };
    // The track's round ends reach 21 + 7 = 28 past the travel, level with the knob's edge at
    // either end.
    constexpr float Overrun = KnobRadius - TrackRadius;
    capsule(track, slider.Look.Track, -Overrun, travel.Width + Overrun, TrackRadius);
    capsule(filled, slider.Look.Filled, -Overrun, along, TrackRadius);
    capsule(knob, slider.Look.Knob, along, along, KnobRadius);
    return false;
}

}  // namespace orvak
