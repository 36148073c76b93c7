#pragma once

#include <string>
#include <vector>

#include "frontend/Geometry.h"

namespace orvak {

// What a player would frown at in the shown part of the tree, rows out of view included: texts that are cut short or
// too small to read, nodes that stick out of their parents or off the screen, and texts drawn over one another.
// Each is a fault of the screen: the screenshots fail on any.
std::vector<std::string> FindFlaws(Geometry& geometry, const Node& root, Point screen);

// What only some checks ask for.
struct StricterFlaws {
    // A text that an opaque card lies over in part, the rest of it showing round the card's edge. Some screens draw so
    // on purpose, as a level-up box that passes behind a counter; where notices come and go over a page, none may.
    bool PartlyCovered = false;
};
std::vector<std::string> FindFlaws(Geometry& geometry, const Node& root, Point screen, StricterFlaws stricter);

}  // namespace orvak
