/*
 * Places the perk tree on a square canvas and works out which nodes a line joins. A perk's row
 * gives its path, depth and lane: the path picks an angle, the depth a distance along it and the
 * lane a step to its side. The lines come from the perk table and four fixed links, are built on
 * the first call of Edges and are then shared by its callers.
 */
#include "singularity/PerkLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kit/Theme.h"

namespace orvak::PerkLayout {
namespace {

constexpr float FirstRing = 300, RingStep = 105, LaneStep = 100;

// The spokes clockwise from the top.
constexpr std::array<PerkPath, PathCount> Clockwise = {
    PerkPath::White, PerkPath::Burgundy, PerkPath::Red,    PerkPath::Blue,  PerkPath::Yellow,
    PerkPath::Lime,  PerkPath::Purple,   PerkPath::Orange, PerkPath::Green, PerkPath::Teal,
};

// In radians, with y growing downwards: white at index 0 gets -90 degrees, straight up, and red at
// index 2 gets -18. A path left out of Clockwise would get index 10 and 270 degrees, right on
// white's spoke.
double AngleOf(PerkPath path) {
    const auto spoke = std::find(Clockwise.begin(), Clockwise.end(), path) - Clockwise.begin();
    return (-90.0 + 36.0 * static_cast<double>(spoke)) * std::numbers::pi / 180;
}

std::vector<Edge> MakeEdges() {
    std::vector<Edge> edges;
    const auto known = [&edges](Perk a, Perk b) {
        return std::any_of(edges.begin(), edges.end(), [&](const Edge& edge) {
            return (edge.From == a && edge.To == b) || (edge.From == b && edge.To == a);
        });
    };
    for (const PerkRow& row : PerkRows()) {
        for (int index = 0; index < row.AnyOfCount; ++index)
            if (!known(row.AnyOf[index], row.Id)) edges.push_back({row.AnyOf[index], row.Id});
    }
    using enum Perk;
    for (const Edge& tail : {Edge{W10, INF1}, Edge{R7, INF2}, Edge{B7, INF3}, Edge{Y7, INF4}}) edges.push_back(tail);
    for (const PerkRow& row : PerkRows()) {
        if (row.Kind != PerkKind::Attachment) continue;
        // Infinity numbers count from 1, so number 3 gives INF1 + 2. This needs the INF
        // enumerators to stay consecutive.
        const Perk infinity = static_cast<Perk>(static_cast<int>(INF1) + InfinityNumberOf(row.Path) - 1);
        edges.push_back({infinity, row.Id});
    }
    return edges;
}

}  // namespace

Point Centre() {
    return {Side / 2, Side / 2};
}

Point CentreOf(Perk perk) {
    const PerkRow& row = RowOf(perk);
    const double angle = AngleOf(row.Path);
    // Depth 3 lies 300 + 2 * 105 = 510 units out. A positive lane steps clockwise: white at depth
    // 1, lane 1 lands on (1225, 825).
    const double out = FirstRing + (row.Place.Depth - 1) * RingStep, aside = row.Place.Lane * LaneStep;
    return {static_cast<float>(Side / 2 + std::cos(angle) * out - std::sin(angle) * aside),
            static_cast<float>(Side / 2 + std::sin(angle) * out + std::cos(angle) * aside)};
}

Color InkOf(PerkPath path) {
    switch (path) {
        case PerkPath::Red: return theme::Particles[0].Accent;
        case PerkPath::Blue: return theme::Particles[1].Accent;
        case PerkPath::Yellow: return theme::Particles[2].Accent;
        case PerkPath::Lime: return theme::Particles[3].Accent;
        case PerkPath::Purple: return theme::Particles[4].Accent;
        case PerkPath::Orange: return theme::Particles[5].Accent;
        case PerkPath::Green: return theme::Particles[6].Accent;
        case PerkPath::Burgundy: return theme::Particles[7].Accent;
        case PerkPath::Teal: return theme::Particles[8].Accent;
        case PerkPath::White: break;
    }
    return theme::Text;
}

std::span<const Edge> Edges() {
    // Static, so that the returned span stays valid after the call.
    static const std::vector<Edge> edges = MakeEdges();
    return edges;
}

}  // namespace orvak::PerkLayout
