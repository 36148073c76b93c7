#pragma once

#include <span>
#include <string_view>

#include "core/Converter.h"
#include "core/Factors.h"
#include "core/Particle.h"

// What sets one producer apart from the other nine, balance aside. Each has its file in definitions/.

namespace orvak {

struct StatDefinition {
    // How its row shows it.
    std::string_view Title;
    std::string_view Icon;
    std::string_view Unit;
    NumberStyle Style;

    FactorList Bonuses = nullptr;    // to its value
    FactorList CostRedux = nullptr;  // dividers of its price alone

    // After a purchase, brings the bonuses that follow this stat's level up to date in time for the new output.
    void (*BeforeOutput)(MM&) = nullptr;
};

struct ProducerDefinition {
    std::span<const StatDefinition> Stats;
    FactorList Output = nullptr;
    FactorList CostReduxCommon = nullptr;  // dividers of all its prices

    // Without this, a locked particle is kept idle only by a stat that starts at 0.
    bool IdleWhileLocked = false;

    // Turns the product of the stats and the factors into the output, where the two differ.
    BD (*Finish)(const MM&, BD product) = nullptr;

    // Like a stat's BeforeOutput, but the output takes these bonuses in only at its next tick.
    void (*AfterOutput)(MM&) = nullptr;
};

extern const ProducerDefinition AlphaDefinition, BetaDefinition, CetiDefinition, DeltaDefinition, EpsilonDefinition,
    FenixDefinition, GammaDefinition, HelionDefinition, IxionDefinition, JunoDefinition;

inline constexpr PerParticle<const ProducerDefinition*> DefinitionOf = {
    {&AlphaDefinition, &BetaDefinition, &CetiDefinition, &DeltaDefinition, &EpsilonDefinition, &FenixDefinition,
     &GammaDefinition, &HelionDefinition, &IxionDefinition, &JunoDefinition}};

// The factors that escape Juno's power.
Factors JunoShopBonuses(const MM& mm);

}  // namespace orvak
