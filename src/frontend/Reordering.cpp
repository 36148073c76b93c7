/*
 * Follows a dragged child and previews where it would land. The constructor notes where in the
 * parent it was grabbed, MoveTo works out from the pointer how far it has come and which sibling's
 * place is nearest, and Drop hands that place to Input. Until then the shifts live in the canvas
 * alone, and the destructor clears them.
 */
#include "frontend/Reordering.h"

namespace orvak {

Reordering::Reordering(Canvas& canvas, Node& dragged, Point grabbedAt)
    : canvas(canvas),
      child(dragged.shared_from_this()),
      parent(dragged.Parent()->shared_from_this()),
      grip(InParent(grabbedAt)),
      destination(dragged.Index()) {}

Reordering::~Reordering() {
    canvas.SetShifts(*parent, {});
}

Point Reordering::InParent(Point pointer) const {
    Geometry& geometry = canvas.GetGeometry();
    Rect origin = geometry.OnCanvas(*parent);
    // Measured against the scrolled content, so a still pointer moves the child along while its
    // list scrolls.
    if (parent->GetKind() == Kind::ScrollList) origin = origin.Moved(geometry.ScrollShift(*parent));
    return {pointer.X - origin.X, pointer.Y - origin.Y};
}

void Reordering::MoveTo(Point pointer) {
    if (!IsIntact()) return;
    Geometry& geometry = canvas.GetGeometry();
    const Layout& layout = geometry.LayoutOf(*parent);
    std::vector<Node*> siblings = geometry.ActiveChildren(*parent);
    // The dragged child stays in even when it is out of the flow, because the loop below ends at
    // it.
    std::erase_if(siblings, [&](const Node* sibling) { return sibling != child.get() && !geometry.InFlow(*sibling); });

    const Point at = InParent(pointer);
    const Point by{layout.Arrange == Flow::Column ? 0 : at.X - grip.X, layout.Arrange == Flow::Row ? 0 : at.Y - grip.Y};
    const Rect home = geometry.Place(*child);
    const Point center = home.Moved(by).Center();
    const auto from = std::ranges::find(siblings, child.get());
    const auto to = std::ranges::min_element(siblings, {}, [&](const Node* sibling) {
        const Point other = geometry.Place(*sibling).Center();
        return std::hypot(other.X - center.X, other.Y - center.Y);
    });
    // The index among the parent's children, not the position in the filtered list.
    destination = (*to)->Index();

    // Each sibling that was passed moves one place towards the gap.
    std::unordered_map<const Node*, Canvas::Shift> shifts{{child.get(), {.By = by, .Lifted = true}}};
    // Dragged from place 3 to 1, back is 1: the siblings at 1 and 2 each move one place on. With
    // no sibling passed the loop doesn't run.
    const int back = to < from ? 1 : -1;
    for (auto passed = to; passed != from; passed += back) {
        const Rect own = geometry.Place(**passed), next = geometry.Place(*passed[back]);
        const auto sign = static_cast<float>(back);
        shifts[*passed].By = layout.Arrange == Flow::Column ? Point{0, sign * (home.Height + layout.Gap)}
                             : layout.Arrange == Flow::Row  ? Point{sign * (home.Width + layout.Gap), 0}
                                                            : Point{next.X - own.X, next.Y - own.Y};
    }
    canvas.SetShifts(*parent, std::move(shifts));
}

void Reordering::Drop() {
    if (IsIntact()) canvas.GetScene().GetInput().Reorder(*parent, child->Index(), destination);
}

}  // namespace orvak
