#pragma once

#include "core/BD.h"
#include "core/Particle.h"

namespace orvak {

// The unlocks of a new game. A reset assigns this, not {}: Alpha is never locked.
inline constexpr PerParticle<bool> OnlyAlpha = {{true}};

// The ten producers: what they have made, and how far they are levelled.
struct ParticleState {
    PerParticle<BD> Amt;  // The resource on hand: Energy, Goo, ...
    PerStat<int> StatLevel;

    PerParticle<bool> Unlocked = OnlyAlpha;  // Since the last Singularity Event.
    PerParticle<bool> UnlockedAllTime = OnlyAlpha;

    Particle ParticleSelected = Particle::Alpha;  // The one on the main screen.

    BD& A_Amt() { return Amt[Particle::Alpha]; }
    BD& B_Amt() { return Amt[Particle::Beta]; }
    BD& C_Amt() { return Amt[Particle::Ceti]; }
    BD& D_Amt() { return Amt[Particle::Delta]; }
    BD& E_Amt() { return Amt[Particle::Epsilon]; }
    BD& F_Amt() { return Amt[Particle::Fenix]; }
    BD& G_Amt() { return Amt[Particle::Gamma]; }
    BD& H_Amt() { return Amt[Particle::Helion]; }
    BD& I_Amt() { return Amt[Particle::Ixion]; }
    BD& J_Amt() { return Amt[Particle::Juno]; }

    // SR spawn rate, LT lifetime, VE velocity, AF attraction, SZ size, IN intensity, TL trail lifetime, BR burst rate,
    // DU duration, BS burst size, HO horizon, VO volatility, CO concentration.
    int& A_SRLevel() { return StatLevel[Particle::Alpha][0]; }
    int& A_LTLevel() { return StatLevel[Particle::Alpha][1]; }
    int& A_VELevel() { return StatLevel[Particle::Alpha][2]; }
    int& B_SRLevel() { return StatLevel[Particle::Beta][0]; }
    int& B_LTLevel() { return StatLevel[Particle::Beta][1]; }
    int& B_AFLevel() { return StatLevel[Particle::Beta][2]; }
    int& B_SZLevel() { return StatLevel[Particle::Beta][3]; }
    int& C_SRLevel() { return StatLevel[Particle::Ceti][0]; }
    int& C_LTLevel() { return StatLevel[Particle::Ceti][1]; }
    int& C_INLevel() { return StatLevel[Particle::Ceti][2]; }
    int& C_TLLevel() { return StatLevel[Particle::Ceti][3]; }
    int& D_SRLevel() { return StatLevel[Particle::Delta][0]; }
    int& D_LTLevel() { return StatLevel[Particle::Delta][1]; }
    int& E_BRLevel() { return StatLevel[Particle::Epsilon][0]; }
    int& E_DULevel() { return StatLevel[Particle::Epsilon][1]; }
    int& E_BSLevel() { return StatLevel[Particle::Epsilon][2]; }
    int& E_AFLevel() { return StatLevel[Particle::Epsilon][3]; }
    int& F_SRLevel() { return StatLevel[Particle::Fenix][0]; }
    int& F_LTLevel() { return StatLevel[Particle::Fenix][1]; }
    int& F_HOLevel() { return StatLevel[Particle::Fenix][2]; }
    int& G_SRLevel() { return StatLevel[Particle::Gamma][0]; }
    int& G_VOLevel() { return StatLevel[Particle::Gamma][1]; }
    int& H_SRLevel() { return StatLevel[Particle::Helion][0]; }
    int& H_LTLevel() { return StatLevel[Particle::Helion][1]; }
    int& I_SRLevel() { return StatLevel[Particle::Ixion][0]; }
    int& I_LTLevel() { return StatLevel[Particle::Ixion][1]; }
    int& I_COLevel() { return StatLevel[Particle::Ixion][2]; }
    int& J_Var1Level() { return StatLevel[Particle::Juno][0]; }
    int& J_Var2Level() { return StatLevel[Particle::Juno][1]; }
    int& J_Var3Level() { return StatLevel[Particle::Juno][2]; }
    int& J_Var4Level() { return StatLevel[Particle::Juno][3]; }

    bool operator==(const ParticleState&) const = default;
};

}  // namespace orvak
