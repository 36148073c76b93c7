#pragma once

#include <optional>
#include <string_view>

#include "core/BD.h"
#include "ouroboros/ZagreusTuning.h"

// The Zagreus tree: a centre node and four branches of three ordinary nodes that end in a hub. The centre and the hubs
// grow with the shares held as well as with the loop techs.

namespace orvak {

enum class ZagreusFormula { Branch, Centre };

struct ZagreusNode {
    std::optional<int> Needs;  // the node that must be owned first
    ZagreusFormula Formula;
    bool Hub = false;         // priced at its tuning's Cost, not at one point
    std::string_view Boosts;  // what its bonus multiplies, as the tooltip says it
    std::string_view Short;   // the same on the node
};

const ZagreusNode& ZagreusNodeAt(int node);

// All-time Juno's Stones that complete the next loop, with `cycles` loops done.
BD LoopRequirement(const ZagreusTuning& tuning, int cycles);

// A node's bonus at a level, with the loop techs' total level and the shares held.
BD ZagreusBonus(int node, const ZagreusNodeTuning& tuning, int level, int techLevels, int shares);

// Penrose points a level of a node costs.
int ZagreusPrice(int node, const ZagreusNodeTuning& tuning);

}  // namespace orvak
