#pragma once

#include <span>

#include "engine/Color.h"
#include "engine/Layout.h"
#include "singularity/PerkTable.h"

namespace orvak {

// Where the tree's nodes lie: ten spokes round the centre, white at the top and the paths that open late beside it,
// each node out along its path's spoke by its depth and to its side by its lane.
namespace PerkLayout {

inline constexpr float Side = 2'250;     // of the canvas, in units
inline constexpr float ViewSide = 1000;  // of the window onto it: as wide as the narrowest phone leaves
// A node is smaller than the steps between lanes and rings, so that the nodes stand apart when the whole tree shows.
inline constexpr float NodeSide = 86, AttachmentSide = 66, CentreSide = 200;
// The canvas is laid out at the window's size, where the whole tree shows, and scaled up to zoom in: its nodes at
// their full size.
inline constexpr float Shrink = ViewSide / Side;
inline constexpr float ZoomedIn = 1 / Shrink, ZoomedOut = 1;

Point Centre();
Point CentreOf(Perk perk);
Color InkOf(PerkPath path);

// Two nodes joined by a line: a perk and one that opens it, an infinity perk and the end of its path, an attachment
// and its infinity perk. Two perks that open each other share one line.
struct Edge {
    Perk From, To;
};
std::span<const Edge> Edges();

}  // namespace PerkLayout
}  // namespace orvak
