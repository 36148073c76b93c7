#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Widgets.h"

namespace orvak {

// A box in canvas units.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    Point Size() const { return {Width, Height}; }
    Point Center() const { return {X + Width / 2, Y + Height / 2}; }
    Rect Moved(Point by) const { return {X + by.X, Y + by.Y, Width, Height}; }
    Rect Inset(const Insets& insets) const;
    bool Meets(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A line of text is this many times as tall as its largest letters' size.
inline constexpr float LineSpacing = 1.22f;

class TextMeasure {
public:
    // Without wrapping or shrinking.
    virtual float Width(const Label& label) = 0;
    virtual float Height(const Label& label, float width) = 0;

protected:
    ~TextMeasure() = default;
};

// Works out where visible nodes are, by the rules of Layout.h: widths first, then heights for those widths. All is done
// on demand and kept until the node changes, so a row far down a list is measured but never arranged.
class Geometry {
public:
    explicit Geometry(TextMeasure& text) : text(text) {}

    void SetCanvasSize(Point size);
    Point CanvasSize() const { return canvas; }
    void Changed(const Node& node, Change change);
    void Forget(const Node& node) { boxes.erase(&node); }

    const Layout& LayoutOf(const Node& node) const { return node.GetLayout(canvas.X > canvas.Y, IsShort()); }
    const std::vector<Node*>& ActiveChildren(const Node& node);

    // Whether it takes room among its siblings. Only what does is scrolled by a list.
    bool InFlow(const Node& node) const { return !LayoutOf(node).Floating && !node.Anchor(); }

    // Within the parent, before any scrolling or pose.
    Rect Place(const Node& node);

    // Where it is seen: scrolled, and moved by the poses' offsets.
    Rect OnCanvas(const Node& node);

    // How far a list is scrolled, kept within 0 and its range.
    bool ScrollsSideways(const Node& list) const { return LayoutOf(list).Arrange == Flow::Row; }
    float ScrollRange(const Node& list);
    float Scroll(const Node& list);
    Point ScrollShift(const Node& list);
    void SetScroll(const Node& list, float offset);
    void ScrollTo(const Node& list, const Node& target);

private:
    // A length as the content would have it, and as far as it can give way.
    struct Span {
        float Least = 0, Wanted = 0;
        float Within(float room) const { return std::max(Least, std::min(room, Wanted)); }
    };
    struct Share;
    struct Limits;

    struct Box {
        std::optional<std::vector<Node*>> Active;
        std::optional<Span> Width, Height;
        float HeightIsFor = 0;
        std::optional<Point> ArrangedFor;
        Rect Place;
        float ScrollRange = 0, Scroll = 0;
    };

    std::vector<Node*> FlowChildren(const Node& node);
    // The lifted node that a stand-in is measured as.
    static const Node* StandsFor(const Node& node);

    Span Width(const Node& node);
    Span Height(const Node& node, float width);
    Span ContentWidth(const Node& node);
    Span ContentHeight(const Node& node, float width);
    float InnerWidth(const Node& node, float width);
    std::vector<float> ChildWidths(const Node& node, const std::vector<Node*>& children, float width);
    std::vector<Share> Lines(const Node& node, const std::vector<Node*>& children, const std::vector<float>& widths);

    void Arrange(const Node& node);
    void ArrangeRow(const Node& node, const Rect& inner);
    void ArrangeLines(const Node& node, const Rect& inner);

    // The part of the cell that the node takes; `usual` stands in for Align::Auto.
    Rect FitAcross(const Node& node, Rect cell, Align usual);
    Rect FitDown(const Node& node, Rect cell, Align usual);
    float WholeChildren(const Node& list, float width, float room);
    Rect Fit(const Node& node, Rect cell, Align usual = Align::Stretch);

    static std::vector<float> Divide(const std::vector<Share>& shares, float room);
    bool IsShort() const { return canvas.X <= canvas.Y && canvas.Y < 2 * canvas.X; }

    TextMeasure& text;
    Point canvas = SmallestCanvas;
    std::unordered_map<const Node*, Box> boxes;
};

}  // namespace orvak
