/*
 * Keeps a tree of Qt Quick items in step with the tree of nodes. Update places an item, lets the
 * widget draw in Refresh, and then goes on to the children, creating, reusing or dropping their
 * items. An item that is neither stale, moved nor restless ends the walk there. Restlessness is
 * passed up, so that something moving deep inside keeps its ancestors from being skipped.
 */
#include "frontend/NodeItem.h"

#include "frontend/EffectItem.h"
#include "frontend/FieldItem.h"
#include "frontend/ImageItem.h"
#include "frontend/LabelItem.h"
#include "frontend/ListItem.h"
#include "frontend/SliderItem.h"

namespace orvak {
namespace {

// The casts rely on each kind being reported only by nodes of the matching class.
std::unique_ptr<NodeItem> MakeItem(Canvas& canvas, Node& node) {
    switch (node.GetKind()) {
        case Kind::Label: return std::make_unique<LabelItem>(canvas, static_cast<Label&>(node));
        case Kind::Image:
        case Kind::Button:
        case Kind::Toggle:
        case Kind::TouchPad: return std::make_unique<ImageItem>(canvas, static_cast<Image&>(node));
        case Kind::Slider: return std::make_unique<SliderItem>(canvas, static_cast<Slider&>(node));
        case Kind::TextField: return std::make_unique<FieldItem>(canvas, static_cast<TextField&>(node));
        case Kind::ScrollList: return std::make_unique<ListItem>(canvas, static_cast<ScrollList&>(node));
        case Kind::Effect: return std::make_unique<EffectItem>(canvas, static_cast<Effect&>(node));
        case Kind::Group:
        case Kind::StandIn: break;
    }
    return std::make_unique<NodeItem>(canvas, node);
}

}  // namespace

NodeItem::NodeItem(Canvas& canvas, Node& node)
    : canvas(canvas), node(node.shared_from_this()), refreshedAt(canvas.GetScene().Now()) {}

NodeItem::~NodeItem() = default;

NodeItem* NodeItem::ChildFor(const Node& child) const {
    const auto found = std::ranges::find(children, &child, [](const auto& item) { return item->node.get(); });
    return found == children.end() ? nullptr : found->get();
}

Rect NodeItem::Padded() const {
    return Rect{0, 0, place.Width, place.Height}.Inset(canvas.GetGeometry().LayoutOf(*node).Padding);
}

bool NodeItem::Update(const Rect& newPlace, std::optional<Rect> newSeen, bool throughout) {
    const Canvas::Stale stale = canvas.Staleness(*node);
    throughout |= stale == Canvas::Stale::Throughout;
    if (!throughout && !restless && stale == Canvas::Stale::No && place == newPlace && seen == newSeen) return false;
    place = newPlace;
    seen = newSeen;

    const Pose pose = ShownPose();
    const Point shift = canvas.ShiftOf(*node).By;
    const QRect box = canvas.Pixels(place);
    setPosition(box.topLeft() + QPoint(canvas.Pixels(pose.Offset.X + shift.X), canvas.Pixels(pose.Offset.Y + shift.Y)));
    setSize(box.size());
    setScale(pose.Scale);
    setRotation(pose.Degrees);
    setOpacity(pose.Alpha);

    const Node* anchor = node->Anchor();
    const Seconds now = canvas.GetScene().Now();
    // Runs from the last update that wasn't skipped, so a widget gets the skipped time as well.
    const Seconds elapsed = now - std::exchange(refreshedAt, now);
    setVisible(pose.Alpha > 0 && (!anchor || anchor->IsVisible()));
    // Set before the visibility is tested, so that an item hidden along with its anchor is still
    // looked at and can come back.
    restless = node->IsAnimating() || anchor;
    if (isVisible()) {
        restless |= Refresh(elapsed);
        UpdateChildren(throughout);
    } else {
        // The children's items are made anew when this one shows again.
        children.clear();
    }
    return true;
}

void NodeItem::UpdateChildren(bool throughout) {
    constexpr double LiftedZ = 1e6;
    Geometry& geometry = canvas.GetGeometry();
    // Items that aren't moved back into `children` below are destroyed with this vector when the
    // function ends.
    std::vector<std::unique_ptr<NodeItem>> before = std::exchange(children, {});
    double z = 0;
    for (Node* child : geometry.ActiveChildren(*node)) {
        ++z;
        const Rect childPlace = geometry.Place(*child);
        const bool lifted = canvas.ShiftOf(*child).Lifted;
        auto [holder, inView] = HolderFor(*child);
        if (lifted) inView.reset();
        if (inView && !inView->Meets(childPlace)) continue;
        // Into the child's coordinates: a view that starts at 500 starts at 50 for a child placed
        // at 450.
        if (inView) inView = inView->Moved({-childPlace.X, -childPlace.Y});

        // Items already taken over leave null pointers behind, hence the test before the access.
        const auto old =
            std::ranges::find_if(before, [&](const auto& item) { return item && item->node.get() == child; });
        NodeItem& item = *children.emplace_back(old == before.end() ? MakeItem(canvas, *child) : std::move(*old));
        // Must come before Update, as isVisible there depends on the parent item too.
        item.setParentItem(holder);
        item.setZ(lifted ? LiftedZ : z);
        item.Update(childPlace, inView, throughout);
        restless |= item.restless;
    }
}

}  // namespace orvak
