/*
 * Scrolls a list by moving one content item that holds the children in its flow, and draws an
 * indicator beside them. The geometry keeps the scroll position. ScrollBy changes it at once,
 * while Glide only notes a distance that Refresh works off frame by frame.
 */
#include "frontend/ListItem.h"

namespace orvak {
namespace {

// Rows get their items a little before they come into view, as their dots and outlines may stick out.
constexpr float Lookahead = 120;

constexpr float IndicatorWidth = 7, IndicatorMargin = 4, ShortestIndicator = 80;
constexpr Color IndicatorColor = White.WithAlpha(0.22f);
constexpr double IndicatorZ = 1e7;

}  // namespace

ListItem::ListItem(Canvas& canvas, ScrollList& list)
    : NodeItem(canvas, list), list(list), geometry(canvas.GetGeometry()) {
    setClip(true);
    indicator.setZ(IndicatorZ);
}

void ListItem::ScrollBy(float distance) {
    geometry.SetScroll(list, geometry.Scroll(list) + distance);
    canvas.Touch(list);
}

void ListItem::Glide(float distance, Seconds ease) {
    // A glide in the same direction adds up, 260 on top of 100 left making 360; one in the other
    // direction replaces what was left.
    glideLeft = distance + (glideLeft * distance > 0 ? glideLeft : 0);
    glideEase = ease;
    canvas.Touch(list);
}

bool ListItem::Refresh(Seconds elapsed) {
    if (const auto target = list.TakeScrollRequest()) {
        Stop();
        geometry.ScrollTo(list, *target);
    }
    if (glideLeft != 0) {
        // The exponential makes the path independent of the frame rate. With 100 left and an ease
        // of 50 ms, a frame of 10 ms leaves about 82.
        const float left = glideLeft * static_cast<float>(std::exp(-elapsed / glideEase));
        const float goal = geometry.Scroll(list) + glideLeft - (std::abs(left) < 1 ? 0 : left);
        geometry.SetScroll(list, goal);
        // A scroll other than the goal means that the geometry didn't take it in full, so the
        // glide ends there.
        glideLeft = std::abs(left) < 1 || geometry.Scroll(list) != goal ? 0 : left;
    }
    shift = geometry.ScrollShift(list);
    content->setPosition(QPoint(canvas.Pixels(shift.X), canvas.Pixels(shift.Y)));
    ShowIndicator();
    return glideLeft != 0;
}

NodeItem::Holder ListItem::HolderFor(const Node& child) {
    if (!geometry.InFlow(child)) return {this, std::nullopt};
    // The view in the content's coordinates. It needs the shift that Refresh has just set, before
    // the children are updated.
    const Rect inView{-shift.X, -shift.Y, place.Width, place.Height};
    return {content, inView.Inset({-Lookahead, -Lookahead, -Lookahead, -Lookahead})};
}

void ListItem::ShowIndicator() {
    const float range = geometry.ScrollRange(list);
    indicator.setVisible(range > 0);
    if (range <= 0) return;

    const bool sideways = geometry.ScrollsSideways(list);
    const float rail = (sideways ? place.Width : place.Height) - 2 * IndicatorMargin;
    // With a rail of 400, a range of 400 gives a length of 200; a range of 3600 would give 40 and
    // is raised to 80. The rail itself is the upper limit.
    const float length = std::min(std::max(rail * rail / (rail + range), ShortestIndicator), rail);
    const float along = IndicatorMargin + (rail - length) * geometry.Scroll(list) / range;
    const float across = (sideways ? place.Height : place.Width) - IndicatorMargin - IndicatorWidth;
    const Rect box =
        sideways ? Rect{along, across, length, IndicatorWidth} : Rect{across, along, IndicatorWidth, length};
    indicator.Show({.Base = IndicatorColor, .Corner = IndicatorWidth}, canvas.Pixels(box), canvas.PixelsPerUnit());
}

}  // namespace orvak
