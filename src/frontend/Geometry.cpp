/*
 * Measures and arranges a tree of nodes on demand. Asking for a node's place arranges its parent,
 * which first asks for its own place, and so on up to the root, which fills the canvas. Arranging
 * measures widths, then heights for those widths, and divides the room among the children. The
 * results are kept in one box a node, so Changed has to be told of a change before the next
 * question, or the old places come back. Boxes are keyed by address: one left from a deleted node
 * would be taken up by a new node there, unless Forget removes it.
 */
#include "frontend/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvak {
namespace {

// Finite on purpose: Divide halves the way between 0 and this, and half of infinity would still be
// infinity.
constexpr float Unlimited = 1e9f;
// A list may be squeezed to this length in the direction it scrolls, since the rest can be
// scrolled to.
constexpr float ShortestList = 120;
constexpr Point SliderSize{300, 80};

// In multiples of the text's size.
constexpr float NarrowestText = 2, FieldWidth = 8;

// Without the check, a count of 0 would wrap round in the unsigned subtraction and give a huge
// gap.
float Gaps(const Layout& layout, std::size_t count) {
    return count > 1 ? layout.Gap * static_cast<float>(count - 1) : 0;
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

// At least 1, because callers divide by it and take remainders.
std::size_t PerLine(const Layout& layout) {
    return layout.Arrange == Flow::Grid ? static_cast<std::size_t>(std::max(layout.Columns, 1)) : 1;
}

// Three columns with gaps of 10 in a width of 320 get (320 - 20) / 3 = 100 each.
float CellWidth(const Layout& layout, float innerWidth) {
    return std::max(innerWidth - Gaps(layout, PerLine(layout)), 0.f) / static_cast<float>(PerLine(layout));
}

Align Or(Align align, Align usual) {
    return align == Align::Auto ? usual : align;
}

// How much of the spare room goes before a thing aligned like this.
float Lead(Align align, float spare) {
    // Stretch ends up in the middle too, which shows when a node's own limits keep it from filling
    // its cell. A negative spare centres a node that is too large, so that it hangs out on both
    // sides.
    return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

// Content longer than its room starts at the near edge, as a negative spare counts as 0.
float Justified(const Layout& layout, float spare) {
    return layout.Justify == Align::Center || layout.Justify == Align::End ? Lead(layout.Justify, std::max(spare, 0.f))
                                                                           : 0;
}

}  // namespace

Rect Rect::Inset(const Insets& by) const {
    return {X + by.Left, Y + by.Top, std::max(Width - by.Left - by.Right, 0.f),
            std::max(Height - by.Top - by.Bottom, 0.f)};
}

// Boxes that merely touch at an edge count as meeting.
bool Rect::Meets(const Rect& other) const {
    return X <= other.X + other.Width && other.X <= X + Width && Y <= other.Y + other.Height && other.Y <= Y + Height;
}

// What a node's own layout allows in one direction.
struct Geometry::Limits {
    // Zero means unset. A fixed length overrides both bounds, and a maximum below the minimum is
    // raised to it, since std::clamp needs its bounds in order: a minimum of 200 with a maximum of
    // 100 gives 200 to 200.
    Limits(float fixed, float min, float max)
        : Min(fixed > 0 ? fixed : min),
          Max(fixed > 0 ? fixed
              : max > 0 ? std::max(min, max)
                        : Unlimited) {}
    static Limits Across(const Layout& layout) { return {layout.Width, layout.MinWidth, layout.MaxWidth}; }
    static Limits Down(const Layout& layout) { return {layout.Height, layout.MinHeight, layout.MaxHeight}; }

    float Clamp(float length) const { return std::clamp(length, Min, Max); }
    // Padding is added before the limits apply, so a node's minimum and maximum include its
    // padding.
    Span Clamp(Span span, float padding) const { return {Clamp(span.Least + padding), Clamp(span.Wanted + padding)}; }

    float Min, Max;
};

// A claim on the length of a row or column.
struct Geometry::Share {
    Span Length;
    float Grow = 0;
    // Caps growth alone; Divide doesn't read it for a share that doesn't grow.
    float Most = Unlimited;
};

void Geometry::SetCanvasSize(Point size) {
    // These are the same tests by which LayoutOf picks a layout, and the two must stay in step.
    // 1080 by 1920 gives 1, as 1920 is less than 2160, and 1080 by 2400 gives 0.
    const auto shape = [](Point canvas) { return canvas.X > canvas.Y ? 2 : canvas.Y < 2 * canvas.X ? 1 : 0; };
    if (shape(size) != shape(canvas)) {
        // Another shape may mean another layout for a node, so all measures go and only the scroll
        // offsets stay.
        for (auto& [node, box] : boxes) box = {.Scroll = box.Scroll};
    }
    // Within one shape nothing need be cleared: the root's place follows the canvas, and Arrange
    // compares each size with the one it last arranged for.
    canvas = size;
}

void Geometry::Changed(const Node& node, Change change) {
    if (change == Change::Look) return;
    // Whether a node is active alters its parent's list of children and not its own measures, so
    // the clearing starts at the parent.
    const Node* const first = change == Change::Active ? node.Parent() : &node;
    // Every ancestor's size may rest on this one's. The walk ends after an inactive node, because
    // its parent doesn't count it.
    for (const Node* outer = first; outer; outer = outer->IsActive() ? outer->Parent() : nullptr) {
        const auto found = boxes.find(outer);
        if (found == boxes.end()) continue;
        Box& box = found->second;
        box.Width = box.Height = std::nullopt;
        box.ArrangedFor.reset();
        // Only the starting node can have gained or lost active children; those further out keep
        // their lists.
        if (outer == first && change != Change::Size) box.Active.reset();
    }
    // A lifted node is measured for its stand-in too.
    for (const Node* outer = first; outer; outer = outer->IsActive() ? outer->Parent() : nullptr)
        if (outer->IsLifted()) Changed(*outer->Anchor(), Change::Size);
}

// Built at the first request and kept. The reference holds until a change of the node or of the
// canvas shape drops the list, so don't keep it across either.
const std::vector<Node*>& Geometry::ActiveChildren(const Node& node) {
    auto& active = boxes[&node].Active;
    if (!active) {
        active.emplace();
        for (const auto& child : node.Children()) {
            if (child->IsActive()) active->push_back(child.get());
        }
    }
    return *active;
}

std::vector<Node*> Geometry::FlowChildren(const Node& node) {
    // A copy, so that the filtering leaves the kept list whole: Arrange still needs the floating
    // children from it.
    std::vector<Node*> children = ActiveChildren(node);
    std::erase_if(children, [this](const Node* child) { return !InFlow(*child); });
    return children;
}

// Measuring.

const Node* Geometry::StandsFor(const Node& node) {
    return node.GetKind() == Kind::StandIn ? static_cast<const StandIn&>(node).Lifted() : nullptr;
}

Geometry::Span Geometry::Width(const Node& node) {
    if (const Node* lifted = StandsFor(node)) return Width(*lifted);
    const Layout& layout = LayoutOf(node);
    if (layout.Width > 0) return {layout.Width, layout.Width};
    // This reference is held while the children are measured, which adds boxes. An unordered_map
    // leaves its elements in place as it grows; a container that moves them would break this.
    Box& box = boxes[&node];
    if (!box.Width) {
        Span content = ContentWidth(node);
        // Done before the padding is added: content that can shrink to 700, with padding of 10 on
        // both sides, gives a least width of 140.
        if (node.GetKind() == Kind::ScrollList && ScrollsSideways(node))
            content.Least = std::min(content.Least, ShortestList);
        box.Width = Limits::Across(layout).Clamp(content, layout.Padding.Left + layout.Padding.Right);
    }
    return *box.Width;
}

Geometry::Span Geometry::Height(const Node& node, float width) {
    if (const Node* lifted = StandsFor(node)) return Height(*lifted, width);
    const Layout& layout = LayoutOf(node);
    if (layout.Height > 0) return {layout.Height, layout.Height};
    Box& box = boxes[&node];
    // Only the height for the last width asked about is kept, so asking by turns for two widths
    // measures again each time.
    if (!box.Height || box.HeightIsFor != width) {
        Span content = ContentHeight(node, InnerWidth(node, width));
        if (node.GetKind() == Kind::ScrollList && !ScrollsSideways(node))
            content.Least = std::min(content.Least, ShortestList);
        box.Height = Limits::Down(layout).Clamp(content, layout.Padding.Top + layout.Padding.Bottom);
        box.HeightIsFor = width;
    }
    return *box.Height;
}

Geometry::Span Geometry::ContentWidth(const Node& node) {
    // A slider wants 300 and can be squeezed until it is as wide as it is tall, 80.
    if (node.GetKind() == Kind::Slider) return {SliderSize.Y, SliderSize.X};
    if (node.GetKind() == Kind::TextField) {
        const float size = static_cast<const TextField&>(node).Rules.Style.Size;
        return {NarrowestText * size, FieldWidth * size};
    }
    if (node.GetKind() == Kind::Label) {
        const auto& label = static_cast<const Label&>(node);
        const float wanted = text.Width(label);
        // The smaller of the two, so that a short label isn't made wider than its text: 30 wide at
        // size 20 it keeps 30, not 40.
        return {std::min(wanted, NarrowestText * label.Style().Size), wanted};
    }

    const Layout& layout = LayoutOf(node);
    const std::vector<Node*> children = FlowChildren(node);
    Span total;
    if (layout.Arrange == Flow::Row) {
        // Growing children are given room by share, so the one that needs most for its share sets it for all.
        float shares = 0, perShare = 0;
        for (const Node* child : children) {
            const Span width = Width(*child);
            // A fixed width doesn't grow. Divide comes to the same end, because such a child's
            // least and most are equal.
            const float grow = LayoutOf(*child).Width > 0 ? 0 : LayoutOf(*child).Grow;
            total.Least += width.Least;
            shares += grow;
            if (grow > 0) perShare = std::max(perShare, width.Wanted / grow);
            if (grow <= 0) total.Wanted += width.Wanted;
        }
        const float gaps = Gaps(layout, children.size());
        // Children that want 100 with Grow 1 and 300 with Grow 2 need 100 and 150 a share. Three
        // shares of 150 make 450, which Divide splits into 150 and 300.
        return {total.Least + gaps, total.Wanted + shares * perShare + gaps};
    }
    for (const Node* child : children) {
        const Span width = Width(*child);
        total = {std::max(total.Least, width.Least), std::max(total.Wanted, width.Wanted)};
    }
    const auto cells = static_cast<float>(PerLine(layout));
    const float gaps = Gaps(layout, PerLine(layout));
    // The widest child sets the width of all the cells: 90 in three columns with gaps of 10 makes
    // 290. Outside a grid there is one cell and no gap.
    return {total.Least * cells + gaps, total.Wanted * cells + gaps};
}

// The width is the inner one, with the padding already taken off; Height adds the vertical padding
// afterwards.
Geometry::Span Geometry::ContentHeight(const Node& node, float width) {
    const auto exactly = [](float height) { return Span{height, height}; };
    switch (node.GetKind()) {
        case Kind::Label: return exactly(text.Height(static_cast<const Label&>(node), width));
        case Kind::TextField: return exactly(LineSpacing * static_cast<const TextField&>(node).Rules.Style.Size);
        case Kind::Slider: return exactly(SliderSize.Y);
        default: break;
    }
    const std::vector<Node*> children = FlowChildren(node);
    const std::vector<Share> lines = Lines(node, children, ChildWidths(node, children, width));
    Span total = exactly(Gaps(LayoutOf(node), lines.size()));
    for (const Share& line : lines) total = {total.Least + line.Length.Least, total.Wanted + line.Length.Wanted};
    return total;
}

float Geometry::InnerWidth(const Node& node, float width) {
    const float inner = Rect{.Width = width}.Inset(LayoutOf(node).Padding).Width;
    const bool unbounded = node.GetKind() == Kind::ScrollList && ScrollsSideways(node);
    // What a sideways list holds may be wider than the list, so its children are given all the
    // width they want.
    return unbounded ? std::max(inner, ContentWidth(node).Wanted) : inner;
}

// The widths come in the order of the children, and Lines and the arranging methods match the two
// by index.
std::vector<float> Geometry::ChildWidths(const Node& node, const std::vector<Node*>& children, float width) {
    const Layout& layout = LayoutOf(node);
    if (layout.Arrange == Flow::Row) {
        std::vector<Share> shares;
        for (const Node* child : children) {
            shares.push_back({Width(*child), LayoutOf(*child).Grow, Limits::Across(LayoutOf(*child)).Max});
        }
        return Divide(shares, width - Gaps(layout, children.size()));
    }
    // By default a child in a free layout keeps the width it wants, while the others fill their
    // cell.
    const Align usual = layout.Arrange == Flow::Free ? Align::Center : Align::Stretch;
    std::vector<float> widths;
    for (const Node* child : children)
        widths.push_back(FitAcross(*child, {.Width = CellWidth(layout, width)}, usual).Width);
    return widths;
}

// A column has a line for each child and a grid one for every few; the other flows have all in one.
std::vector<Geometry::Share> Geometry::Lines(const Node& node, const std::vector<Node*>& children,
                                             const std::vector<float>& widths) {
    const Layout& layout = LayoutOf(node);
    const bool isColumn = layout.Arrange == Flow::Column;
    // Zero when a row has no children, but then the loop below, with its remainder, doesn't run.
    const std::size_t perLine = isColumn || layout.Arrange == Flow::Grid ? PerLine(layout) : children.size();
    std::vector<Share> lines;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Layout& own = LayoutOf(*children[i]);
        if (i % perLine == 0) lines.push_back({.Grow = isColumn ? own.Grow : 0, .Most = Limits::Down(own).Max});
        const Span height = Height(*children[i], widths[i]);
        Span& line = lines.back().Length;
        // A line is as tall as its tallest child.
        line = {std::max(line.Least, height.Least), std::max(line.Wanted, height.Wanted)};
    }
    return lines;
}

// Those that don't grow get what they want, and those that do share the rest. When even that is too much, the longest
// give way first.
std::vector<float> Geometry::Divide(const std::vector<Share>& shares, float room) {
    float claimed = 0;
    for (const Share& share : shares) claimed += share.Grow > 0 ? share.Length.Least : share.Length.Wanted;
    // The small allowance keeps rounding in the sums from making lengths that just fit count as
    // too long.
    const bool isShort = claimed > room + 0.01f;

    std::vector<float> lengths(shares.size());
    // Sets all lengths for one level and returns their sum. The sum never falls as the level
    // rises, which the search below relies on. With enough room the level is the length for one
    // unit of Grow; when short, it is what each may have beyond its least.
    const auto fillTo = [&](float level) {
        std::ranges::transform(shares, lengths.begin(), [&](const Share& share) {
            const auto [least, wanted] = share.Length;
            if (share.Grow > 0) return isShort ? least : std::max(least, std::min(level * share.Grow, share.Most));
            // Two that can shrink to 50 and want 100 and 300, in a room of 250, meet at level 100:
            // the first keeps its 100 and the second is cut to 150.
            return isShort ? std::min(least + level, wanted) : wanted;
        });
        return Sum(lengths);
    };

    float low = 0, high = Unlimited;
    // Even with growth at its limit all fits, so the remaining room is left over for the caller to
    // place.
    if (fillTo(high) <= room + 0.01f) return lengths;
    // Halving 1e9 this often narrows it to about what a float can tell apart at ordinary lengths.
    for (int step = 0; step < 48; ++step) {
        const float middle = (low + high) / 2;
        (fillTo(middle) > room ? high : low) = middle;
    }
    // The last level tried may have been too high, so the lengths are set again from the one known
    // to fit. If not even the least lengths fit, low is still 0 and they overflow the room.
    fillTo(low);
    return lengths;
}

// Arranging.

Rect Geometry::Place(const Node& node) {
    if (!node.Parent()) return {0, 0, canvas.X, canvas.Y};
    // Worked out afresh at each call and not kept, since the anchor can move by scrolling or by a
    // pose without this node changing.
    if (const Node* anchor = node.Anchor(); anchor && anchor->IsVisible()) {
        const Rect parent = OnCanvas(*node.Parent());
        // OnCanvas adds the parent's position again, so it is taken off here.
        const Rect under = OnCanvas(*anchor).Moved({-parent.X, -parent.Y});
        const Point overhang = LayoutOf(node).Overhang;
        const Point more{under.Width * overhang.X, under.Height * overhang.Y};
        // An overhang of 0.2 on an anchor 100 wide makes a cell 120 wide that starts 10 before it.
        return Fit(node, {under.X - more.X / 2, under.Y - more.Y / 2, under.Width + more.X, under.Height + more.Y});
    }
    Arrange(*node.Parent());
    // Arrange writes places for active children only; an inactive node gets what its box last
    // held.
    return boxes[&node].Place;
}

Rect Geometry::OnCanvas(const Node& node) {
    Rect rect = Place(node).Moved(node.AnimatedPose().Offset);
    if (const Node* parent = node.Parent()) {
        const Rect outer = OnCanvas(*parent);
        rect = rect.Moved({outer.X, outer.Y});
        // The scroll shift applies to the list's flow children and, through this recursion, to all
        // inside them.
        if (parent->GetKind() == Kind::ScrollList && InFlow(node)) rect = rect.Moved(ScrollShift(*parent));
    }
    return rect;
}

void Geometry::Arrange(const Node& node) {
    // Comes first, as it brings the ancestors' arrangement up to date, and with it this node's
    // size.
    const Point size = Place(node).Size();
    Box& box = boxes[&node];
    if (std::exchange(box.ArrangedFor, size) == size) return;

    const Layout& layout = LayoutOf(node);
    const Rect whole{0, 0, size.X, size.Y};
    Rect inner = whole.Inset(layout.Padding);
    if (node.GetKind() == Kind::ScrollList) {
        const Point seen = inner.Size();
        inner.Width = InnerWidth(node, size.X);
        if (!ScrollsSideways(node)) inner.Height = std::max(inner.Height, ContentHeight(node, inner.Width).Wanted);
        // One of the two differences is zero, as a list grows only in the direction it scrolls.
        // Content 1000 tall seen through 400 gives a range of 600; half a unit or less is taken
        // for rounding.
        const float range = inner.Width - seen.X + inner.Height - seen.Y;
        box.ScrollRange = range > 0.5f ? range : 0;
    }

    if (layout.Arrange == Flow::Row) ArrangeRow(node, inner);
    if (layout.Arrange == Flow::Column || layout.Arrange == Flow::Grid) ArrangeLines(node, inner);
    for (const Node* child : ActiveChildren(node)) {
        Rect& place = boxes[child].Place;
        if (!InFlow(*child)) {
            // A floating child is fitted to the whole box, padding included, and takes no part in
            // the scrolled content.
            place = Fit(*child, whole);
        } else if (layout.Arrange == Flow::Stack) {
            place = Fit(*child, inner);
        } else if (layout.Arrange == Flow::Free) {
            place = Fit(*child, inner, Align::Center);
            // At places the child's middle as a fraction of the whole box: 0.25 of 400 with a
            // child 60 wide gives 100 - 30 = 70.
            place.X = LayoutOf(*child).At.X * size.X - place.Width / 2;
            place.Y = LayoutOf(*child).At.Y * size.Y - place.Height / 2;
        }
    }
}

void Geometry::ArrangeRow(const Node& node, const Rect& inner) {
    const Layout& layout = LayoutOf(node);
    const std::vector<Node*> children = FlowChildren(node);
    const std::vector<float> widths = ChildWidths(node, children, inner.Width);
    float x = inner.X + Justified(layout, inner.Width - Sum(widths) - Gaps(layout, widths.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        boxes[children[i]].Place = FitDown(*children[i], {x, inner.Y, widths[i], inner.Height}, Align::Center);
        x += widths[i] + layout.Gap;
    }
}

void Geometry::ArrangeLines(const Node& node, const Rect& inner) {
    const Layout& layout = LayoutOf(node);
    const std::vector<Node*> children = FlowChildren(node);
    const std::vector<float> widths = ChildWidths(node, children, inner.Width);
    std::vector<Share> lines = Lines(node, children, widths);
    const float room = inner.Height - Gaps(layout, lines.size());

    // A column that is just as tall as its content has nothing to share out.
    float wanted = 0;
    for (const Share& line : lines) wanted += line.Length.Wanted;
    // Growing children that want 100 and 50 keep those heights in a room of 150. Divide would
    // level them to 75 each if their least heights allowed it.
    if (std::abs(wanted - room) < 0.1f) {
        for (Share& line : lines) line = {{line.Length.Wanted, line.Length.Wanted}};
    }

    const std::vector<float> heights = Divide(lines, room);
    const std::size_t perLine = PerLine(layout);
    const float cellWidth = CellWidth(layout, inner.Width);
    float y = inner.Y + Justified(layout, room - Sum(heights));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float x = inner.X + static_cast<float>(i % perLine) * (cellWidth + layout.Gap);
        const Rect cell{x, y, cellWidth, heights[i / perLine]};
        const Rect across = FitAcross(*children[i], cell, Align::Stretch);
        // A column's line already has the height worked out for its one child, while a grid cell
        // may be taller than the child in it.
        boxes[children[i]].Place =
            layout.Arrange == Flow::Grid ? FitDown(*children[i], across, Align::Stretch) : across;
        if ((i + 1) % perLine == 0) y += cell.Height + layout.Gap;
    }
}

Rect Geometry::FitAcross(const Node& node, Rect cell, Align usual) {
    const Align align = Or(LayoutOf(node).AlignX, usual);
    // A stretched node still keeps to its own limits: with a maximum of 120 in a cell of 200 it is
    // 120 wide and, by Lead, starts 40 in.
    const float width =
        align == Align::Stretch ? Limits::Across(LayoutOf(node)).Clamp(cell.Width) : Width(node).Within(cell.Width);
    return {cell.X + Lead(align, cell.Width - width), cell.Y, width, cell.Height};
}

// The cell must already have the node's final width, because the height is measured for it.
Rect Geometry::FitDown(const Node& node, Rect cell, Align usual) {
    const Align align = Or(LayoutOf(node).AlignY, usual);
    float height = align == Align::Stretch ? Limits::Down(LayoutOf(node)).Clamp(cell.Height)
                                           : Height(node, cell.Width).Within(cell.Height);
    const bool column = node.GetKind() == Kind::ScrollList && LayoutOf(node).Arrange == Flow::Column;
    if (column && align != Align::Stretch && Height(node, cell.Width).Wanted > height)
        height = WholeChildren(node, cell.Width, height);
    return {cell.X, cell.Y + Lead(align, cell.Height - height), cell.Width, height};
}

// A list as tall as its content, cut short by the room it has, ends after its last whole child: what lies past it
// is more to scroll to, not a row cut in half.
float Geometry::WholeChildren(const Node& list, float width, float room) {
    const Layout& layout = LayoutOf(list);
    const float inner = InnerWidth(list, width);
    float end = layout.Padding.Top, fits = 0;
    for (const Node* child : FlowChildren(list)) {
        // With padding of 10, gaps of 5 and rows of 40 in a room of 120, the list could end at 60,
        // 105 or 150, so it ends at 105.
        end += (end > layout.Padding.Top ? layout.Gap : 0) + Height(*child, inner).Wanted;
        if (end + layout.Padding.Bottom > room) break;
        fits = end + layout.Padding.Bottom;
    }
    // When not even the first child fits, the list takes all the room and the child is cut.
    return fits > 0 ? fits : room;
}

Rect Geometry::Fit(const Node& node, Rect cell, Align usual) {
    return FitDown(node, FitAcross(node, cell, usual), usual);
}

// Scrolling.

float Geometry::ScrollRange(const Node& list) {
    Arrange(list);
    return boxes[&list].ScrollRange;
}

float Geometry::Scroll(const Node& list) {
    // The range may have shrunk since the offset was set, so it is clamped again at each reading:
    // 500 with a range of 300 becomes 300.
    SetScroll(list, boxes[&list].Scroll);
    return boxes[&list].Scroll;
}

Point Geometry::ScrollShift(const Node& list) {
    return ScrollsSideways(list) ? Point{-Scroll(list), 0} : Point{0, -Scroll(list)};
}

void Geometry::SetScroll(const Node& list, float offset) {
    boxes[&list].Scroll = std::clamp(offset, 0.f, ScrollRange(list));
}

void Geometry::ScrollTo(const Node& list, const Node& target) {
    const bool sideways = ScrollsSideways(list);
    // Places include the list's padding, so taking it off brings the first child to offset 0. With
    // padding of 10, a target 20 down in a child at 250 gives 260.
    float offset = sideways ? -LayoutOf(list).Padding.Left : -LayoutOf(list).Padding.Top;
    for (const Node* inner = &target; inner != &list; inner = inner->Parent()) {
        // A target outside the list runs out of parents here, and a hidden one has no place worth
        // showing; both leave the scroll as it was.
        if (!inner || !inner->IsVisible()) return;
        offset += sideways ? Place(*inner).X : Place(*inner).Y;
    }
    SetScroll(list, offset);
}

}  // namespace orvak
