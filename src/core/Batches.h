#pragma once

#include <cstdint>

#include "core/Particle.h"

namespace orvak {

// The market, beside the producers, among those whose outputs a purchase works out again.
struct EnergyMarketTag {};
inline constexpr EnergyMarketTag EnergyMarket;

// Whose outputs a purchase works out again at once, by their batch updates: some of the ten producers, from Alpha to
// Juno, and then the market. What else it changes follows at the clock's next recomputation.
// A table writes one as Of(Alpha, Beta) or Of(EnergyMarket).
class Batches {
public:
    constexpr Batches() = default;

    constexpr bool Has(Particle particle) const { return (bits & BitOf(particle)) != 0; }
    constexpr bool HasMarket() const { return (bits & MarketBit) != 0; }

    template <class... Owners>
    friend constexpr Batches Of(Owners... owners);

private:
    static constexpr std::uint16_t MarketBit = 1 << EveryParticle.size();
    static constexpr std::uint16_t BitOf(Particle particle) {
        return static_cast<std::uint16_t>(1 << IndexOf(particle));
    }
    static constexpr std::uint16_t BitOf(EnergyMarketTag) { return MarketBit; }

    std::uint16_t bits = 0;
};

template <class... Owners>
constexpr Batches Of(Owners... owners) {
    Batches batches;
    batches.bits = static_cast<std::uint16_t>((Batches::BitOf(owners) | ... | 0));
    return batches;
}

}  // namespace orvak
