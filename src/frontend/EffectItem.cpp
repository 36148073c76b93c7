#include "frontend/EffectItem.h"

#include <QQuickWindow>

#include "engine/Widgets.h"
#include "frontend/EffectNodes.h"

namespace orvak {
namespace {

bool IsOpaque(const Node& node) {
    const auto* image = dynamic_cast<const Image*>(&node);
    if (!image) return false;
    const Surface& surface = image->GetSurface();
    return image->ShownColor().A == 1 && surface.Bottom.value_or(White).A == 1 && surface.Corner == 0
           && surface.Picture.empty() && surface.Filling == FillMode::Whole;
}

// Whether a node, or one in it, hides all of an area of the canvas.
bool Hides(Geometry& geometry, const Node& node, const Rect& area) {
    if (!node.IsActive() || node.Anchor() || node.GetKind() == Kind::ScrollList || node.AnimatedPose() != Pose{})
        return false;
    const Rect box = geometry.OnCanvas(node);
    constexpr float Slack = 0.5f;
    const bool spans = box.X - Slack <= area.X && box.X + box.Width + Slack >= area.X + area.Width
                       && box.Y - Slack <= area.Y && box.Y + box.Height + Slack >= area.Y + area.Height;
    const auto hides = [&](const auto& child) { return Hides(geometry, *child, area); };
    return spans && (IsOpaque(node) || std::ranges::any_of(node.Children(), hides));
}

}  // namespace

EffectItem::EffectItem(Canvas& canvas, Effect& effect) : NodeItem(canvas, effect), effect(effect) {
    setFlag(ItemHasContents);
}

// Nothing tells it when its optics change or a cover goes, so it asks to look again on every frame.
bool EffectItem::Refresh(Seconds elapsed) {
    const Viewing before = std::exchange(viewing, {size(), *effect.SeenThrough, IsCovered()});
    const bool moves = effect.IsPlaying() && !viewing.Covered;
    const bool changed = !viewing.Covered && canvas.Staleness(effect) != Canvas::Stale::No;
    if (moves) unplayed += elapsed;
    if (moves || changed || viewing != before) update();
    return true;
}

bool EffectItem::IsCovered() const {
    Geometry& geometry = canvas.GetGeometry();
    const Rect area = geometry.OnCanvas(effect);
    for (const Node* below = &effect; below->Parent(); below = below->Parent()) {
        const auto& siblings = below->Parent()->Children();
        for (std::size_t above = below->Index() + 1; above < siblings.size(); ++above)
            if (Hides(geometry, *siblings[above], area)) return true;
    }
    return false;
}

// The effect moves here and not in Refresh, because Qt doesn't call this while the window can't be seen.
QSGNode* EffectItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (viewing.Covered || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    EffectNode* drawing = old ? static_cast<EffectNode*>(old) : EffectNode::For(*window());
    drawing->Show(effect, std::exchange(unplayed, {}), size());
    return drawing;
}

}  // namespace orvak
