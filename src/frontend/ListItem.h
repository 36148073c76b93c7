#pragma once

#include "frontend/NodeItem.h"
#include "frontend/Shape.h"

namespace orvak {

// A scroll list. Its place is kept by the geometry, which outlives the item. Distances are in canvas units, positive
// towards the list's end.
class ListItem final : public NodeItem {
public:
    ListItem(Canvas& canvas, ScrollList& list);

    void ScrollBy(float distance);

    // Covers the distance ever more slowly: about two thirds of what is left in each `ease`.
    void Glide(float distance, Seconds ease);
    float GlideLeft() const { return glideLeft; }
    void Stop() { glideLeft = 0; }

private:
    bool Refresh(Seconds elapsed) override;
    Holder HolderFor(const Node& child) override;
    void ShowIndicator();

    ScrollList& list;
    Geometry& geometry;
    QQuickItem* const content = new QQuickItem(this);
    Shape indicator{this};
    Point shift;

    float glideLeft = 0;
    Seconds glideEase{};
};

}  // namespace orvak
