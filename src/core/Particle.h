#pragma once

#include <array>
#include <string_view>

#include "core/Family.h"

namespace orvak {

// The ten kinds of particle, in the order in which the player unlocks them.
enum class Particle { Alpha, Beta, Ceti, Delta, Epsilon, Fenix, Gamma, Helion, Ixion, Juno };

inline constexpr std::array EveryParticle = {Particle::Alpha,   Particle::Beta,  Particle::Ceti,  Particle::Delta,
                                             Particle::Epsilon, Particle::Fenix, Particle::Gamma, Particle::Helion,
                                             Particle::Ixion,   Particle::Juno};

template <class T>
using PerParticle = Numbered<T, Particle::Alpha, Particle::Juno>;

// 0 for Alpha to 9 for Juno.
constexpr int IndexOf(Particle particle) {
    return static_cast<int>(particle);
}

// 'A' to 'J'.
constexpr char LetterOf(Particle particle) {
    return static_cast<char>('A' + IndexOf(particle));
}

inline constexpr PerParticle<std::string_view> ParticleName = {
    {"Alpha", "Beta", "Ceti", "Delta", "Epsilon", "Fenix", "Gamma", "Helion", "Ixion", "Juno"}};

// What each particle produces.
inline constexpr PerParticle<std::string_view> ResourceName = {
    {"Energy", "Goo", "Sparks", "Orbs", "Diamonds", "Fires", "Cores", "Lightning", "Stardust", "Stones"}};

// How many stats each particle has: spawn rate, lifetime and so on.
inline constexpr PerParticle<int> StatCount = {{3, 4, 4, 2, 4, 3, 2, 2, 3, 4}};
inline constexpr int MaxStatCount = 4;

// One value for each stat of each particle, as `[particle][stat]` with stats counted from 0. The entries from a
// particle's StatCount on are unused and not saved.
template <class T>
using PerStat = PerParticle<std::array<T, MaxStatCount>>;

}  // namespace orvak
