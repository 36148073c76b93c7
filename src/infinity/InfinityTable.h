#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/BD.h"
#include "core/Particle.h"
#include "core/state/GameState.h"

namespace orvak {

// The three menus of the infinity tab: the particles' rows (PS), the station's (ES) and the Ultima rows (US).
enum class InfinityMenu { PS, ES, US };

// The station's buildings, in the order of their rows.
enum class Station { Lab, Arch, Ege, CoT, Inst, GCorp, Corvus, Tib };
inline constexpr int StationCount = 8;

// What a row's price is made of: the start cost and the multiplier that it shares.
enum class PriceCurve {
    Particle,  // its particle's, shared by the family
    Amount,    // its building's first pair, of the rows that add an amount (both of Tiberius's)
    Divider,   // its building's second pair
    MaxStage,  // Corvus's shared start, with the row's own multiplier
    Ultima,    // its own
};

// What a level of a row gives, which decides how its bonus reads.
enum class InfinityEffect {
    Output,       // a particle's output, in percent
    CostDivider,  // a particle's stat cost, "/" with two decimals
    Amount,       // a building's base amount, "+"
    Divider,      // a building's line cost, "/" in whole numbers
    Percent,      // Corvus's extractions, "+" and "%"
    MaxStage,     // Corvus's funding projects, "+" level " ML"
    Ultima,       // a game value, by the count of infinity upgrades
    Amplifier,    // the Ultima rows of the tier below
};

// What an Ultima row raises.
enum class UltimaOf { EnergyPrice, DataCubes, Particle, GPoints, Extractions, Buyers, Emblems, Amplifier };

inline constexpr int InfinityRowCount = 97;
inline constexpr int InfinityGroupCount = 26;  // 10 particles, 8 buildings, 8 Ultima tiers
inline constexpr int UltimaTierCount = 8;

struct InfinityRow {
    int Number = 0;  // 1 to 97: its place in the tab, and its member of the tier groups
    InfinityMenu Menu = InfinityMenu::PS;
    int Group = 0;          // 1 to 26
    int InGroup = 0;        // from 0
    std::string_view Code;  // "A1", "LAB1", "EP": its name in the save, the records and the tests
    PriceCurve Curve = PriceCurve::Particle;
    InfinityEffect Effect = InfinityEffect::Output;

    Particle Of = Particle::Alpha;  // the particle of a particle row, and of an Ultima row that raises one
    Station Building = Station::Lab;
    int Stat = -1;  // a particle row's stat, from 0; -1 for its output row

    // Ultima rows.
    UltimaOf Raises = UltimaOf::EnergyPrice;
    int Tier = 0;       // its tier, 1 to 8
    int Amplifies = 0;  // the tier an amplifier raises: the one below its own
    int Scale = 1;      // its output counts one for every `Scale` infinity upgrades
    int Sold = 0;       // its number among the Ultima rows, U1 to U22

    std::string_view Title;
    std::string_view Prefix;  // of its description, before the number
    std::string_view Suffix;  // after it
};

// A particle, a building or an Ultima tier: a fold of the tab, with its buy-all for the first two kinds.
struct InfinityGroup {
    int Number = 0;  // 1 to 26
    InfinityMenu Menu = InfinityMenu::PS;
    int Fold = 0;  // its number among the folds of its menu, as the open and close operations count them
    std::string_view Name;
    Particle Of = Particle::Alpha;
    Station Building = Station::Lab;
    int Tier = 0;
    int OpensAtLevel = 0;  // an Ultima tier's player level
};

extern const std::array<InfinityRow, InfinityRowCount + 1> InfinityRows;        // [1] to [97]
extern const std::array<InfinityGroup, InfinityGroupCount + 1> InfinityGroups;  // [1] to [26]

inline bool IsInfinityRow(int number) {
    return number >= 1 && number <= InfinityRowCount;
}
const InfinityRow* FindInfinityRow(std::string_view code);

// The level field of a row, and a fold's saved open state.
int& LevelOf(InfinityLevelState& state, const InfinityRow& row);
int LevelOf(const InfinityLevelState& state, const InfinityRow& row);
bool& OpenStateOf(InfinityMenuState& state, const InfinityGroup& group);

// The group of a menu's fold, 0 if there is none.
int GroupOfFold(InfinityMenu menu, int fold);
inline constexpr int FoldCount(InfinityMenu menu) {
    return menu == InfinityMenu::PS ? 10 : 8;
}

// Whether the rows of a group can be bought in this run (particle, building, player level), and whether the player
// has ever been able to, which the buy-alls and the tints follow.
bool GroupIsOpen(const GameState& state, const InfinityGroup& group);
bool GroupWasEverOpen(const GameState& state, const InfinityGroup& group);
// Whether the family's buy-all is offered.
bool BuyAllShown(const GameState& state, const InfinityGroup& group);
// Whether its rows lie under a cover while it is shut, and what the cover says.
bool HasCover(const InfinityGroup& group);
std::string WhatOpens(const InfinityGroup& group);

struct InfinityCurve {
    BD StartCost;
    double Multiplier = 2;
};

struct StationTuning {
    double AmountPerLevel = 0;  // whole for every building but the Egetuarium and Tiberius
    int DividerPerLevel = 1;
    InfinityCurve Amount;   // of the first row
    InfinityCurve Divider;  // of the others
};

struct InfinityTuning {
    PerParticle<InfinityCurve> Particles;  // Alpha to Epsilon start below 2.1e9 and whole, Juno's can pass a double
    PerParticle<int> OutputPerLevel = PerParticle<int>::Filled(10);
    PerParticle<double> DividerPerLevel = PerParticle<double>::Filled(0.2);

    Numbered<StationTuning, Station::Lab, Station::Tib> Stations;
    double TiberiusIEmblemsPerLevel = 0;           // TIB2; TIB1's is the building's amount
    Numbered<int, 2, 7> CorvusMaxStageMultiplier;  // CORVUS2 to CORVUS7, whole; their start is Corvus's divider start

    Numbered<InfinityCurve, 1, 22> Ultima;  // by the row's U number

    // The quick buy's unlocks: the budget steps of 1, 10, 25 and 50 percent, then the station and Ultima menus.
    std::array<double, 6> QuickBuyUnlockCosts{};
};

}  // namespace orvak
