#pragma once

#include <array>
#include <optional>

#include "core/state/GameState.h"
#include "effects/EffectSetters.h"

// The quality settings of the effects, and where the game keeps each.

namespace orvak {

// The settings come in blocks: one for each particle, and one for all other effects.
using EffectBlock = std::optional<Particle>;
inline constexpr EffectBlock EtcBlock = std::nullopt;

inline constexpr auto EveryBlock = [] {
    std::array<EffectBlock, EveryParticle.size() + 1> blocks{};
    for (const Particle particle : EveryParticle) blocks[IndexOf(particle)] = particle;
    return blocks;
}();

// One thing that has a quality of its own: a particle's stat, counted from 0, or another effect, counted from 1.
struct QualityRow {
    EffectBlock Block;
    int Number = 0;

    // Fenix's horizon is the same at every quality. The panel and the presets pass it over.
    constexpr bool IsOffered() const { return Block != Particle::Fenix || Number != 2; }
};

inline constexpr auto QualityRows = [] {
    std::array<QualityRow, 37> rows{};
    auto row = rows.begin();
    for (const Particle particle : EveryParticle) {
        for (int stat = 0; stat < StatCount[particle]; ++stat) *row++ = {particle, stat};
    }
    for (int number = 1; row != rows.end(); ++number) *row++ = {EtcBlock, number};
    return rows;
}();

inline QualityTier& TierOf(GameState& state, QualityRow row) {
    return row.Block ? state.Battery[*row.Block][row.Number] : state.BatteryEtc[row.Number];
}

inline bool& CompleteDisableOf(GameState& state, EffectBlock block) {
    return block ? state.BatteryCompleteDisable[*block] : state.BatteryEtcCompleteDisable;
}

inline bool& LockOf(GameState& state, EffectBlock block) {
    return block ? state.BatteryLockOn[*block] : state.BatteryEtcLockOn;
}

// Of several flags the lowest counts.
constexpr Quality QualityOf(QualityTier tier) {
    return tier.Min ? Quality::Min : tier.Low ? Quality::Low : tier.Med ? Quality::Med : Quality::Max;
}

constexpr QualityTier FlagsOf(Quality quality) {
    return {quality == Quality::Min, quality == Quality::Low, quality == Quality::Med, quality == Quality::Max};
}

}  // namespace orvak
