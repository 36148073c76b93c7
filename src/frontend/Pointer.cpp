/*
 * Turns presses, moves, wheel turns and pinches into calls on the input and on the items of lists,
 * fields and sliders. Press finds the touched node and its control, and either starts editing or
 * sliding or leaves the gesture at Pressing. Move may then let BeginDrag choose panning,
 * reordering or scrolling, and applies the latest step. Release makes a last Move, finishes the
 * gesture and resets everything through Cancel. Between events the nodes are held by shared
 * pointers and their items looked up again, as items come and go with visibility.
 */
#include "frontend/Pointer.h"

#include <ranges>

#include "frontend/FieldItem.h"
#include "frontend/ImageItem.h"
#include "frontend/ListItem.h"
#include "frontend/SliderItem.h"

namespace orvak {
namespace {

constexpr float DragThreshold = 30;
constexpr float WheelStep = 260, WheelZoom = 1.15f;
constexpr Seconds WheelEase = 50ms, FlickEase = 325ms;

// A flick has the speed of its last moments. A press on a list with further to glide than this only stops it.
constexpr Seconds FlickMemory = 100ms;
constexpr float SlowestFlick = 200, CaughtGlide = 150;

constexpr float EdgeZone = 100, EdgeScrollSpeed = 1200;

bool IsButton(const Node& node) {
    return node.GetKind() == Kind::Button || node.GetKind() == Kind::Toggle || node.GetKind() == Kind::TouchPad;
}

bool StopsPointer(const Node& node) {
    if (node.GetKind() == Kind::Image) {
        const auto& image = static_cast<const Image&>(node);
        // Without a picture, half opacity is enough to stop the pointer: a colour of alpha 0.8 on
        // a node of 0.5 makes 0.4 and doesn't count here.
        if (image.GetSurface().Picture.empty() && image.ShownColor().A * image.Alpha() >= 0.5f) return true;
    }
    // Children of a reorderable node count even when they are plain, so that they can be picked up
    // and dragged.
    return IsControl(node) || node.GetKind() == Kind::ScrollList || node.GetBlocks() != Blocks::Nothing
           || (node.Parent() && node.Parent()->IsReorderable());
}

bool IsUnder(const QQuickItem& item, QPointF point) {
    return item.contains(item.mapFromScene(point));
}

// A greyed-out button is still in the way; any other node that isn't interactable lets the pointer through.
Node* Topmost(const NodeItem& item, QPointF point) {
    Node& node = item.GetNode();
    if (!item.isVisible() || (!node.IsInteractable() && !IsButton(node))) return nullptr;
    // What is clipped away can't be hit. Without a clip the children are tried even if the point
    // is outside this item, as they may stick out of it.
    if (item.clip() && !IsUnder(item, point)) return nullptr;
    // Later children get a higher z unless one is lifted, so they are tried first.
    for (const auto& child : item.Children() | std::views::reverse) {
        if (Node* found = Topmost(*child, point)) return found;
    }
    return StopsPointer(node) && IsUnder(item, point) ? &node : nullptr;
}

std::shared_ptr<Node> Held(Node* node) {
    return node ? node->shared_from_this() : nullptr;
}

}  // namespace

Node* Pointer::NodeAt(QPointF point) const {
    // Brings the items up to date first, so that the search doesn't run on old places.
    canvas.Update();
    return Topmost(canvas.RootItem(), point);
}

// Climbs to the first control or the first node that blocks something. A blocker that is no
// control gives null, so a control further out isn't reached through it.
Node* Pointer::ReachableControl(Node* from) const {
    while (from && !IsControl(*from) && from->GetBlocks() == Blocks::Nothing) from = from->Parent();
    return from && IsControl(*from) && input.CanReach(*from) ? from : nullptr;
}

// The innermost list that has somewhere to go in that direction.
ListItem* Pointer::ListAround(Node* from, std::optional<bool> sideways) const {
    Geometry& geometry = canvas.GetGeometry();
    for (Node* node = from; node; node = node->Parent()) {
        if (node->GetKind() != Kind::ScrollList || !input.CanReach(*node) || geometry.ScrollRange(*node) <= 0) continue;
        if (!sideways || sideways == geometry.ScrollsSideways(*node))
            return static_cast<ListItem*>(canvas.ItemOf(*node));
    }
    return nullptr;
}

template <class Item>
Item* Pointer::ItemOf(const std::shared_ptr<Node>& node) const {
    // Null also for an item of another class, which callers use to ask what kind of control they
    // have.
    return node && node->IsVisible() ? dynamic_cast<Item*>(canvas.ItemOf(*node)) : nullptr;
}

void Pointer::Press(QPointF point, Seconds time) {
    Cancel();
    input.Touch();
    touched = Held(NodeAt(point));
    control = Held(ReachableControl(touched.get()));
    start = last = canvas.ToUnits(point);
    trail = {{time, start}};
    gesture = Gesture::Pressing;

    if (ListItem* list = ListAround(touched.get(), std::nullopt)) {
        // Only the control is dropped. `touched` stays, so the same press can still drag the list.
        if (std::abs(list->GlideLeft()) > CaughtGlide) control.reset();
        list->Stop();
    }
    if (FieldItem* field = ItemOf<FieldItem>(control)) {
        gesture = Gesture::Editing;
        field->TakeKeyboard();
    } else if (ItemOf<SliderItem>(control)) {
        gesture = Gesture::Sliding;
        // Brings the slider to the pressed spot without waiting for a movement.
        Move(point, time);
    } else if (control) {
        input.Press(static_cast<Button&>(*control));
    }
}

void Pointer::Move(QPointF point, Seconds time) {
    const Point at = canvas.ToUnits(point);
    // The new entry is never older than the memory, so the loop below can't empty the trail.
    trail.push_back({time, at});
    while (trail.front().Time < time - FlickMemory) trail.pop_front();

    if (gesture == Gesture::Pressing) {
        const Point by{at.X - start.X, at.Y - start.Y};
        // Measured from the press: 20 across and 20 down is about 28 and stays a press, while 25
        // and 20 is about 32 and tries to begin a drag.
        if (std::hypot(by.X, by.Y) > DragThreshold) BeginDrag(by);
        const auto* button = ItemOf<NodeItem>(control);
        // Coming back onto the button doesn't press it again, as nothing in Move does so.
        if (gesture != Gesture::Pressing || (button && !IsUnder(*button, point))) input.Cancel();
    }

    const Point step{at.X - last.X, at.Y - last.Y};
    last = at;
    if (gesture == Gesture::Panning) {
        input.Drag(static_cast<TouchPad&>(*control), step);
    } else if (gesture == Gesture::Reordering) {
        reordering->MoveTo(at);
    } else if (auto* list = ItemOf<ListItem>(scrolled); list && gesture == Gesture::Scrolling) {
        // The content follows the pointer, so a move up by 10 scrolls 10 towards the end.
        list->ScrollBy(canvas.GetGeometry().ScrollsSideways(*scrolled) ? -step.X : -step.Y);
    } else if (auto* slider = ItemOf<SliderItem>(control); slider && gesture == Gesture::Sliding) {
        input.Slide(static_cast<Slider&>(*control), slider->ValueAt(point));
    }
}

// Outside pads and lists a press may wander, for as long as it stays on its button.
void Pointer::BeginDrag(Point by) {
    if (control && control->GetKind() == Kind::TouchPad) {
        gesture = Gesture::Panning;
        // Move works out its step after this, so the pad also gets the travel made within the
        // threshold. A list starts from the last position instead.
        last = start;
        return;
    }
    // Going outwards from the touched node, whichever comes first wins: a child that can be
    // reordered or a list.
    for (Node* node = touched.get(); node && node->IsVisible(); node = node->Parent()) {
        Node* parent = node->Parent();
        if (parent && parent->IsReorderable() && input.CanReach(*parent) && canvas.GetGeometry().InFlow(*node)) {
            gesture = Gesture::Reordering;
            reordering.emplace(canvas, *node, start);
            return;
        }
        if (node->GetKind() == Kind::ScrollList) {
            gesture = Gesture::Scrolling;
            // A list that scrolls along the drag is preferred, then one of either direction. With
            // neither, `scrolled` is null and the gesture moves nothing, but the press is over all
            // the same.
            ListItem* list = ListAround(node, std::abs(by.X) > std::abs(by.Y));
            if (!list) list = ListAround(node, std::nullopt);
            scrolled = Held(list ? &list->GetNode() : nullptr);
            return;
        }
    }
}

void Pointer::Release(QPointF point, Seconds time) {
    if (!IsDown()) return;
    Move(point, time);
    if (gesture == Gesture::Pressing) input.Release();
    if (gesture == Gesture::Scrolling) Flick();
    if (gesture == Gesture::Reordering) reordering->Drop();
    // Comes last, as it clears the `scrolled` and `reordering` that the lines above use.
    Cancel();
}

void Pointer::Flick() {
    auto* list = ItemOf<ListItem>(scrolled);
    const Seconds length = trail.back().Time - trail.front().Time;
    // After a rest longer than the memory, the trail holds nothing but the release; its length is
    // 0 and the list stays put.
    if (!list || length <= 0s) return;
    const Point from = trail.front().At, to = trail.back().At;
    const float distance = canvas.GetGeometry().ScrollsSideways(*scrolled) ? from.X - to.X : from.Y - to.Y;
    const double speed = distance / length.count();
    // 60 units in 100 ms are 600 a second, which gives a glide of 195. Distance over ease is the
    // speed at which a glide starts, so the list goes on as fast as it was dragged.
    if (std::abs(speed) > SlowestFlick) list->Glide(static_cast<float>(speed * FlickEase.count()), FlickEase);
}

void Pointer::Cancel() {
    gesture = Gesture::None;
    reordering.reset();
    touched = control = scrolled = nullptr;
    input.Cancel();
    input.Lift();
}

// Further fingers press plain buttons only, and leave the first finger's gesture as it is.
void Pointer::PressAnother(int finger, QPointF point) {
    Node* under = ReachableControl(NodeAt(point));
    if (under && under->GetKind() == Kind::Button) input.Press(static_cast<Button&>(*under), finger);
}

void Pointer::ReleaseAnother(int finger) {
    input.Release(finger);
}

Qt::CursorShape Pointer::Hover(std::optional<QPointF> point, bool moved) {
    const bool dragging = IsDown() && gesture != Gesture::Pressing;
    const auto over = Held(point && !dragging ? ReachableControl(NodeAt(*point)) : nullptr);
    // Without a movement a node stays hovered but none becomes so, so content that slides under a
    // resting pointer doesn't light up.
    canvas.SetHovered(moved || !over || canvas.IsHovered(*over) ? over.get() : nullptr);
    if (gesture == Gesture::Reordering) return Qt::ClosedHandCursor;
    if (IsEditing() || ItemOf<FieldItem>(over)) return Qt::IBeamCursor;
    const auto* image = ItemOf<ImageItem>(over);
    const bool inviting = image ? image->LooksLikeButton() : over || gesture == Gesture::Sliding;
    return inviting ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void Pointer::Wheel(QPointF point, QPointF notches) {
    Node* under = NodeAt(point);
    const bool sideways = std::abs(notches.x()) > std::abs(notches.y());
    const auto turn = static_cast<float>(sideways ? notches.x() : notches.y());
    ListItem* list = ListAround(under, sideways);
    // An ordinary wheel also scrolls a sideways list when no upright one around the pointer can
    // move.
    if (!list && !sideways) list = ListAround(under, true);

    if (auto* pad = dynamic_cast<TouchPad*>(ReachableControl(under))) {
        // Two notches zoom by 1.15 squared, about 1.32. A sideways turn over a pad does nothing,
        // even inside a list.
        if (!sideways) input.Zoom(*pad, std::pow(WheelZoom, turn));
    } else if (list) {
        list->Glide(-turn * WheelStep, WheelEase);
    }
}

void Pointer::Pinch(QPointF point, float factor) {
    // While the pointer is down the held control decides, wherever the pinch is.
    const auto pad = std::dynamic_pointer_cast<TouchPad>(IsDown() ? control : Held(ReachableControl(NodeAt(point))));
    if (!pad) return;
    // Move has no branch for this gesture, so the pointer that is still down doesn't pan after the
    // pinch.
    if (IsDown()) gesture = Gesture::Spent;
    input.Cancel();
    input.Zoom(*pad, factor);
}

void Pointer::Frame(Seconds elapsed) {
    if (gesture != Gesture::Reordering) return;
    // Scrolls an upright list while a row is held near its top or bottom edge: a frame of 16 ms
    // moves it by 19.2 units.
    if (ListItem* list = ListAround(touched.get(), false)) {
        const Rect box = canvas.GetGeometry().OnCanvas(list->GetNode());
        const float pull = last.Y < box.Y + EdgeZone ? -1.f : last.Y > box.Y + box.Height - EdgeZone ? 1.f : 0.f;
        list->ScrollBy(pull * EdgeScrollSpeed * static_cast<float>(elapsed.count()));
    }
    // The list may have moved under a resting pointer, so the row is put at the pointer's last
    // position again.
    reordering->MoveTo(last);
}

}  // namespace orvak
