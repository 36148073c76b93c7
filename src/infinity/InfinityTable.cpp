/*
 * Builds the two tables behind the infinity upgrades, 97 rows and 26 groups, and answers questions
 * about them: where a row's level or a fold's open state lies, and whether a group is open, was
 * ever open or has a cover. MakeRows and MakeGroups run at startup and count groups in the same
 * order, particles, then buildings, then Ultima tiers, so that a row's Group is an index into the
 * groups. The menu decides which other fields of a row or group mean anything, so the state
 * lookups switch on it first.
 */
#include "infinity/InfinityTable.h"

#include <vector>

#include <fmt/format.h>

#include "progression/OpeningLevels.h"

namespace orvak {
namespace {

using enum InfinityMenu;
using enum InfinityEffect;

// The stats of each particle whose prices its rows divide, in the order of its rows.
constexpr PerParticle<std::array<std::string_view, MaxStatCount>> StatCodes = {{
    {"SR", "LT", "VE"},
    {"SR", "LT", "AF", "SZ"},
    {"SR", "LT", "IN", "TL"},
    {"SR", "LT"},
    {"BR", "DU", "BS", "AF"},
    {"SR", "LT", "HO"},
    {"SR", "VO"},
    {"SR", "LT"},
    {"SR", "LT", "CO"},
    {"BR", "DU", "BS", "Var5"},
}};
// Read as [particle][stat], with the stat from 0. Shorter lines end in empty titles, which
// MakeRows doesn't reach as long as StatCount agrees with the number of titles in the line; Delta,
// for one, has two.
constexpr PerParticle<std::array<std::string_view, MaxStatCount>> StatTitles = {{
    {"Spawn rate cost", "Lifetime cost", "Velocity cost"},
    {"Spawn rate cost", "Lifetime cost", "Attraction cost", "Sphere size cost"},
    {"Spawn rate cost", "Lifetime cost", "Intensity cost", "Trail life cost"},
    {"Spawn rate cost", "Lifetime cost"},
    {"Burst rate cost", "Duration cost", "Burst size cost", "Attraction cost"},
    {"Spawn rate cost", "Lifetime cost", "Horizon cost"},
    {"Spawn rate cost", "Volatility cost"},
    {"Spawn rate cost", "Lifetime cost"},
    {"Spawn rate cost", "Lifetime cost", "Concentration cost"},
    {"Spawn rate cost", "Horizon size cost", "Attraction cost", "Stability cost"},
}};
// The bracket opened here is closed by the suffix that MakeRows adds, with the number between
// them. The +10% is plain text and doesn't follow OutputPerLevel, whose default is also 10, so the
// two have to be changed together.
constexpr PerParticle<std::string_view> OutputPrefix = {{
    "INCREASES ALPHA OUTPUT BY +10% (",
    "INCREASES BETA OUTPUT BY +10% (",
    "INCREASES CETI OUTPUT BY +10% (",
    "INCREASES DELTA OUTPUT BY +10% (",
    "INCREASES EPSILON OUTPUT BY +10% (",
    "INCREASES FENIX OUTPUT BY +10% (",
    "INCREASES GAMMA OUTPUT BY +10% (",
    "INCREASES HELION OUTPUT BY +10% (",
    "INCREASES IXION OUTPUT BY +10% (",
    "INCREASES JUNO OUTPUT BY +10% (",
}};
// The codes of the rows are made of these: "A1" ... "J5".
constexpr PerParticle<std::array<std::string_view, MaxStatCount + 1>> ParticleCodes = {{
    {"A1", "A2", "A3", "A4"},
    {"B1", "B2", "B3", "B4", "B5"},
    {"C1", "C2", "C3", "C4", "C5"},
    {"D1", "D2", "D3"},
    {"E1", "E2", "E3", "E4", "E5"},
    {"F1", "F2", "F3", "F4"},
    {"G1", "G2", "G3"},
    {"H1", "H2", "H3"},
    {"I1", "I2", "I3", "I4"},
    {"J1", "J2", "J3", "J4", "J5"},
}};

constexpr std::string_view PerLevel = " PER LEVEL IN THIS UPGRADE";

// One station row as written in the table below; its number, group and price curve are worked out
// by MakeRows. The defaults suit the rows that divide a cost, which is why those give just a code,
// a title and a prefix.
struct StationRow {
    std::string_view Code, Title, Prefix;
    InfinityEffect Effect = Divider;
    std::string_view Suffix = PerLevel;
};

// The MaxStage rows carry their +1 in this suffix, so their prefix and suffix join into a full
// sentence without a number between them. The other station prefixes end in "+" and need one.
constexpr std::string_view MaxStageSuffix =
    " FUNDING PROJECTS IN THE CORVUS FUNDING INITIATIVE BY +1 PER LEVEL IN THIS UPGRADE";

// A row's place in its building's list is part of its meaning: LevelOf finds the saved level by
// it, so LAB2, second in its list, is ES_LabLvl[2]. Moving a row within its list changes which
// level it reads, and inserting one also shifts the numbers of the rows after it. The vectors are
// filled at startup, so this table must stay above InfinityRows, whose initializer reads it.
const Numbered<std::vector<StationRow>, Station::Lab, Station::Tib> StationRows = {{
    {{"LAB1", "Scientists per hire", "INCREASES BASE SCIENTISTS PER HIRE BY +", Amount},
     {"LAB2", "Scientist cost", "DIVIDES SCIENTIST COST BY +"},
     {"LAB3", "Equipment cost", "DIVIDES EQUIPMENT COST BY +"},
     {"LAB4", "Morale cost", "DIVIDES MORALE COST BY +"}},
    {{"ARCH1", "Archeologists per hire", "INCREASES BASE ARCHEOLOGISTS PER HIRE BY +", Amount},
     {"ARCH2", "Archeologist cost", "DIVIDES ARCHEOLOGIST COST BY +"},
     {"ARCH3", "Trinket cost", "DIVIDES TRINKET COST BY +"},
     {"ARCH4", "Outpost cost", "DIVIDES OUTPOST COST BY +"}},
    {{"EGE1", "Artifact amount", "INCREASES BASE ARTIFACT AMOUNT BY +", Amount},
     {"EGE2", "Alpha artifact cost", "DIVIDES ALPHA ARTIFACT COST BY +"},
     {"EGE3", "Beta artifact cost", "DIVIDES BETA ARTIFACT COST BY +"},
     {"EGE4", "Ceti artifact cost", "DIVIDES CETI ARTIFACT COST BY +"}},
    {{"COT1", "Solutions per purchase", "INCREASES BASE SOLUTIONS PER PURCHASE BY +", Amount},
     {"COT2", "Epsilon solution cost", "DIVIDES EPSILON SOLUTION COST BY +"},
     {"COT3", "Fenix solution cost", "DIVIDES FENIX SOLUTION COST BY +"}},
    {{"INST1", "Rebirthologists per hire", "INCREASES BASE REBIRTHOLOGISTS PER HIRE BY +", Amount},
     {"INST2", "Rebirthologist cost", "DIVIDES REBIRTHOLOGISTS COST BY +"},
     {"INST3", "DNA infusion cost", "DIVIDES DNA INFUSION COST BY +"},
     {"INST4", "Foundations cost", "DIVIDES FOUNDATIONS COST BY +"}},
    {{"GCORP1", "G-Point conversion levels", "INCREASES BASE & MAX G-POINT PER CONVERSION LEVELS BY +", Amount},
     {"GCORP2", "G-Point conversion cost", "DIVIDES G-POINT PER CONVERSION COST BY +"},
     {"GCORP3", "Conversion multiplier cost", "DIVIDES G-POINT CONVERSION MULTIPLIER COST BY +"},
     {"GCORP4", "Conversion interval cost", "DIVIDES G-POINT CONVERSION INTERVAL COST BY +"}},
    {{"CORVUS1", "Extractions done", "INCREASES CORVUS EXTRACTIONS DONE BY +", Percent, "% PER LEVEL IN THIS UPGRADE"},
     {"CORVUS2", "Alpha Prime projects", "INCREASES THE MAX LEVEL OF ALPHA PRIME", MaxStage, MaxStageSuffix},
     {"CORVUS3", "Wasta projects", "INCREASES THE MAX LEVEL OF WASTA", MaxStage, MaxStageSuffix},
     {"CORVUS4", "Gama-Six projects", "INCREASES THE MAX LEVEL OF GAMA-SIX", MaxStage, MaxStageSuffix},
     {"CORVUS5", "Son-Egetuar projects", "INCREASES THE MAX LEVEL OF SON-EGETUAR", MaxStage, MaxStageSuffix},
     {"CORVUS6", "Shiva-Ten projects", "INCREASES THE MAX LEVEL OF SHIVA-TEN", MaxStage, MaxStageSuffix},
     {"CORVUS7", "Terra projects", "INCREASES THE MAX LEVEL OF TERRA", MaxStage, MaxStageSuffix}},
    {{"TIB1", "Ceti emblems per purchase", "INCREASES BASE PURCHASE AMOUNT OF CETI EMBLEMS BY +", Amount},
     {"TIB2", "Ixion emblems per purchase", "INCREASES BASE PURCHASE AMOUNT OF IXION EMBLEMS BY +", Amount},
     {"TIB3", "Ceti emblem cost", "DIVIDES CETI EMBLEM COST BY +"},
     {"TIB4", "Ixion emblem cost", "DIVIDES IXION EMBLEM COST BY +"}},
}};
// In the order of the Station enum. The name heads the building's fold and also goes into the
// cover's text through WhatOpens.
constexpr Numbered<std::string_view, Station::Lab, Station::Tib> StationNames = {
    {"Laboratory", "Archive", "Egetuarium", "City of Tomorrow", "Fenix Institute", "Gamma Corporation", "Corvus",
     "Tiberius"}};
// Their folds are numbered as they always were: the Egetuarium's second, the Archive's third.
constexpr Numbered<int, Station::Lab, Station::Tib> StationFolds = {{1, 3, 2, 4, 5, 6, 7, 8}};

constexpr std::string_view ForEach = "% PER LEVEL, FOR EACH OF YOUR TOTAL INFINITY UPGRADES";

// Each scale has a literal of its own because the row keeps only a view of the text. A new Scale
// in UltimaRows needs a case here, or its description would fall to the default and read "FOR
// EACH".
std::string_view ForEvery(int scale) {
    switch (scale) {
        case 10: return "% PER LEVEL, FOR EVERY 10 OF YOUR TOTAL INFINITY UPGRADES";
        case 15: return "% PER LEVEL, FOR EVERY 15 OF YOUR TOTAL INFINITY UPGRADES";
        case 25: return "% PER LEVEL, FOR EVERY 25 OF YOUR TOTAL INFINITY UPGRADES";
        case 50: return "% PER LEVEL, FOR EVERY 50 OF YOUR TOTAL INFINITY UPGRADES";
        case 75: return "% PER LEVEL, FOR EVERY 75 OF YOUR TOTAL INFINITY UPGRADES";
        default: return ForEach;
    }
}

struct UltimaRow {
    std::string_view Code, Title, Prefix;
    // Sold is the row's U number, by which its price is found in the tuning, and not its place in
    // the list: the fifteen direct bonuses hold 1 to 15 and the seven amplifiers 16 to 22. T1A,
    // fourth in the list, is therefore 16.
    int Tier, Sold, Scale;
    UltimaOf Raises;
    // This picks the level only where Raises is UltimaOf::Particle. The amplifiers write Alpha
    // merely to reach the field after it, since the entries are filled by position.
    Particle Of = Particle::Alpha;
    int Amplifies = 0;
};

// In the tab's order: a tier's own rows, then the amplifier of the tier below.
constexpr std::array<UltimaRow, 22> UltimaRows = {{
    {"EP", "Energy price", "INCREASES ENERGY PRICE BY +", 1, 1, 1, UltimaOf::EnergyPrice},
    {"DC", "Data Cubes", "INCREASES DATA CUBES GAINED BY +", 1, 2, 1, UltimaOf::DataCubes},
    {"BO", "Beta output", "INCREASES BETA OUTPUT BY +", 2, 3, 1, UltimaOf::Particle, Particle::Beta},
    {"T1A", "Tier 1 amplifier", "INCREASES TIER 1 ULTIMA BONUSES BY +", 2, 16, 1, UltimaOf::Amplifier, Particle::Alpha,
     1},
    {"CO", "Ceti output", "INCREASES CETI OUTPUT BY +", 3, 4, 1, UltimaOf::Particle, Particle::Ceti},
    {"DO", "Delta output", "INCREASES DELTA OUTPUT BY +", 3, 5, 1, UltimaOf::Particle, Particle::Delta},
    {"T2A", "Tier 2 amplifier", "INCREASES TIER 2 ULTIMA BONUSES BY +", 3, 17, 1, UltimaOf::Amplifier, Particle::Alpha,
     2},
    {"EO", "Epsilon output", "INCREASES EPSILON OUTPUT BY +", 4, 6, 1, UltimaOf::Particle, Particle::Epsilon},
    {"FO", "Fenix output", "INCREASES FENIX OUTPUT BY +", 4, 7, 1, UltimaOf::Particle, Particle::Fenix},
    {"T3A", "Tier 3 amplifier", "INCREASES TIER 3 ULTIMA BONUSES BY +", 4, 18, 1, UltimaOf::Amplifier, Particle::Alpha,
     3},
    {"GO", "Gamma output", "INCREASES GAMMA OUTPUT BY +", 5, 8, 1, UltimaOf::Particle, Particle::Gamma},
    {"HO", "Helion output", "INCREASES HELION OUTPUT BY +", 5, 9, 1, UltimaOf::Particle, Particle::Helion},
    {"T4A", "Tier 4 amplifier", "INCREASES TIER 4 ULTIMA BONUSES BY +", 5, 19, 1, UltimaOf::Amplifier, Particle::Alpha,
     4},
    {"GPO", "G-Points", "INCREASES G-POINTS OUTPUT BY +", 6, 10, 10, UltimaOf::GPoints},
    {"CED", "Corvus extractions", "INCREASES CORVUS EXTRACTIONS BY +", 6, 11, 25, UltimaOf::Extractions},
    {"T5A", "Tier 5 amplifier", "INCREASES TIER 5 ULTIMA BONUSES BY +", 6, 20, 1, UltimaOf::Amplifier, Particle::Alpha,
     5},
    {"BU", "Buyers", "INCREASES BUYERS AMOUNT BY +", 7, 12, 10, UltimaOf::Buyers},
    {"AO", "Alpha output", "INCREASES ALPHA OUTPUT BY +", 7, 13, 50, UltimaOf::Particle, Particle::Alpha},
    {"T6A", "Tier 6 amplifier", "INCREASES TIER 6 ULTIMA BONUSES BY +", 7, 21, 10, UltimaOf::Amplifier, Particle::Alpha,
     6},
    {"IU", "Ixion output", "INCREASES IXION OUTPUT BY +", 8, 14, 1, UltimaOf::Particle, Particle::Ixion},
    {"EMU", "Emblems", "INCREASES EMBLEMS GAINED BY +", 8, 15, 15, UltimaOf::Emblems},
    {"T7A", "Tier 7 amplifier", "INCREASES TIER 7 ULTIMA BONUSES BY +", 8, 22, 75, UltimaOf::Amplifier, Particle::Alpha,
     7},
}};
// Indexed by tier, with the leading 0 in the place of a tier 0 that MakeGroups doesn't read. Tier
// 2 opens at level 40 and tier 8 at 250.
constexpr std::array<int, UltimaTierCount + 1> UltimaTierLevels = {0,  OpensAt.UltimaSeries, 40, 48, 69, 90, 120, 165,
                                                                   250};

// Fills entries 1 to 97 and leaves entry 0 blank, so that a row's number is its index. The total
// is 41 particle rows, 34 station rows and 22 Ultima rows. InfinityRowCount is a constant of its
// own and has to grow with any row added, or the last writes would run past the array.
std::array<InfinityRow, InfinityRowCount + 1> MakeRows() {
    std::array<InfinityRow, InfinityRowCount + 1> rows{};
    int number = 0;
    int group = 0;
    for (const Particle particle : EveryParticle) {
        ++group;
        // Stat -1 stands for the output row, which comes first in its group, so InGroup and the
        // index into ParticleCodes are both stat + 1. For Beta, stat 2 gives InGroup 3, code B4
        // and "Attraction cost", as row 8 of the table.
        for (int stat = -1; stat < StatCount[particle]; ++stat) {
            const bool output = stat < 0;
            ++number;
            // The code and the texts are string views, and the rows outlive this function, so each
            // must point at text with static storage. The literals in the tables do; a string
            // formatted here would be gone by the time it was read.
            rows[number] = {.Number = number,
                            .Menu = PS,
                            .Group = group,
                            .InGroup = stat + 1,
                            .Code = ParticleCodes[particle][stat + 1],
                            .Curve = PriceCurve::Particle,
                            .Effect = output ? Output : CostDivider,
                            .Of = particle,
                            .Stat = stat,
                            .Title = output ? "Output" : StatTitles[particle][stat],
                            .Prefix = output ? OutputPrefix[particle] : "DECREASES COSTS BY ADDING +0.2 (",
                            .Suffix = output ? "%) FOR EVERY LEVEL IN THIS UPGRADE"
                                             : ") TO THE COST DIVIDER PER LEVEL IN THIS UPGRADE"};
        }
    }
    // Groups go on from the particles' 10, so the Laboratory is group 11 and Tiberius 18. The
    // order is that of the Station enum; the folds' order comes from StationFolds alone.
    for (int building = 0; building < StationCount; ++building) {
        const auto station = static_cast<Station>(building);
        ++group;
        int inGroup = 0;
        for (const StationRow& row : StationRows[station]) {
            ++number;
            // The price curve can't be taken from the effect. A building's first row has the
            // Amount curve, and so does TIB2, the one second row that also adds an amount. This is
            // tested before Corvus, so CORVUS1 gets Amount although its effect is Percent, while
            // CORVUS2 to CORVUS7 get MaxStage and a row such as COT2 gets Divider.
            const bool first = inGroup == 0 || row.Code == "TIB2";
            const PriceCurve curve = first                        ? PriceCurve::Amount
                                     : station == Station::Corvus ? PriceCurve::MaxStage
                                                                  : PriceCurve::Divider;
            // inGroup rises inside this initializer, after its old value has decided the curve
            // above; the row keeps the old value, counted from 0.
            rows[number] = {.Number = number,
                            .Menu = ES,
                            .Group = group,
                            .InGroup = inGroup++,
                            .Code = row.Code,
                            .Curve = curve,
                            .Effect = row.Effect,
                            .Building = station,
                            .Title = row.Title,
                            .Prefix = row.Prefix,
                            .Suffix = row.Suffix};
        }
    }
    int tier = 0;
    int inGroup = 0;
    for (const UltimaRow& row : UltimaRows) {
        // A change of tier opens the next group, so the rows of a tier must stand together in
        // UltimaRows, with the tiers rising from 1. No row has tier 0, so EP opens group 19, and
        // IU, the first of tier 8, opens group 26. A tier split in two would push the rows after
        // it into the wrong groups.
        if (row.Tier != tier) {
            tier = row.Tier;
            ++group;
            inGroup = 0;
        }
        ++number;
        // Number follows the order of the tab, from 76 for EP to 97 for T7A, while Sold carries
        // over the separate U number.
        rows[number] = {.Number = number,
                        .Menu = US,
                        .Group = group,
                        .InGroup = inGroup++,
                        .Code = row.Code,
                        .Curve = PriceCurve::Ultima,
                        .Effect = row.Raises == UltimaOf::Amplifier ? Amplifier : Ultima,
                        .Of = row.Of,
                        .Raises = row.Raises,
                        .Tier = row.Tier,
                        .Amplifies = row.Amplifies,
                        .Scale = row.Scale,
                        .Sold = row.Sold,
                        .Title = row.Title,
                        .Prefix = row.Prefix,
                        .Suffix = ForEvery(row.Scale)};
    }
    return rows;
}

// This must count in the same order as MakeRows, because a row's Group is used as an index into
// this array. Entry 0 stays blank, which leaves 0 free as GroupOfFold's answer for no match.
std::array<InfinityGroup, InfinityGroupCount + 1> MakeGroups() {
    std::array<InfinityGroup, InfinityGroupCount + 1> groups{};
    int number = 0;
    for (const Particle particle : EveryParticle) {
        ++number;
        groups[number] = {.Number = number, .Menu = PS, .Fold = number, .Name = ParticleName[particle], .Of = particle};
    }
    for (int building = 0; building < StationCount; ++building) {
        const auto station = static_cast<Station>(building);
        ++number;
        // Number and Fold part ways here: the Archive is group 12 with fold 3, and the Egetuarium
        // group 13 with fold 2. The other six buildings have a fold 10 below their group number.
        groups[number] = {.Number = number,
                          .Menu = ES,
                          .Fold = StationFolds[station],
                          .Name = StationNames[station],
                          .Building = station};
    }
    static constexpr std::array<std::string_view, UltimaTierCount + 1> TierNames = {
        "", "Tier 1", "Tier 2", "Tier 3", "Tier 4", "Tier 5", "Tier 6", "Tier 7", "Tier 8"};
    for (int tier = 1; tier <= UltimaTierCount; ++tier) {
        ++number;
        // Only the Ultima tiers are given OpensAtLevel. It stays 0 for particles and buildings,
        // and GroupIsOpen doesn't look at it for them.
        groups[number] = {.Number = number,
                          .Menu = US,
                          .Fold = tier,
                          .Name = TierNames[tier],
                          .Tier = tier,
                          .OpensAtLevel = UltimaTierLevels[tier]};
    }
    return groups;
}

}  // namespace

// Both tables are filled at startup, in the order in which this source file defines its globals. A
// global of another source file has no such order with them, so its initializer mustn't read them.
// The extern declarations in the header give these const arrays external linkage, which they
// wouldn't have by default.
const std::array<InfinityRow, InfinityRowCount + 1> InfinityRows = MakeRows();
const std::array<InfinityGroup, InfinityGroupCount + 1> InfinityGroups = MakeGroups();

// Starts at 1 to pass the blank entry, and compares exactly: "LAB1" is found, but "lab1", the name
// RowView gives the card, is not. The pointer leads into the table and stays valid while the
// program runs; an unknown code gives null, which the caller has to check.
const InfinityRow* FindInfinityRow(std::string_view code) {
    for (int number = 1; number <= InfinityRowCount; ++number)
        if (InfinityRows[number].Code == code) return &InfinityRows[number];
    return nullptr;
}

// Returns the field itself, so that a caller can raise the level in place. Particle rows are found
// by Of and Stat, station rows by Building and InGroup, and Ultima rows by Raises, with Of or
// Amplifies where one kind has several rows.
int& LevelOf(InfinityLevelState& state, const InfinityRow& row) {
    switch (row.Menu) {
        // An output row's Stat is -1 and can't serve as an index, so it is tested first: B1 is
        // DCUI_PS_Out[Beta] and B2 is DCUI_PS_Stat[Beta][0].
        case PS: return row.Stat < 0 ? state.DCUI_PS_Out[row.Of] : state.DCUI_PS_Stat[row.Of][row.Stat];
        case ES: {
            // The station's levels are counted from 1 and InGroup from 0: CORVUS7 has InGroup 6
            // and its level in ES_CrvLvl[7].
            const int n = row.InGroup + 1;
            switch (row.Building) {
                case Station::Lab: return state.ES_LabLvl[n];
                case Station::Arch: return state.ES_ArcLvl[n];
                case Station::Ege: return state.ES_EgeLvl[n];
                case Station::CoT: return state.ES_CoTLvl[n];
                case Station::Inst: return state.ES_InsLvl[n];
                case Station::GCorp: return state.ES_GCoLvl[n];
                case Station::Corvus: return state.ES_CrvLvl[n];
                case Station::Tib: return state.ES_TibLvl[n];
            }
            break;
        }
        case US:
            switch (row.Raises) {
                case UltimaOf::EnergyPrice: return state.DCUI_US_EP;
                case UltimaOf::DataCubes: return state.DCUI_US_DC;
                case UltimaOf::Particle: return state.DCUI_US[row.Of];
                case UltimaOf::GPoints: return state.DCUI_US_GP;
                case UltimaOf::Extractions: return state.DCUI_US_Ext;
                case UltimaOf::Buyers: return state.DCUI_US_BU;
                case UltimaOf::Emblems: return state.DCUI_US_Emb;
                // Indexed by the tier being raised, not the row's own: T1A stands in tier 2 and
                // uses entry 1.
                case UltimaOf::Amplifier: return state.DCUI_US_TA[row.Amplifies];
            }
            break;
    }
    // Every enum value listed above has returned by now, but a reference has to name some field. A
    // new enum value needs its own case, or its rows would share EP's level.
    return state.DCUI_US_EP;
}

// The cast picks the overload above, so that the switch is written once; without it this function
// would call itself without end. The other overload only selects a field, and the level comes back
// as a copy, so a const state isn't changed through this.
int LevelOf(const InfinityLevelState& state, const InfinityRow& row) {
    return LevelOf(const_cast<InfinityLevelState&>(state), row);
}

// Ultima tiers are indexed by Tier, from 1, and not by their group number, which would be 18
// higher.
bool& OpenStateOf(InfinityMenuState& state, const InfinityGroup& group) {
    switch (group.Menu) {
        case PS: return state.TierOpenState_DCUI_PS[group.Of];
        case ES:
            switch (group.Building) {
                case Station::Lab: return state.TierOpenState_DCUI_ES_Lab;
                case Station::Arch: return state.TierOpenState_DCUI_ES_Arc;
                case Station::Ege: return state.TierOpenState_DCUI_ES_Ege;
                case Station::CoT: return state.TierOpenState_DCUI_ES_CoT;
                case Station::Inst: return state.TierOpenState_DCUI_ES_Ins;
                case Station::GCorp: return state.TierOpenState_DCUI_ES_GCo;
                case Station::Corvus: return state.TierOpenState_DCUI_ES_Cor;
                case Station::Tib: return state.TierOpenState_DCUI_ES_Tib;
            }
            break;
        case US: return state.TierOpenState_DCUI_US[group.Tier];
    }
    // As in LevelOf, this is for an enum value without a case; a new building left out above would
    // share the Laboratory's flag.
    return state.TierOpenState_DCUI_ES_Lab;
}

// Folds are numbered afresh in each menu, so both menu and fold have to match: fold 3 is group 3
// for PS, 12 for ES and 21 for US. The 0 for no match has to be checked before it is used as an
// index.
int GroupOfFold(InfinityMenu menu, int fold) {
    for (int number = 1; number <= InfinityGroupCount; ++number)
        if (InfinityGroups[number].Menu == menu && InfinityGroups[number].Fold == fold) return number;
    return 0;
}

bool GroupIsOpen(const GameState& state, const InfinityGroup& group) {
    switch (group.Menu) {
        case PS: return state.Unlocked[group.Of];
        case ES:
            switch (group.Building) {
                case Station::CoT: return state.CoTP;
                case Station::Inst: return state.InstP;
                case Station::GCorp: return state.GCorpP;
                case Station::Corvus: return state.CorvusP;
                case Station::Tib: return state.TiberiusP;
                // The Laboratory, the Archive and the Egetuarium count as open whatever the state.
                // A building added to the enum would land here too until it gets a case.
                default: return true;
            }
        // Reaching the level is enough: tier 2 is shut at 39 and open at 40.
        case US: return state.PlayerLevel >= group.OpensAtLevel;
    }
    return true;
}

bool GroupWasEverOpen(const GameState& state, const InfinityGroup& group) {
    switch (group.Menu) {
        // Beta counts even while its all-time flag is unset; BuyAllShown makes no such exception
        // for it.
        case PS: return state.UnlockedAllTime[group.Of] || group.Of == Particle::Beta;
        case ES:
            switch (group.Building) {
                case Station::CoT: return state.CoTPAT;
                case Station::Inst: return state.InstPAT;
                case Station::GCorp: return state.GCorpPAT;
                case Station::Corvus: return state.CorvusPAT;
                case Station::Tib: return state.TiberiusPAT;
                default: return true;
            }
        // True even for a tier whose level hasn't been reached, so this answer alone doesn't say
        // that a tier's rows can be bought.
        case US: return true;
    }
    return true;
}

// Alpha's once the player has a level; every other once its particle or building was ever unlocked. The Ultima tiers
// have none.
bool BuyAllShown(const GameState& state, const InfinityGroup& group) {
    switch (group.Menu) {
        case PS: return group.Of == Particle::Alpha ? state.PlayerLevel > 0 : state.UnlockedAllTime[group.Of];
        case ES:
            switch (group.Building) {
                // The first three buildings have all-time flags that matter here, although
                // GroupIsOpen and GroupWasEverOpen are true for them outright. Until LabPAT is
                // set, the Laboratory's rows are open but its buy-all isn't offered.
                case Station::Lab: return state.LabPAT;
                case Station::Arch: return state.ArchivePAT;
                case Station::Ege: return state.EgePAT;
                case Station::CoT: return state.CoTPAT;
                case Station::Inst: return state.InstPAT;
                case Station::GCorp: return state.GCorpPAT;
                case Station::Corvus: return state.CorvusPAT;
                case Station::Tib: return state.TiberiusPAT;
            }
            break;
        case US: return false;
    }
    return false;
}

// This rests on the group alone and not on the state, because RowView asks it while building the
// cards, to decide whether a cover exists at all. A group without one can still be shut:
// GroupIsOpen checks Beta's flag and the level of tier 1 like those of the rest.
bool HasCover(const InfinityGroup& group) {
    switch (group.Menu) {
        case PS: return group.Of != Particle::Alpha && group.Of != Particle::Beta;
        case ES:
            return group.Building != Station::Lab && group.Building != Station::Arch && group.Building != Station::Ege;
        case US: return group.Tier > 1;
    }
    return false;
}

// A building gives, for example, "Opens with Fenix Institute". An Ultima tier passes its player
// level to LevelLock instead, which is 48 for tier 3.
std::string WhatOpens(const InfinityGroup& group) {
    if (group.Menu == US) return LevelLock(group.OpensAtLevel);
    return fmt::format("Opens with {}", group.Name);
}

}  // namespace orvak
