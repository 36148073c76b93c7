// The words and icons of the level rewards.

#include <fmt/format.h>

#include "core/DecimalText.h"
#include "progression/LevelRewards.h"

namespace orvak {
namespace {

// What a boost is called in a title and the icon that stands beside it.
struct BoostName {
    std::string_view Words;
    Motif Look;
};

// In the order of Boost.
constexpr Numbered<BoostName, Boost::Laboratory, Boost::LoopTech0> Boosts{{
    {"Laboratory output", theme::Laboratory},
    {"Egetuarium output", theme::Egetuarium},
    {"City of Tomorrow", theme::CoT},
    {"G-Points", theme::GPoints},
    {"G-Point interval levels", theme::GPoints},
    {"Singularity Cubes", theme::SingularityCubes},
    {"Corvus extractions", theme::Corvus},
    {"Corvus project stages", theme::Corvus},
    {"Delta output", theme::Particles[IndexOf(Particle::Delta)]},
    {"Helion output", theme::Particles[IndexOf(Particle::Helion)]},
    {"Ixion output", theme::Particles[IndexOf(Particle::Ixion)]},
    {"All particle outputs", theme::AllParticles},
    {"Emblem per purchase", theme::Tiberius},
    {"Emblems gained", theme::Tiberius},
    {"Data Cubes", theme::DataCubes},
    {"Loop tech 0 exponent", theme::Ouroboros},
}};

}  // namespace

// The number is set by the kind: only tokens are scaled, so with a tokenBonus of 1.5 a Value of 10
// reads "+15 Tokens".
std::string Reward::Title(double tokenBonus) const {
    switch (Is) {
        case Kind::Crystals: return fmt::format("+{} Crystals", GroupedText(Value));
        case Kind::Tokens: return fmt::format("+{} Tokens", FixedText(tokenBonus * Value, 0));
        // Exactly 1 takes the singular; 0 or 2 take the "s".
        case Kind::LevelPoints: return fmt::format("+{} Level Point{}", Value, Value == 1 ? "" : "s");
        // A reward of this kind must have Unlocks set, as it is followed without a test.
        case Kind::Unlock: return std::string(Unlocks->Title);
        case Kind::Percent: return fmt::format("+{}% {}", Value, Boosts[Raises].Words);
        case Kind::Factor: return fmt::format("x{} {}", Value, Boosts[Raises].Words);
        case Kind::Addend: return fmt::format("+{} {}", Value, Boosts[Raises].Words);
        case Kind::Nothing: break;
    }
    // Kind::Nothing ends here with an empty title.
    return {};
}

// What a reward opens goes before what it raises, and that before its kind. A reward with neither,
// and of a kind other than crystals or tokens, gets the icon of level points.
Motif Reward::Look() const {
    if (Unlocks) return Unlocks->Look;
    if (Raises != Boost::Nothing) return Boosts[Raises].Look;
    return Is == Kind::Crystals ? theme::Crystals : Is == Kind::Tokens ? theme::Tokens : theme::LevelPoints;
}

}  // namespace orvak
