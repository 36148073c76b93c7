#pragma once

#include <array>

#include "engine/Widgets.h"
#include "singularity/PerkTable.h"

namespace orvak {

// One node of the tree and what lies on it.
struct PerkNodeWidgets {
    Button* Node = nullptr;
    orvak::Node* Owned = nullptr;        // the owned mark
    orvak::Node* Hidden = nullptr;       // the cover over a path that isn't open yet, or a last perk not reached
    orvak::Node* Unavailable = nullptr;  // over an attachment's node while its level isn't reached
};

// What the tree writes to.
struct PerkWidgets {
    std::array<PerkNodeWidgets, PerkCount> Nodes{};
};

}  // namespace orvak
