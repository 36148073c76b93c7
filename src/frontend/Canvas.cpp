/*
 * Turns changes in a scene into marks, and marks into updated items. The scene reports through the
 * observer calls at the end, which inform the geometry and mark the node and its ancestors in
 * `stale`. Update starts at the root item and clears the marks once the walk is done. Resize sets
 * the scale by which Pixels and ToUnits convert.
 */
#include "frontend/Canvas.h"

#include <QQmlEngine>

#include "engine/Saturate.h"
#include "frontend/NodeItem.h"

namespace orvak {

Canvas::Canvas(Scene& scene, QQuickItem* parent)
    : QQuickItem(parent), scene(scene), root(std::make_unique<NodeItem>(*this, scene.Root())) {
    setTransformOrigin(TopLeft);
    root->setParentItem(this);
    scene.Observer = this;
}

Canvas::~Canvas() {
    scene.Observer = nullptr;
}

void Canvas::Resize(QSize windowSize, double pixelRatio) {
    if (windowSize.isEmpty()) return;
    // The tighter side sets the zoom, so neither falls below SmallestCanvas: if that were 1000 x
    // 500, a 500 x 500 window would get zoom 0.5 and 1000 x 1000 units.
    const double zoom =
        std::min(windowSize.width() / double{SmallestCanvas.X}, windowSize.height() / double{SmallestCanvas.Y});
    const Point units{static_cast<float>(windowSize.width() / zoom), static_cast<float>(windowSize.height() / zoom)};
    pixelsPerUnit = static_cast<float>(zoom * pixelRatio);
    // Items are laid out in device pixels, so this undoes the pixel ratio Qt applies to the
    // window.
    setScale(1 / pixelRatio);
    geometry.SetCanvasSize(units);
    Touch(scene.Root(), Stale::Throughout);
    scene.SetCanvasSize(units);
}

bool Canvas::Update() {
    const bool updated = root->Update(geometry.Place(scene.Root()), std::nullopt, false);
    if (!stale.empty()) stale.clear();
    return updated;
}

QQmlEngine& Canvas::Qml() {
    if (!qml) qml = std::make_unique<QQmlEngine>();
    return *qml;
}

int Canvas::Pixels(float units) const {
    return Saturate<int>(std::floor(units * pixelsPerUnit + 0.501f));
}

// Edges are rounded, so that neighbours meet; but a square stays square.
QRect Canvas::Pixels(const Rect& rect) const {
    const int x = Pixels(rect.X), y = Pixels(rect.Y);
    if (rect.Width == rect.Height) return {x, y, Pixels(rect.Width), Pixels(rect.Width)};
    // The far edge is rounded as a point: at one pixel per unit, start 10.4 and width 30.3 give 41
    // - 10 = 31, and a neighbour at 40.7 begins at 41. Below 30 units the width is rounded alone,
    // so a line is equally thick wherever it lies.
    const auto length = [this](int from, float start, float units) {
        constexpr float Thin = 30;
        return units > 0 ? std::max(units < Thin ? Pixels(units) : Pixels(start + units) - from, 1) : 0;
    };
    return {x, y, length(x, rect.X, rect.Width), length(y, rect.Y, rect.Height)};
}

Point Canvas::ToUnits(QPointF inWindow) const {
    const QPointF units = mapFromScene(inWindow) / pixelsPerUnit;
    return {static_cast<float>(units.x()), static_cast<float>(units.y())};
}

NodeItem* Canvas::ItemOf(const Node& node) const {
    if (!node.Parent()) return &node == &scene.Root() ? root.get() : nullptr;
    const NodeItem* parent = ItemOf(*node.Parent());
    return parent ? parent->ChildFor(node) : nullptr;
}

void Canvas::Touch(const Node& node, Stale how) {
    if (!node.IsVisible()) return;
    Stale& mark = stale[&node];
    const bool wasFresh = mark == Stale::No;
    mark = std::max(mark, how);
    // An ancestor already marked has passed its mark up before, so the climb ends there.
    if (wasFresh && node.Parent()) Touch(*node.Parent());
}

Canvas::Stale Canvas::Staleness(const Node& node) const {
    const auto found = stale.find(&node);
    return found == stale.end() ? Stale::No : found->second;
}

void Canvas::SetHovered(Node* node) {
    if (node == hovered.get()) return;
    if (hovered) Touch(*hovered);
    hovered = node ? node->shared_from_this() : nullptr;
    if (hovered) Touch(*hovered);
}

Canvas::Shift Canvas::ShiftOf(const Node& node) const {
    const auto found = shifts.find(&node);
    return found == shifts.end() ? Shift{} : found->second;
}

void Canvas::SetShifts(const Node& parent, std::unordered_map<const Node*, Shift> value) {
    shifts = std::move(value);
    Touch(parent, Stale::Throughout);
}

// Changes to hidden nodes aren't noted. So what is hidden or taken out, and back before its items have gone, is looked
// at throughout.
void Canvas::NodeChanged(Node& node, Change change) {
    geometry.Changed(node, change);
    Touch(node, change == Change::Active || change == Change::Children ? Stale::Throughout : Stale::Itself);
    // Touch turns away a node that was just hidden, so the parent is marked here.
    if (change == Change::Active && node.Parent()) Touch(*node.Parent());
}

void Canvas::NodeLeft(Node& node) {
    geometry.Forget(node);
    // The keys are bare addresses, which a later node could be given.
    stale.erase(&node);
}

}  // namespace orvak
