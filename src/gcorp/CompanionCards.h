#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "core/BD.h"
#include "core/Family.h"
#include "core/state/GCorpState.h"

// The 47 companion cards and their 101 bonuses, as two tables, and the one rule that prices a level and the one that
// works out a bonus. The cards' balance numbers (ranks, prices, weights, the groups' parameters) are in
// tuning/Companions.cpp; what is here is what each card is.

namespace orvak {

constexpr int CompanionCount = 47;
constexpr int CompanionTiers = 3;

// The parameter groups, the rarest last. Each gives a bonus a level, one or two dividers and one or two exponents.
enum class CardGroup { Common, Uncommon, Rare, Epic, Exotic, Ultima };
constexpr int CardGroupCount = 6;

// The parameter groups: each a bonus a level, one or two dividers and one or two exponents.
struct CompanionGroupTuning {
    double ComBonusPerLvl = 0, UncomBonusPerLvl = 0, RareBonusPerLvl = 0, EpicBonusPerLvl = 0, ExoticBonusPerLvl = 0,
           UltimaBonusPerLvl = 0;
    int ComDividerPrimary = 1, UncomDividerPrimary = 1;
    int RareDividerPrimary = 1, RareDividerSecondary = 1, EpicDividerPrimary = 1, EpicDividerSecondary = 1;
    int ExoticDividerPrimary = 1, ExoticDividerSecondary = 1, UltimaDividerPrimary = 1, UltimaDividerSecondary = 1;
    double ComPowPrimary = 1, UncomPowPrimary = 1;
    double RarePowPrimary = 1, EpicPowPrimary = 1, EpicPowSecondary = 1;
    int RarePowSecondary = 1;
    double ExoticPowPrimary = 1, ExoticPowSecondary = 1, UltimaPowPrimary = 1, UltimaPowSecondary = 1;

    double BonusPerLvl(CardGroup group) const;
    int Divider(CardGroup group, bool secondary) const;
    double Pow(CardGroup group, bool secondary) const;
};

// What a card's balance is: the Gamma Rank from which its unlock is offered, the price of its first level, CE (how
// fast its prices grow), its own cost divider, and its weight (ID) in its bonuses.
struct CompanionCardTuning {
    int GPRankReq = 0;
    BD UnlockCost = 1;
    double AddCostMulti = 1;
    double BaseCostRedux = 1;
    int Weight = 1;
};

struct CompanionTuning {
    int MaxLevelBase = LastCompanionLevelBase;
    CompanionGroupTuning Groups;
    Numbered<CompanionCardTuning, 1, CompanionCount> Cards;
};

// The Corvus projects whose dividers cut a card's prices, and perk G2's.
enum CompanionCostCut : unsigned {
    NoCut = 0,
    Corvus9 = 1,   // project 9's first bonus
    Corvus6 = 2,   // project 6's second
    Corvus12 = 4,  // project 12's second
    Corvus18 = 8,  // project 18's second
    PerkG2 = 16,
};

// What runs once a card's new levels are added.
enum class CompanionHook {
    None,
    DCMilestoneTier10,  // card 28: the milestones that count the milestones, if milestone 29 is owned
    Researches,         // card 31: every research bonus
    DCMilestones,       // card 33: its achievement flag, every milestone and the infinity upgrades
};

constexpr int NeverCleared = std::numeric_limits<int>::min();

struct CompanionCard {
    int Tier;
    CardGroup Rarity;  // what the card shows; its bonuses name their own parameters
    // Whether perk G1 strengthens the Common parameters its bonuses use.
    bool TakesG1;
    // A Simulation Reset and a Singularity Event clear the card at these levels and below.
    int ClearedBySimulation, ClearedBySingularity;
    unsigned CostCuts;
    int CostDecimals;   // on its level-up button, where the price has a fraction
    int BonusDecimals;  // of its bonuses' values
    CompanionHook Hook;
    std::string_view Name;

