#pragma once

#include <memory>

#include "frontend/Canvas.h"

namespace orvak {

// A child being dragged to another place among its siblings, which step aside to show where it will drop.
class Reordering {
public:
    Reordering(Canvas& canvas, Node& child, Point grabbedAt);
    ~Reordering();

    void MoveTo(Point pointer);
    void Drop();

private:
    bool IsIntact() const { return child->Parent() == parent.get() && child->IsVisible(); }
    Point InParent(Point pointer) const;

    Canvas& canvas;
    const std::shared_ptr<Node> child, parent;
    const Point grip;
    std::size_t destination;
};

}  // namespace orvak
