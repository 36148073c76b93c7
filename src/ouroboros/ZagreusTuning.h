#pragma once

#include <array>

#include "core/BD.h"
#include "core/state/OuroborosState.h"

namespace orvak {

inline constexpr int ZagreusNodes = 17;

// What one node of the Zagreus tree gives a level, and how far it goes.
struct ZagreusNodeTuning {
    double Bonus1Exponent = 0;  // added to the bonus's base a level, before it is raised to the loop techs' total level
    double Bonus2Exponent = 0;  // the centre's and the hubs' factor a share held
    int MaxLevel = 3;
    int Cost = 1;  // Penrose points a level of a hub; every other node costs one
};

struct ZagreusTuning {
    // From the third loop on, the loop needs Base x Exponent^(loops done - 1) all-time Juno's Stones.
    BD BaseLoopRequirement;
    BD LoopRequirementExponent;
    std::array<ZagreusNodeTuning, ZagreusNodes> Nodes{};
};

}  // namespace orvak
