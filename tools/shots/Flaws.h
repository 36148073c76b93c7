#pragma once

#include <string>
#include <vector>

#include "frontend/Geometry.h"

namespace orvak {

// What a player would frown at in the shown part of the tree, rows out of view included: texts that are cut short or
// too small to read, and nodes that stick out of their parents.
std::vector<std::string> FindFlaws(Geometry& geometry, const Node& node);

}  // namespace orvak
