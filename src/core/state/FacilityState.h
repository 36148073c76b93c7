#pragma once

#include "core/BD.h"
#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// The particles that buy artifacts, and those that buy solutions.
inline constexpr Particle ArtifactParticles[] = {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta,
                                                 Particle::Gamma};
template <class T>
using PerArtifact = Keyed<T, ArtifactParticles>;
template <class T>
using PerSolution = Numbered<T, Particle::Alpha, Particle::Fenix>;

// The station's facilities, which every reset clears. A name that ends in L is a level.
struct FacilityState {
    // The laboratory: scientists, equipment, morale.
    BD Sci_Amt;
    int SciL = 0, EquipL = 0, MoraleL = 0;

    // The archive: archeologist bots, trinkets, outposts.
    BD Archbot_Amt;
    int ArchbotsL = 0, TrinketsL = 0, OutpostsL = 0;

    // The Fenix institute: rebirthologists, DNA infusion, foundations.
    BD Reb_Amt;
    int RebirthL = 0, DnaL = 0, FoundL = 0;

    // The Egetuarium: artifacts, and their trades for all-particle and Data Cube bonuses.
    BD Art_Amt;
    PerArtifact<int> ArtL;
    BD EgeAPTradesLevel;
    BD EgeDCTradesLevel;

    // The city of tomorrow: solutions.
    BD Sol_Amt;
    PerSolution<int> SolL;

    bool operator==(const FacilityState&) const = default;
};

}  // namespace orvak