    bool KeptBySimulation(int level) const { return level > ClearedBySimulation; }
    bool KeptBySingularity(int level) const { return level > ClearedBySingularity; }
};

const CompanionCard& CompanionCardAt(int card);
int FirstCardOfTier(int tier);
int LastCardOfTier(int tier);

// The quantities that companions raise, one total each, the product of its bonuses in card order.
enum class CompanionTotal {
    AlphaOutput,
    BetaOutput,
    CetiOutput,
    DeltaOutput,
    EpsilonOutput,
    FenixOutput,
    GammaOutput,
    HelionOutput,
    IxionOutput,
    JunoOutput,
    BetaCostDivider,
    CetiCostDivider,
    DeltaCostDivider,
    EpsilonCostDivider,
    FenixCostDivider,
    GammaCostDivider,
    HelionCostDivider,
    AllParticlesOutput,
    EnergyPrice,
    EPCostDivider,
    BuyersAmount,
    BuyersCostDivider,
    EquipmentBonus,
    MoraleBonus,
    EquipmentCostDivider,
    MoraleCostDivider,
    TrinketsBonus,
    OutpostBonus,
    TrinketsCostDivider,
    OutpostCostDivider,
    DNAInfusionBonus,
    InstitutesBonus,
    DNAInfuseCostDivider,
    FoundCostDivider,
    ArtifactsBonus,
    ArtifactsCostDivider,
    SolutionsBonus,
    SolutionsCostDivider,
    CoTOutputBonus,
    RPBonus,
    ScientistsBonus,
    ScientistsCostDivider,
    ArchBotsBonus,
    RebirthologistsBonus,
    DCBonus,
    DCPBonus,
    InfinityUpgrBonus,
    SCBonus,
    GPGainedBonus,
    ExtractionsDoneBonus,
    RadarCostDivider,
    EmblemsBonus,
    EmblemsOutputBonus,
    EmblemsCostDivider,
    SharesCostDivider,
    TasksDoneBonus,
};
constexpr int CompanionTotalCount = 56;

// How a bonus reads: a multiplier "x", a cost divider "Cost/", or another divider "/".
std::string_view PrefixOf(CompanionTotal total);

// One of a group's parameters: the primary or the secondary of its exponents or dividers.
struct GroupField {
    CardGroup Group;
    bool Secondary = false;
};

struct Exponent {
    GroupField Field;
    enum { Plus, Times } Op = Plus;
    double By = 0;
};

// A constant that scales a bonus: its linear factor F, its growth T, or T after the exotic nerf.
struct Scaling {
    enum { Nowhere, OnF, OnT, AfterNerf } At = Nowhere;
    enum { Divide, Times } Op = Divide;
    double By = 1;
};

// Exotic cards grow faster with their level (X = 1 + L / 1000), most of them halved until a singularity item lifts it.
enum class ExoticMode { NoLevel, LevelOnly, LevelAndNerf, NerfInsideLevel };

struct CompanionBonus {
    int Card;
    Exponent Power;
    GroupField Divider;
    CardGroup PerLevel;
    int K;
    Scaling Further, Then;
    ExoticMode Exotic;
    CompanionTotal Total;
};

// All 101, in card order; a card's own from `BonusesOf`.
std::span<const CompanionBonus> CompanionBonuses();
std::span<const CompanionBonus> BonusesOf(int card);

// The parameters as the perks leave them: perk G1 strengthens the Common group (for the cards that take it), G3 the
// Uncommon one. The Uncommon ones are called secondary, though the group has only one divider and exponent.
struct GroupParameters {
    const CompanionTuning* Tuning;
    bool G1 = false, G3 = false;

    double BonusPerLvlCommon() const;
    int DividerPrimaryCommon() const;
    double PowPrimaryCommon() const;
    double BonusPerLvlUncommon() const;
    int DividerSecondaryUncommon() const;
    double PowSecondaryUncommon() const;

    double PowerOf(GroupField field, bool takesG1) const;
    double DividerOf(GroupField field, bool takesG1) const;
    double PerLevelOf(CardGroup group, bool takesG1) const;
};

// A bonus at a level: always 1 at level 0, and above it from level 1. `nerf` divides the exotic growth.
BD BonusAt(const CompanionBonus& bonus, const GroupParameters& parameters, int level, int nerf);

// What a card's levels cost: the price of `count` levels from `level`, never past `maxLevel`. A locked card (level
// 0) costs its unlock alone, whatever the count. The first paid level costs the unlock divided by `divider`, and each
// after it CE × n + 1.4 times the one before; from level 200 on, penalties steepen it.
BD NewCostCalculation(const CompanionCardTuning& card, double CostReduction, int CompanionLevel, int maxLevel,
                      int count);

}  // namespace orvak
