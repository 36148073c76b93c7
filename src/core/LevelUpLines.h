#pragma once

#include <string_view>

#include "core/Particle.h"
#include "engine/Color.h"

// What the level-up box of each upgrade line says after the count, and in which column and colour.

namespace orvak {

enum class LevelUpColumn { ParticleArea, Menus };

struct LevelUpLine {
    LevelUpColumn Column;
    Color Bar;
    std::string_view Caption;
};

// The lines of one owner, numbered from `First`.
template <int First, int Last>
struct LevelUpLines {
    LevelUpColumn Column;
    Color Bar;
    Numbered<std::string_view, First, Last> Captions;

    constexpr LevelUpLine operator[](int number) const { return {Column, Bar, Captions[number]}; }
};

inline constexpr LevelUpLine EPLevelFX{LevelUpColumn::ParticleArea, Color::Rgb(0x6FCC78), " ENERGY PRICE"};
inline constexpr LevelUpLine BULevelFX{LevelUpColumn::ParticleArea, Color::Rgb(0x6FCC78), " BUYERS"};

// [particle][stat]
inline constexpr PerParticle<LevelUpLines<0, MaxStatCount - 1>> StatLevelFX{{
    {LevelUpColumn::ParticleArea, Color::Rgb(0xE95972), {{" ALPHA SPAWN RATE", " ALPHA LIFETIME", " ALPHA VELOCITY"}}},
    {LevelUpColumn::ParticleArea,
     Color::Rgb(0x3481FF),
     {{" BETA SPAWN RATE", " BETA LIFETIME", " BETA ATTRACTION", " BETA SPHERE SIZE"}}},
    {LevelUpColumn::ParticleArea,
     Color::Rgb(0xFFD169),
     {{" CETI SPAWN RATE", " CETI LIFETIME", " CETI INTENSITY", " CETI TRAIL LIFE"}}},
    {LevelUpColumn::ParticleArea, Color::Rgb(0x7CFFA9), {{" DELTA SPAWN RATE", " DELTA LIFETIME"}}},
    {LevelUpColumn::ParticleArea,
     Color::Rgb(0xAE71F8),
     {{" EPSILON BURST RATE", " EPSILON DURATION", " EPSILON BURST SIZE", " EPSILON ATTRACTION"}}},
    {LevelUpColumn::ParticleArea, Color::Rgb(0xE06E4B), {{" FENIX SPAWN RATE", " FENIX LIFETIME", " FENIX HORIZON"}}},
    {LevelUpColumn::ParticleArea, Color::Rgb(0x53FF72), {{" GAMMA SPAWN RATE", " GAMMA VOLATILITY"}}},
    {LevelUpColumn::ParticleArea, Color::Rgb(0xB04275), {{" HELION SPAWN RATE", " HELION LIFETIME"}}},
    {LevelUpColumn::ParticleArea,
     Color::Rgb(0x47CCFF),
     {{" IXION SPAWN RATE", " IXION LIFETIME", " IXION CONCENTRATION"}}},
    {LevelUpColumn::ParticleArea,
     Color::Rgb(0xFF3434),
     {{" JUNO SPAWN RATE", " JUNO HORIZON SIZE", " JUNO ATTRACTION", " JUNO STABILITY"}}},
}};

inline constexpr LevelUpLines<1, 1> RSCHLevelFX{LevelUpColumn::Menus, Color::Rgb(0xCC6678), {{" RESEARCH"}}};
inline constexpr LevelUpLines<1, 3> LABLevelFX{
    LevelUpColumn::Menus, Color::Rgb(0x6080BF), {{" SCIENTIST", " EQUIPMENT", " MORALE"}}};
inline constexpr LevelUpLines<1, 7> EGELevelFX{
    LevelUpColumn::Menus,
    Color::Rgb(0x42A684),
    {{" A ARTIFACT", " B ARTIFACT", " C ARTIFACT", " D ARTIFACT", " G ARTIFACT", " AP TRADE", " DC TRADE"}}};
inline constexpr LevelUpLines<1, 3> ARCHLevelFX{
    LevelUpColumn::Menus, Color::Rgb(0xB2B159), {{" ARCH-BOT", " TRINKET", " OUTPOST"}}};
inline constexpr LevelUpLines<1, 6> COTLevelFX{
    LevelUpColumn::Menus,
    Color::Rgb(0x8448CD),
    {{" A SOLUTION", " B SOLUTION", " C SOLUTION", " D SOLUTION", " E SOLUTION", " F SOLUTION"}}};
inline constexpr LevelUpLines<1, 3> INSTLevelFX{
    LevelUpColumn::Menus, Color::Rgb(0xBF8F60), {{" R-OLOGIST", " DNA INFUSION", " FOUNDATION"}}};
inline constexpr LevelUpLines<1, 3> GCORPLevelFX{
    LevelUpColumn::Menus, Color::Rgb(0x59B259), {{" G-POINT BASE", " G-POINT MULTI", " G-POINT INTERVAL"}}};
inline constexpr LevelUpLines<1, 3> CORVUSLevelFX{
    LevelUpColumn::Menus, Color::Rgb(0xB25988), {{" EXTRACTION", " RADAR", " BEACON"}}};
inline constexpr LevelUpLines<1, 18> PROJLevelFX{
    LevelUpColumn::Menus,
    Color::Rgb(0x993D6D),
    {{" PROJ ARCHIS", " PROJ BRINKS", " PROJ VENTURE", " PROJ DUNE", " PROJ SEEKER", " PROJ SUNLOCK", " PROJ GANIMEDE",
      " PROJ GOLIATH", " PROJ GANJABO", " PROJ MELA", " PROJ LEROS", " PROJ COSTAS", " PROJ TITAN", " PROJ NOVUS",
      " PROJ BELMONT", " PROJ PEGASUS", " PROJ UTOPIA", " PROJ QUINN"}}};
inline constexpr LevelUpLines<1, 5> TIBLevelFX{
    LevelUpColumn::Menus, Color::Rgb(0x5995B2), {{" C EMBLEM", " E EMBLEM", " F EMBLEM", " H EMBLEM", " I EMBLEM"}}};
inline constexpr LevelUpLines<1, 10> EULevelFX{
    LevelUpColumn::Menus,
    Color::Rgb(0x4C609F),
    {{" EMBLEM UPG: MORE EMBLEMS MK1", " EMBLEM UPG: E", " EMBLEM UPG: F", " EMBLEM UPG: G", " EMBLEM UPG: H",
      " EMBLEM UPG: MORE EMBLEMS MK2", " EMBLEM UPG: E & F", " EMBLEM UPG: G & H", " EMBLEM UPG: E F G H",
      " EMBLEM UPG: ????"}}};
inline constexpr LevelUpLine EM11LevelFX{LevelUpColumn::Menus, Color::Rgb(0x4C609F), " EMBLEM MILESTONE BOOSTER"};

}  // namespace orvak
