/*
 * Constant tables that turn an upgrade's number into the LevelUpLine that
 * GeneralFunctionManager::LevelFX takes. A caption is both text and key: boxes and waiting
 * messages are matched by it, so two lines of one column with equal captions would be counted
 * together. Each caption starts with a space because the count is put directly before it, as in
 * "+5 BUYERS".
 */
#pragma once

#include <string_view>

#include "core/Particle.h"
#include "kit/Theme.h"

// What the level-up box of each upgrade line says after the count, and in which column and colour.

namespace orvak {

// LevelFX sends Menus to the menus' column and any other value to the particle area's, and each
// column has its own on/off option.
enum class LevelUpColumn { ParticleArea, Menus };

struct LevelUpLine {
    LevelUpColumn Column;
    Color Bar;
    // Messages and running routines keep this view, not a copy of the text, so it must refer to
    // characters that outlive them, as string literals do.
    std::string_view Caption;
};

// The lines of one owner, numbered from `First`.
template <int First, int Last>
struct LevelUpLines {
    LevelUpColumn Column;
    Color Bar;
    Numbered<std::string_view, First, Last> Captions;

    // Builds the line by value; a number outside First to Last fails the assert in Numbered.
    // GCORPLevelFX[2] reads Captions.Members[1] and gives " G-POINT MULTI". A list with fewer
    // captions than numbers still compiles and leaves the last ones empty, as Delta's third stat
    // is in StatLevelFX.
    constexpr LevelUpLine operator[](int number) const { return {Column, Bar, Captions[number]}; }
};

// These two are single lines, passed without an index. They compete with the particles' stats for
// the three boxes of that column.
inline constexpr LevelUpLine EPLevelFX{LevelUpColumn::ParticleArea, theme::Cash.Accent, " ENERGY PRICE"};
inline constexpr LevelUpLine BULevelFX{LevelUpColumn::ParticleArea, theme::Cash.Accent, " BUYERS"};

// [particle][stat]
inline constexpr PerParticle<LevelUpLines<0, MaxStatCount - 1>> StatLevelFX{{
    {LevelUpColumn::ParticleArea,
     theme::Particles[0].Accent,
     {{" ALPHA SPAWN RATE", " ALPHA LIFETIME", " ALPHA VELOCITY"}}},
    {LevelUpColumn::ParticleArea,
     theme::Particles[1].Accent,
     {{" BETA SPAWN RATE", " BETA LIFETIME", " BETA ATTRACTION", " BETA SPHERE SIZE"}}},
    {LevelUpColumn::ParticleArea,
     theme::Particles[2].Accent,
     {{" CETI SPAWN RATE", " CETI LIFETIME", " CETI INTENSITY", " CETI TRAIL LIFE"}}},
    {LevelUpColumn::ParticleArea, theme::Particles[3].Accent, {{" DELTA SPAWN RATE", " DELTA LIFETIME"}}},
    {LevelUpColumn::ParticleArea,
     theme::Particles[4].Accent,
     {{" EPSILON BURST RATE", " EPSILON DURATION", " EPSILON BURST SIZE", " EPSILON ATTRACTION"}}},
    {LevelUpColumn::ParticleArea,
     theme::Particles[5].Accent,
     {{" FENIX SPAWN RATE", " FENIX LIFETIME", " FENIX HORIZON"}}},
    {LevelUpColumn::ParticleArea, theme::Particles[6].Accent, {{" GAMMA SPAWN RATE", " GAMMA VOLATILITY"}}},
    {LevelUpColumn::ParticleArea, theme::Particles[7].Accent, {{" HELION SPAWN RATE", " HELION LIFETIME"}}},
    {LevelUpColumn::ParticleArea,
     theme::Particles[8].Accent,
     {{" IXION SPAWN RATE", " IXION LIFETIME", " IXION CONCENTRATION"}}},
    {LevelUpColumn::ParticleArea,
     theme::Particles[9].Accent,
     {{" JUNO SPAWN RATE", " JUNO HORIZON SIZE", " JUNO ATTRACTION", " JUNO STABILITY"}}},
}};

inline constexpr LevelUpLines<1, 1> RSCHLevelFX{LevelUpColumn::Menus, theme::Research.Accent, {{" RESEARCH"}}};
inline constexpr LevelUpLines<1, 3> LABLevelFX{
    LevelUpColumn::Menus, theme::Laboratory.Accent, {{" SCIENTIST", " EQUIPMENT", " MORALE"}}};
// The position in the list is the number, whatever the letter: 5 is " G ARTIFACT" and 6 is " AP
// TRADE". Inserting a caption shifts all those after it.
inline constexpr LevelUpLines<1, 7> EGELevelFX{
    LevelUpColumn::Menus,
    theme::Egetuarium.Accent,
    {{" A ARTIFACT", " B ARTIFACT", " C ARTIFACT", " D ARTIFACT", " G ARTIFACT", " AP TRADE", " DC TRADE"}}};
inline constexpr LevelUpLines<1, 3> ARCHLevelFX{
    LevelUpColumn::Menus, theme::Archive.Accent, {{" ARCH-BOT", " TRINKET", " OUTPOST"}}};
inline constexpr LevelUpLines<1, 6> COTLevelFX{
    LevelUpColumn::Menus,
    theme::CoT.Accent,
    {{" A SOLUTION", " B SOLUTION", " C SOLUTION", " D SOLUTION", " E SOLUTION", " F SOLUTION"}}};
inline constexpr LevelUpLines<1, 3> INSTLevelFX{
    LevelUpColumn::Menus, theme::Institute.Accent, {{" R-OLOGIST", " DNA INFUSION", " FOUNDATION"}}};
inline constexpr LevelUpLines<1, 3> GCORPLevelFX{
    LevelUpColumn::Menus, theme::GCorp.Accent, {{" G-POINT BASE", " G-POINT MULTI", " G-POINT INTERVAL"}}};
inline constexpr LevelUpLines<1, 3> CORVUSLevelFX{
    LevelUpColumn::Menus, theme::Corvus.Accent, {{" EXTRACTION", " RADAR", " BEACON"}}};
inline constexpr LevelUpLines<1, 18> PROJLevelFX{
    LevelUpColumn::Menus,
    Color::Rgb(0x993D6D),
    {{" PROJ ARCHIS", " PROJ BRINKS", " PROJ VENTURE", " PROJ DUNE", " PROJ SEEKER", " PROJ SUNLOCK", " PROJ GANIMEDE",
      " PROJ GOLIATH", " PROJ GANJABO", " PROJ MELA", " PROJ LEROS", " PROJ COSTAS", " PROJ TITAN", " PROJ NOVUS",
      " PROJ BELMONT", " PROJ PEGASUS", " PROJ UTOPIA", " PROJ QUINN"}}};
// The letters have gaps but the numbers don't: 4 is " H EMBLEM".
inline constexpr LevelUpLines<1, 5> TIBLevelFX{
    LevelUpColumn::Menus, theme::Tiberius.Accent, {{" C EMBLEM", " E EMBLEM", " F EMBLEM", " H EMBLEM", " I EMBLEM"}}};
inline constexpr LevelUpLines<1, 10> EULevelFX{
    LevelUpColumn::Menus,
    Color::Rgb(0x4C609F),
    {{" EMBLEM UPG: MORE EMBLEMS MK1", " EMBLEM UPG: E", " EMBLEM UPG: F", " EMBLEM UPG: G", " EMBLEM UPG: H",
      " EMBLEM UPG: MORE EMBLEMS MK2", " EMBLEM UPG: E & F", " EMBLEM UPG: G & H", " EMBLEM UPG: E F G H",
      " EMBLEM UPG: ????"}}};
// Not number 11 of EULevelFX, which ends at 10, though it repeats that table's bar colour; a
// change of colour has to be made in both.
inline constexpr LevelUpLine EM11LevelFX{LevelUpColumn::Menus, Color::Rgb(0x4C609F), " EMBLEM MILESTONE BOOSTER"};

}  // namespace orvak
