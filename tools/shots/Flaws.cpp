#include "shots/Flaws.h"

#include <fmt/format.h>

#include "frontend/TextBlock.h"

namespace orvak {
namespace {

constexpr float SmallestReadable = 22;
constexpr float Tolerance = 1;

std::string TextFlaw(Geometry& geometry, const Label& label) {
    if (label.Text().empty()) return {};
    TextBlock block(label);
    block.FitInto(geometry.Place(label).Inset(geometry.LayoutOf(label).Padding).Size());
    const std::string words = WithoutTags(label.Text());
    const float size = label.Style().Size * block.Shrink();
    if (block.IsElided()) return fmt::format("\"{:.60}\" is cut short", words);
    if (block.Shrink() < 1 && size < SmallestReadable)
        return fmt::format("\"{:.60}\" is shrunk to {:.0f}", words, size);
    return {};
}

std::string PlaceFlaw(Geometry& geometry, const Node& node) {
    const Node* parent = node.Parent();
    if (!parent || !geometry.InFlow(node) || geometry.LayoutOf(*parent).Arrange == Flow::Free) return {};
    const Rect own = geometry.Place(node), outer = geometry.Place(*parent);
    float across = std::max(-own.X, own.X + own.Width - outer.Width);
    float down = std::max(-own.Y, own.Y + own.Height - outer.Height);
    if (parent->GetKind() == Kind::ScrollList) (geometry.ScrollsSideways(*parent) ? across : down) = 0;
    if (std::max(across, down) <= Tolerance) return {};
    return fmt::format("child {} sticks out of its parent by {:.0f} {}", node.Index(), std::max(across, down),
                       across > down ? "across" : "down");
}

}  // namespace

std::vector<std::string> FindFlaws(Geometry& geometry, const Node& node) {
    std::vector<std::string> flaws;
    if (node.Alpha() <= 0) return flaws;
    const auto* label = dynamic_cast<const Label*>(&node);
    for (const std::string& flaw : {PlaceFlaw(geometry, node), label ? TextFlaw(geometry, *label) : ""}) {
        if (!flaw.empty()) flaws.push_back(node.Path() + ": " + flaw);
    }
    for (const Node* child : geometry.ActiveChildren(node))
        std::ranges::move(FindFlaws(geometry, *child), std::back_inserter(flaws));
    return flaws;
}

}  // namespace orvak
