#pragma once

#include "core/BD.h"
#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// Corvus: extractions and the projects they fund.
struct CorvusState {
    double ExtractionOps = 0;  // A whole number.
    int RadarLevel = 0;
    int BeaconLevel = 0;
    Numbered<int, 1, 21> CFL;  // The stage of each funding project.

    bool operator==(const CorvusState&) const = default;
};

// The particles that buy emblems.
inline constexpr Particle EmblemParticles[] = {Particle::Ceti, Particle::Epsilon, Particle::Fenix, Particle::Helion,
                                               Particle::Ixion};
template <class T>
using PerEmblem = Keyed<T, EmblemParticles>;

// The Tiberius colony: emblems, their upgrades (EU) and their milestones (EM).
struct TiberiusState {
    BD Emb_Amt;
    PerEmblem<int> TEmbL;          // Purchases made in each row.
    Numbered<int, 1, 10> EULevel;  // The game offers the first nine.
    Numbered<bool, 1, 10> EM;
    int EM11Level = 0;  // The last milestone has levels.

    bool operator==(const TiberiusState&) const = default;
};

}  // namespace orvak
