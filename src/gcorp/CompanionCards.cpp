/*
 * Holds the companion cards and their bonuses as constant tables, and turns a card's level into a
 * multiplier and a price. BonusAt takes a row of Bonuses, draws its power, divider and share a
 * level from GroupParameters, which adds the perks to the plain tuning, and returns the factor for
 * that row's total. NewCostCalculation works from a card's tuning and needs neither table. Cards
 * are numbered from 1 by their place in Cards, and the rows of Bonuses name them by that number,
 * so a card can't be moved or inserted without renumbering the rows and the tier bounds.
 */
#include "gcorp/CompanionCards.h"

#include <algorithm>
#include <cmath>

namespace orvak {
namespace {

using enum CardGroup;
using enum CompanionTotal;
using enum ExoticMode;
using enum CompanionHook;
constexpr int Never = NeverCleared;

// clang-format off
// Tier, rarity, perk G1, cleared by a Simulation Reset and by a Singularity Event at and below, what cuts its prices,
// the decimals of its price and of its bonuses, what its purchase runs, and its name.
constexpr CompanionCard Cards[CompanionCount] = {
    {1, Common, true, 24, 49, Corvus9 | PerkG2, 2, 2, None, "Blurgablurg"},
    {1, Common, true, 24, 49, Corvus9 | PerkG2, 2, 2, None, "Glimmo of Tee-Nee-See"},
    {1, Common, true, 24, 49, Corvus9 | PerkG2, 2, 2, None, "Maintainerbot"},
    {1, Common, true, 24, 49, Corvus9 | PerkG2, 2, 2, None, "Diplomat Pigmorp"},
    {1, Common, true, 24, 49, Corvus9 | PerkG2, 2, 2, None, "Aic Aic Baibee"},
    {1, Common, true, 24, 49, NoCut, 2, 2, None, "Hulkenovich"},
    {1, Uncommon, true, 24, 49, NoCut, 2, 2, None, "Lab Leader Lorena"},
    {1, Uncommon, true, 24, 49, Corvus6, 2, 2, None, "Elder Archeus"},
    {1, Common, true, 24, 49, Corvus9 | Corvus18 | PerkG2, 2, 2, None, "Chad from Sales"},
    {1, Rare, true, 24, 49, NoCut, 2, 2, None, "Particle-Boy"},
    {1, Uncommon, true, 24, 49, Corvus12, 0, 2, None, "Egetuarian Jak"},
    {1, Rare, true, 24, 49, NoCut, 0, 2, None, "Nixor Bitus"},
    {1, Uncommon, true, 24, 49, NoCut, 0, 2, None, "Infuser Jecta-Nine"},
    {1, Epic, true, Never, 49, NoCut, 0, 2, None, "Emperor Epsilon"},
    {1, Uncommon, true, 24, 49, Corvus12, 0, 2, None, "Poseido-San"},
    {1, Rare, true, 24, 49, NoCut, 0, 2, None, "Ceti Disciple"},
    {1, Rare, true, 24, 49, NoCut, 0, 2, None, "Beta-Man"},
    {1, Rare, true, 24, 49, NoCut, 0, 2, None, "Doctor Gama"},
    {1, Epic, true, Never, 49, NoCut, 0, 2, None, "Los Costabot"},
    {1, Epic, true, Never, 49, NoCut, 0, 2, None, "Overtron"},
    {2, Rare, true, 24, 49, Corvus6, 0, 2, None, "Keeper Unit"},
    {2, Exotic, true, Never, Never, NoCut, 0, 2, None, "E.D.E.N."},
    {2, Epic, true, Never, 49, Corvus6, 0, 2, None, "Project Sentinel"},
    {2, Epic, true, Never, 49, NoCut, 0, 2, None, "Doctor Beta"},
    {2, Exotic, true, Never, Never, Corvus12, 0, 2, None, "T.U.A.R.I."},
    {2, Exotic, true, Never, Never, NoCut, 0, 2, None, "G.A.I.A."},
    {2, Exotic, true, Never, Never, NoCut, 0, 2, None, "The O.M.N.I."},
    {2, Exotic, true, Never, Never, NoCut, 0, 2, DCMilestoneTier10, "The E.X.O.D.U.S."},
    {2, Common, true, 24, 49, Corvus9 | PerkG2, 0, 3, None, "Artificer Sabrith"},
    {2, Uncommon, true, 24, 49, Corvus18, 0, 3, None, "Mr. Purple Vortex"},
    {2, Rare, true, 24, 49, NoCut, 0, 3, Researches, "Grand Scientist Zarandra"},
    {2, Rare, true, Never, 49, NoCut, 0, 3, None, "Taskmaster Tovin"},
    {2, Exotic, true, Never, Never, NoCut, 0, 3, DCMilestones, "Vessel of Quendal"},
    {2, Rare, true, 24, 49, NoCut, 0, 2, None, "Cash King Beef"},
    {2, Common, false, 24, 49, Corvus9 | PerkG2, 0, 2, None, "Lord Vexar"},
    {2, Uncommon, false, 24, 49, Corvus9 | PerkG2, 0, 2, None, "Ambassador Spunjz"},
    {2, Uncommon, true, 24, 49, NoCut, 0, 2, None, "Giggles"},
    {2, Rare, true, 24, 49, NoCut, 0, 2, None, "Frosty"},
    {2, Uncommon, true, 24, 49, Corvus18, 0, 2, None, "Sierra Singularity"},
    {2, Epic, true, Never, 49, NoCut, 0, 2, None, "Monsieur Thumb"},
    {3, Uncommon, true, 49, 99, NoCut, 0, 2, None, "Cranium Craig"},
    {3, Epic, true, Never, 99, NoCut, 0, 2, None, "Gomi Shushu"},
    {3, Rare, true, 49, 99, NoCut, 0, 2, None, "Lila"},
    {3, Exotic, true, Never, Never, NoCut, 0, 2, None, "Stotch"},
    {3, Epic, true, Never, 99, NoCut, 0, 2, None, "Horus"},
    {3, Rare, true, 49, 99, NoCut, 0, 2, None, "Cerise"},
    {3, Ultima, true, 49, 99, NoCut, 0, 2, None, "Snek"},
};
// clang-format on

constexpr GroupField Com{Common}, Uncom{Uncommon}, Rare1{Rare}, Rare2{Rare, true}, Epic1{Epic}, Epic2{Epic, true},
    Exo1{Exotic}, Exo2{Exotic, true}, Ult1{Ultima}, Ult2{Ultima, true};

// Makes a table entry and calculates nothing; the Pow that BonusAt calls takes a BD and is the
// real power. Without an op the entry keeps Exponent's own defaults, which BonusAt applies like
// any others.
constexpr Exponent Pow(GroupField field) {
    return {field};
}
// The adjustment is to the exponent, not to the level: were the group's power 2, Pow(Com, Plus,
// 0.2) would raise the level to 2.2, and Pow(Epic1, Times, 1.7) to 3.4.
constexpr Exponent Pow(GroupField field, decltype(Exponent::Plus) op, double by) {
    return {field, op, by};
}
constexpr auto Plus = Exponent::Plus;
constexpr auto Times = Exponent::Times;

// Acts on the linear factor in BonusAt, its 1 included, before that is multiplied in: with Divide
// 9.5, a factor of 19 becomes 2.
constexpr Scaling OnF(decltype(Scaling::Divide) op, double by) {
    return {Scaling::OnF, op, by};
}
// Acts on the whole product once the linear factor is in, ahead of the exotic growth.
constexpr Scaling OnT(decltype(Scaling::Divide) op, double by) {
    return {Scaling::OnT, op, by};
}
// Acts after the exotic growth. BonusAt looks for it in a row's `Further` only; in `Then` it would
// have no effect.
constexpr Scaling AfterN(decltype(Scaling::Divide) op, double by) {
    return {Scaling::AfterNerf, op, by};
}
constexpr auto Divide = Scaling::Divide;
constexpr auto Multiply = Scaling::Times;

// clang-format off
// Card, exponent, divider, bonus a level, k, the further factors, the exotic growth, and the total it multiplies into.
// Three constants are the single-precision values of 1.6, 1.8 and 1.9, and stay so.
constexpr CompanionBonus Bonuses[] = {
    {1, Pow(Com, Plus, 0.2), Com, Common, 3, {}, {}, NoLevel, CetiOutput},
    {2, Pow(Com, Plus, 0.2), Com, Common, 3, OnT(Divide, 1.2), {}, NoLevel, DeltaOutput},
    {3, Pow(Com, Plus, 1), Com, Common, 5, {}, {}, NoLevel, EPCostDivider},
    {4, Pow(Com, Plus, 1), Com, Common, 5, {}, {}, NoLevel, EpsilonCostDivider},
    {5, Pow(Com), Com, Common, 1, {}, {}, NoLevel, BetaOutput},
    {6, Pow(Com, Plus, 1), Com, Uncommon, 5, {}, {}, NoLevel, GammaCostDivider},
    {7, Pow(Uncom), Uncom, Uncommon, 1, {}, {}, NoLevel, MoraleBonus},
    {8, Pow(Uncom), Uncom, Uncommon, 1, {}, {}, NoLevel, TrinketsBonus},
    {9, Pow(Com), Com, Common, 1, {}, {}, NoLevel, EnergyPrice},
    {10, Pow(Rare1), Rare1, Rare, 1, {}, {}, NoLevel, BetaOutput},
    {10, Pow(Rare2), Rare2, Rare, 1, {}, {}, NoLevel, AllParticlesOutput},
    {11, Pow(Uncom), Uncom, Uncommon, 1, {}, {}, NoLevel, ArtifactsBonus},
    {12, Pow(Rare1), Rare1, Rare, 1, {}, {}, NoLevel, FenixOutput},
    {12, Pow(Rare2, Plus, 1), Rare1, Rare, 2, {}, {}, NoLevel, FoundCostDivider},
    {13, Pow(Uncom), Uncom, Uncommon, 1, {}, {}, NoLevel, DNAInfusionBonus},
    {14, Pow(Epic1), Epic1, Epic, 1, {}, {}, NoLevel, EpsilonOutput},
    {14, Pow(Epic2), Epic2, Epic, 1, {}, {}, NoLevel, SolutionsBonus},
    {14, Pow(Epic2), Epic2, Epic, 1, {}, {}, NoLevel, DCBonus},
    {15, Pow(Uncom, Plus, 0.8), Uncom, Uncommon, 2, {}, {}, NoLevel, ArtifactsCostDivider},
    {16, Pow(Rare1), Rare1, Rare, 2, {}, {}, NoLevel, CetiOutput},
    {16, Pow(Rare2, Plus, 1), Rare1, Rare, 2, {}, {}, NoLevel, TrinketsCostDivider},
    {17, Pow(Rare2, Plus, 1), Rare1, Rare, 2, {}, {}, NoLevel, EquipmentCostDivider},
    {17, Pow(Rare2, Plus, 1), Rare1, Rare, 2, {}, {}, NoLevel, MoraleCostDivider},
    {18, Pow(Rare1), Rare1, Rare, 1, {}, {}, NoLevel, GammaOutput},
    {18, Pow(Rare2, Plus, 1.2), Rare2, Rare, 2, {}, {}, NoLevel, GammaCostDivider},
    {19, Pow(Epic2, Plus, 1.7), Epic2, Epic, 5, {}, {}, NoLevel, BetaCostDivider},
    {19, Pow(Epic2, Plus, 1.7), Epic2, Epic, 5, {}, {}, NoLevel, EpsilonCostDivider},
    {19, Pow(Epic2, Plus, 1.7), Epic2, Epic, 5, {}, {}, NoLevel, FenixCostDivider},
    {20, Pow(Epic1), Epic1, Epic, 1, {}, {}, NoLevel, EpsilonOutput},
    {20, Pow(Epic1), Epic1, Epic, 1, {}, {}, NoLevel, FenixOutput},
    {20, Pow(Epic2, Plus, 0.8), Epic2, Epic, 2, {}, {}, NoLevel, SolutionsCostDivider},
    {21, Pow(Rare2, Plus, 1), Rare2, Rare, 2, {}, {}, NoLevel, CetiCostDivider},
    {21, Pow(Rare2, Plus, 1), Rare2, Rare, 2, {}, {}, NoLevel, DeltaCostDivider},
    {22, Pow(Exo1), Exo1, Exotic, 1, {}, {}, LevelAndNerf, GammaOutput},
    {22, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, EquipmentBonus},
    {22, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, HelionOutput},
    {22, Pow(Exo2, Plus, 1), Exo2, Exotic, 2, {}, {}, LevelAndNerf, HelionCostDivider},
    {23, Pow(Epic2, Plus, 1.2), Epic1, Epic, 2, {}, {}, NoLevel, BuyersCostDivider},
    {23, Pow(Epic2, Plus, 1.2), Epic1, Epic, 2, {}, {}, NoLevel, OutpostCostDivider},
    {23, Pow(Epic2, Plus, 1.2), Epic1, Epic, 2, {}, {}, NoLevel, DNAInfuseCostDivider},
    {24, Pow(Epic1), Epic1, Epic, 1, {}, {}, NoLevel, BetaOutput},
    {24, Pow(Epic2), Epic2, Epic, 1, OnT(Divide, 1.05), {}, NoLevel, MoraleBonus},
    {24, Pow(Epic2), Epic2, Epic, 1, OnT(Divide, 1.05), {}, NoLevel, EquipmentBonus},
    {25, Pow(Exo1), Exo1, Exotic, 1, {}, {}, LevelOnly, CetiOutput},
    {25, Pow(Exo1, Plus, 0.1), Exo1, Exotic, 1, OnT(Divide, 10), {}, NerfInsideLevel, DeltaOutput},
    {25, Pow(Exo2, Plus, 0.6), Exo2, Exotic, 2, {}, {}, LevelAndNerf, ArtifactsCostDivider},
    {25, Pow(Exo2), Exo2, Exotic, 1, OnT(Divide, 1.2), {}, LevelAndNerf, ArtifactsBonus},
    {26, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, TrinketsBonus},
    {26, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, OutpostBonus},
    {26, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, InstitutesBonus},
    {26, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, IxionOutput},
    {27, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, SolutionsBonus},
    {27, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, AllParticlesOutput},
    {27, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, DCBonus},
    {27, Pow(Exo2), Exo2, Exotic, 1, OnF(Divide, 9.5), {}, LevelAndNerf, SCBonus},
    {28, Pow(Exo2), Exo2, Exotic, 1, AfterN(Divide, 2), {}, LevelAndNerf, AlphaOutput},
    {28, Pow(Exo1), Exo1, Exotic, 1, {}, {}, LevelAndNerf, FenixOutput},
    {28, Pow(Exo1), Exo2, Exotic, 1, {}, {}, LevelAndNerf, EnergyPrice},
    {28, Pow(Exo2), Exo2, Exotic, 1, {}, {}, LevelAndNerf, BuyersAmount},
    {29, Pow(Com), Com, Common, 1, OnT(Divide, 30), {}, NoLevel, EmblemsBonus},
    {30, Pow(Uncom), Uncom, Uncommon, 1, OnT(Divide, 5), {}, NoLevel, CoTOutputBonus},
    {31, Pow(Rare2), Rare2, Rare, 1, OnT(Divide, 60), {}, NoLevel, RPBonus},
    {31, Pow(Rare2), Rare2, Rare, 1, OnT(Divide, 40), {}, NoLevel, ScientistsBonus},
    {32, Pow(Rare2), Epic2, Rare, 1, OnT(Divide, 40), {}, NoLevel, TasksDoneBonus},
    {32, Pow(Epic2), Epic2, Rare, 1, OnT(Divide, 40), {}, NoLevel, ArchBotsBonus},
    {32, Pow(Epic2), Epic2, Rare, 1, OnT(Divide, 40), {}, NoLevel, RebirthologistsBonus},
    {33, Pow(Exo2), Exo2, Exotic, 1, OnF(Divide, 398), {}, LevelAndNerf, ExtractionsDoneBonus},
    {33, Pow(Exo2), Exo2, Exotic, 1, OnF(Divide, 186), {}, LevelAndNerf, EmblemsOutputBonus},
    {33, Pow(Exo2), Exo2, Exotic, 1, OnF(Divide, 289), {}, LevelAndNerf, DCPBonus},
    {33, Pow(Exo2), Exo2, Exotic, 1, OnF(Divide, 572), {}, LevelAndNerf, InfinityUpgrBonus},
    {34, Pow(Rare2), Rare2, Rare, 1, {}, {}, NoLevel, EnergyPrice},
    {34, Pow(Rare2), Rare2, Rare, 1, {}, {}, NoLevel, BuyersAmount},
    {35, Pow(Com), Com, Common, 1, OnT(Divide, 10), OnT(Multiply, 1.3), NoLevel, JunoOutput},
    {36, Pow(Uncom), Uncom, Common, 1, OnT(Multiply, 1.5), {}, NoLevel, DCBonus},
    {37, Pow(Uncom), Uncom, Uncommon, 1, OnT(Multiply, 1.600000023841858), {}, NoLevel, AllParticlesOutput},
    {38, Pow(Rare1), Rare1, Rare, 1, OnT(Multiply, 1.5), {}, NoLevel, BetaOutput},
    {38, Pow(Rare2), Rare2, Rare, 1, OnT(Multiply, 1.5), {}, NoLevel, MoraleBonus},
    {39, Pow(Uncom), Uncom, Uncommon, 1, OnT(Divide, 27), {}, NoLevel, SCBonus},
    {40, Pow(Epic1), Epic1, Epic, 1, OnT(Divide, 3), {}, NoLevel, GammaOutput},
    {40, Pow(Epic2), Epic2, Epic, 1, OnT(Divide, 3), {}, NoLevel, GammaCostDivider},
    {40, Pow(Epic2), Epic2, Epic, 1, OnT(Divide, 3), {}, NoLevel, GPGainedBonus},
    {41, Pow(Uncom), Uncom, Uncommon, 1, OnT(Divide, 50), {}, NoLevel, RPBonus},
    {42, Pow(Epic1, Times, 1.7), Epic1, Epic, 1, OnT(Multiply, 3), {}, NoLevel, BetaOutput},
    {42, Pow(Epic1, Times, 1.7), Epic1, Epic, 1, OnT(Multiply, 2), {}, NoLevel, EpsilonOutput},
    {42, Pow(Epic1, Times, 1.7), Epic1, Epic, 1, {}, {}, NoLevel, FenixOutput},
    {43, Pow(Rare1, Times, 1.5), Rare1, Rare, 1, {}, {}, NoLevel, HelionOutput},
    {43, Pow(Rare1, Times, 1.5), Rare1, Rare, 1, {}, {}, NoLevel, IxionOutput},
    {44, Pow(Exo2, Times, 1.8), Exo2, Exotic, 1, {}, {}, LevelOnly, ScientistsCostDivider},
    {44, Pow(Exo2, Times, 1.7), Exo2, Exotic, 1, OnF(Divide, 1.5), {}, LevelOnly, SolutionsCostDivider},
    {44, Pow(Exo2, Times, 1.6), Exo2, Exotic, 1, OnF(Multiply, 0.5), {}, LevelOnly, EmblemsCostDivider},
    {44, Pow(Exo2, Times, 1.5), Exo2, Exotic, 1, OnF(Divide, 25), {}, LevelOnly, RadarCostDivider},
    {45, Pow(Epic1, Times, 2), Epic1, Epic, 1, {}, {}, NoLevel, CetiOutput},
    {45, Pow(Epic2, Times, 1.899999976158142), Epic2, Epic, 1, {}, {}, NoLevel, TrinketsBonus},
    {45, Pow(Epic2, Times, 1.5), Epic2, Epic, 1, {}, {}, NoLevel, RebirthologistsBonus},
    {46, Pow(Rare1, Times, 1.5), Rare1, Rare, 1, {}, {}, NoLevel, DeltaOutput},
    {46, Pow(Rare1, Times, 1.5), Rare1, Rare, 1, {}, {}, NoLevel, JunoOutput},
    {47, Pow(Ult1, Times, 3), Ult1, Ultima, 1, {}, {}, NoLevel, EnergyPrice},
    {47, Pow(Ult1, Times, 2.5), Ult1, Ultima, 1, {}, {}, NoLevel, BuyersAmount},
    {47, Pow(Ult1, Times, 2), Ult1, Ultima, 1, {}, {}, NoLevel, AlphaOutput},
    {47, Pow(Ult2, Times, 1.7999999523162842), Ult2, Ultima, 1, {}, {}, NoLevel, DCBonus},
    {47, Pow(Ult2, Times, 1.5), Ult2, Ultima, 1, {}, {}, NoLevel, SharesCostDivider},
};
// clang-format on
static_assert(std::size(Bonuses) == 101);

// Equal neighbours pass and a falling number fails the build: 10, 10, 11 is in order, 11, 10
// isn't. BonusesOf takes one unbroken run of rows, so a row out of place would be lost to its
// card.
constexpr bool InCardOrder() {
    for (std::size_t row = 1; row < std::size(Bonuses); ++row)
        if (Bonuses[row].Card < Bonuses[row - 1].Card) return false;
    return true;
}
static_assert(InCardOrder(), "a card's bonuses are found by their place");

double Scaled(double value, const Scaling& scaling) {
    return scaling.Op == Scaling::Divide ? value / scaling.By : value * scaling.By;
}

BD Scaled(const BD& value, const Scaling& scaling) {
    return scaling.Op == Scaling::Divide ? value / BD(scaling.By) : value * BD(scaling.By);
}

}  // namespace

// The card number must lie from 1 to CompanionCount: it isn't checked, and card 1 is at index 0.
const CompanionCard& CompanionCardAt(int card) {
    return Cards[card - 1];
}

// Must match the tier column of Cards: 1 to 20, 21 to 40, and 41 to the end. A tier other than 1
// or 2 is taken as the third, here and in LastCardOfTier.
int FirstCardOfTier(int tier) {
    return tier == 1 ? 1 : tier == 2 ? 21 : 41;
}

int LastCardOfTier(int tier) {
    return tier == 1 ? 20 : tier == 2 ? 40 : CompanionCount;
}

// A divider that isn't listed falls to the default and reads "x", as if it were a gain, so a new
// one needs a case here.
std::string_view PrefixOf(CompanionTotal total) {
    switch (total) {
        case SharesCostDivider: return "/";
        case BetaCostDivider:
        case CetiCostDivider:
        case DeltaCostDivider:
        case EpsilonCostDivider:
        case FenixCostDivider:
        case GammaCostDivider:
        case HelionCostDivider:
        case EPCostDivider:
        case BuyersCostDivider:
        case EquipmentCostDivider:
        case MoraleCostDivider:
        case TrinketsCostDivider:
        case OutpostCostDivider:
        case DNAInfuseCostDivider:
        case FoundCostDivider:
        case ArtifactsCostDivider:
        case SolutionsCostDivider:
        case ScientistsCostDivider:
        case RadarCostDivider:
        case EmblemsCostDivider: return "Cost/";
        default: return "x";
    }
}

std::span<const CompanionBonus> CompanionBonuses() {
    return Bonuses;
}

// Relies on the rows of one card lying together: it finds the first, then the next that belongs to
// another card. Card 14 gets its three rows; a number without rows gets an empty span, since both
// searches stop at the table's end.
std::span<const CompanionBonus> BonusesOf(int card) {
    const auto first = std::find_if(std::begin(Bonuses), std::end(Bonuses),
                                    [card](const CompanionBonus& bonus) { return bonus.Card == card; });
    const auto last =
        std::find_if(first, std::end(Bonuses), [card](const CompanionBonus& bonus) { return bonus.Card != card; });
    return {first, last};
}

double CompanionGroupTuning::BonusPerLvl(CardGroup group) const {
    switch (group) {
        case Common: return ComBonusPerLvl;
        case Uncommon: return UncomBonusPerLvl;
        case Rare: return RareBonusPerLvl;
        case Epic: return EpicBonusPerLvl;
        case Exotic: return ExoticBonusPerLvl;
        case Ultima: return UltimaBonusPerLvl;
    }
    // Reached only by a group with no case above; 0 leaves the linear factor in BonusAt at 1.
    return 0;
}

// Common and Uncommon have one divider each, so `secondary` makes no difference to them; the other
// four have two.
int CompanionGroupTuning::Divider(CardGroup group, bool secondary) const {
    switch (group) {
        case Common: return ComDividerPrimary;
        case Uncommon: return UncomDividerPrimary;
        case Rare: return secondary ? RareDividerSecondary : RareDividerPrimary;
        case Epic: return secondary ? EpicDividerSecondary : EpicDividerPrimary;
        case Exotic: return secondary ? ExoticDividerSecondary : ExoticDividerPrimary;
        case Ultima: return secondary ? UltimaDividerSecondary : UltimaDividerPrimary;
    }
    // A group without a case divides by 1, which leaves the growth as it is.
    return 1;
}

double CompanionGroupTuning::Pow(CardGroup group, bool secondary) const {
    switch (group) {
        case Common: return ComPowPrimary;
        case Uncommon: return UncomPowPrimary;
        case Rare: return secondary ? RarePowSecondary : RarePowPrimary;
        case Epic: return secondary ? EpicPowSecondary : EpicPowPrimary;
        case Exotic: return secondary ? ExoticPowSecondary : ExoticPowPrimary;
        case Ultima: return secondary ? UltimaPowSecondary : UltimaPowPrimary;
    }
    return 1;
}

// G1 improves the Common group in three ways: a larger share a level here, and below a smaller
// divider and a larger power. The tuning itself stays unchanged, so the perk can be switched
// without undoing anything.
double GroupParameters::BonusPerLvlCommon() const {
    return Tuning->Groups.ComBonusPerLvl + (G1 ? 0.034 : 0);
}

// A smaller divider means a larger bonus: 50 becomes 44. The tuned divider has to stay above 6, or
// BonusAt would divide by zero or turn the bonus negative.
int GroupParameters::DividerPrimaryCommon() const {
    return Tuning->Groups.ComDividerPrimary - (G1 ? 6 : 0);
}

double GroupParameters::PowPrimaryCommon() const {
    return Tuning->Groups.ComPowPrimary + (G1 ? 0.23 : 0);
}

// G3 does for Uncommon what G1 does for Common, but a card can't opt out of it: PowerOf, DividerOf
// and PerLevelOf ask for takesG1 with the Common group alone.
double GroupParameters::BonusPerLvlUncommon() const {
    return Tuning->Groups.UncomBonusPerLvl + (G3 ? 0.032 : 0);
}

// Secondary only in name: it starts from the group's one divider, UncomDividerPrimary, which has
// to stay above 32 for the same reason as the Common one above 6.
int GroupParameters::DividerSecondaryUncommon() const {
    return Tuning->Groups.UncomDividerPrimary - (G3 ? 32 : 0);
}

double GroupParameters::PowSecondaryUncommon() const {
    return Tuning->Groups.UncomPowPrimary + (G3 ? 0.11 : 0);
}

// The group named in the row decides, not the card's rarity, and the three lookups decide
// separately: card 6 takes Common power and divider, which G1 changes, but an Uncommon share a
// level, which G3 changes.
double GroupParameters::PowerOf(GroupField field, bool takesG1) const {
    if (field.Group == Common && takesG1) return PowPrimaryCommon();
    if (field.Group == Uncommon) return PowSecondaryUncommon();
    return Tuning->Groups.Pow(field.Group, field.Secondary);
}

double GroupParameters::DividerOf(GroupField field, bool takesG1) const {
    if (field.Group == Common && takesG1) return DividerPrimaryCommon();
    if (field.Group == Uncommon) return DividerSecondaryUncommon();
    return Tuning->Groups.Divider(field.Group, field.Secondary);
}

// Card 36 takes its share a level from Common but doesn't take G1, so it gets the plain
// ComBonusPerLvl even while the perk is on.
double GroupParameters::PerLevelOf(CardGroup group, bool takesG1) const {
    if (group == Common && takesG1) return BonusPerLvlCommon();
    if (group == Uncommon) return BonusPerLvlUncommon();
    return Tuning->Groups.BonusPerLvl(group);
}

// Works out level^power / divider × linear factor × exotic growth + 1. At level 10 with power 2,
// divider 50, a share of 0.1, weight and K of 1 and no further factors, that is 100 / 50 × 1.1 + 1
// = 3.2.
BD BonusAt(const CompanionBonus& bonus, const GroupParameters& parameters, int level, int nerf) {
    // A card without a level gives 1, which changes nothing in a total that bonuses multiply into.
    if (level <= 0) return 1;
    const CompanionCard& card = CompanionCardAt(bonus.Card);
    // The tuning is indexed by the card number itself, where Cards is indexed by one less.
    const CompanionCardTuning& tuning = parameters.Tuning->Cards[bonus.Card];
    const Exponent& exponent = bonus.Power;
    const double field = parameters.PowerOf(exponent.Field, card.TakesG1);
    const double power = exponent.Op == Exponent::Plus ? field + exponent.By : field * exponent.By;

    BD growth = Pow(BD(level), power) / BD(parameters.DividerOf(bonus.Divider, card.TakesG1));
    // The level isn't in this factor, whatever the field's name suggests: it comes in through the
    // power above and through the exotic growth below.
    double linear = parameters.PerLevelOf(bonus.PerLevel, card.TakesG1) * tuning.Weight * bonus.K + 1;
    // OnF, OnT and AfterNerf scale one and the same product, so on paper their place makes no
    // difference; the order decides how the result rounds, and has to stay for the same digits to
    // come out.
    for (const Scaling& scaling : {bonus.Further, bonus.Then})
        if (scaling.At == Scaling::OnF) linear = Scaled(linear, scaling);
    growth *= BD(linear);
    // Both factors may apply, first `Further` and then `Then`: for card 35 a product of 2.2 goes
    // to 0.22 and on to 0.286.
    for (const Scaling& scaling : {bonus.Further, bonus.Then})
        if (scaling.At == Scaling::OnT) growth = Scaled(growth, scaling);
    // With a product of 2.2 at level 10 and a nerf of 2, LevelOnly gives 2.2 × 1.01 = 2.222,
    // LevelAndNerf halves that to 1.111, and NerfInsideLevel weakens only the level's part, 2.2 ×
    // 1.005 = 2.211. The last two need a nerf other than 0; the others don't read it.
    switch (bonus.Exotic) {
        case NoLevel: break;
        case LevelOnly: growth *= BD(1 + 0.001 * level); break;
        case LevelAndNerf: growth = growth * BD(1 + 0.001 * level) / BD(nerf); break;
        case NerfInsideLevel: growth *= BD(1 + 0.001 * level / nerf); break;
    }
    if (bonus.Further.At == Scaling::AfterNerf) growth = Scaled(growth, bonus.Further);
    return growth + 1;
}

namespace {

// From level 200 the prices steepen: twice as dear a level, and CE to half the level, less a little more at each
// hundred.
BD Penalty(double costExponent, int n) {
    if (n < 200) return 1;
    BD factor = Pow(BD(2), n - 199);
    // Each hundred from 200 to 900 that n has reached adds a power of CE that starts at 20: 200 /
    // 2 - 80 at 200, 300 / 2 - 130 at 300. So at n = 300 the factor is 2^101 × CE^(70 + 20).
    // Dividing by 2.0 keeps the half of an odd level.
    for (int threshold = 200, offset = 80; threshold <= 900 && n >= threshold; threshold += 100, offset += 50)
        factor *= Pow(BD(costExponent), n / 2.0 - offset);
    return factor;
}

}  // namespace

BD NewCostCalculation(const CompanionCardTuning& card, double CostReduction, int CompanionLevel, int maxLevel,
                      int count) {
    const int level = std::max(CompanionLevel, 0);
    // From level 0 the price is the unlock alone: `count`, `maxLevel` and `CostReduction` play no
    // part.
    if (level == 0) return card.UnlockCost;
    // Levels past the maximum aren't charged, so a call for ten with three left prices three; at
    // or over the maximum the price is 0.
    count = std::min(count, maxLevel - level);
    if (count <= 0) return 0;
    // The level bought from n costs the one from n - 1 times CE × (n - 1) + 1.4, the first from 1 the unlock / R.
    const double costExponent = card.AddCostMulti;
    BD price = card.UnlockCost / BD(CostReduction);
    // Works up from the first level, since a price is known only through the one before it.
    for (int n = 1; n < level; ++n) price *= BD(costExponent * n + 1.4);
    BD total = 0;
    for (int n = level; n < level + count; ++n) {
        // The penalty goes into the total and not into the running price; carried over, it would
        // be multiplied in again at every later level.
        total += price * Penalty(costExponent, n);
        price *= BD(costExponent * n + 1.4);
    }
    return total;
}

}  // namespace orvak
