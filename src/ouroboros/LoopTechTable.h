#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/BD.h"
#include "ouroboros/OuroborosTuning.h"

namespace orvak {

struct MM;

// From level `At` on, every further level of a tech costs another E^Power; `FromNext` counts from the level after,
// so that the step first raises level At + 1.
struct CostStep {
    int At = 0;
    int Power = 1;
    bool FromNext = false;
};

// What one bonus of a tech multiplies, and the decimals its label shows.
struct LoopTechBonus {
    std::string_view What;
    int Decimals = 2;
};

// One of the sixteen loop techs, OG0 to OG15 to the player: where its price steps up, its bonuses, and what a
// purchase works out again.
struct LoopTechRow {
    std::string_view Title;
    std::span<const CostStep> Steps;
    std::span<const LoopTechBonus> Bonuses;
    void (*Batches)(MM&) = nullptr;
};

std::span<const LoopTechRow, LoopTechCount> LoopTechRows();

// The price of level `level` alone: floor(B x E^L), times the steps reached at it.
BD LTLevelCost(const LoopTechRow& row, const LoopTechTuning& tuning, int level);
// The price of `count` levels from `level`, only those below `maxLevel` counted; 0 for none.
BD FinalLTCost(const LoopTechRow& row, const LoopTechTuning& tuning, int count, int level, int maxLevel);

}  // namespace orvak
