/*
 * Holds the fixed data of both talent trees: where a talent stands, what opens it, what it scales
 * with, what it gives and how it is described. A talent names a foundation, which pairs a label
 * with a function that reads the present figure from the game state. Nothing is stored in between,
 * so whoever asks gets the value of that moment. The two lists are joined in TalentTable, to be
 * looked up by tree and then by number. Row and Code work out a talent's position from its number,
 * so changing a number also moves the talent.
 */
#include "progression/TalentTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

using enum Particle;
using enum Tree;
using enum Talent::Gives;

// Has to be constexpr, since the tables that call it are constants.
constexpr Motif LookOf(Particle particle) {
    return theme::Particles[IndexOf(particle)];
}

// Adds up in double, so that a sum of large counts cannot overflow an int. An empty list gives 0.
// The result turns into a Bonus on return, the type that each foundation gives.
Bonus Sum(std::initializer_list<int> counts) {
    double sum = 0;
    for (const int count : counts) sum += count;
    return sum;
}

// clang-format off
constexpr Foundation
    PlayerLevel{"Player level",           [](MM& mm) -> Bonus { return mm.PlayerLevel; }},
    Velocity   {"Alpha Velocity",         [](MM& mm) -> Bonus { return mm.A_VELevel(); }},
    Volatility {"Gamma Volatility",       [](MM& mm) -> Bonus { return mm.G_VOLevel(); }},
    SphereSize {"Beta Sphere Size",       [](MM& mm) -> Bonus { return mm.B_SZLevel(); }},
    Horizon    {"Fenix Horizon",          [](MM& mm) -> Bonus { return mm.F_HOLevel(); }},
    AllPerks   {"Regular perks",          [](MM& mm) -> Bonus { return mm.PS->ColoredPerksOwned; }},
    WhitePerks {"White perks",            [](MM& mm) -> Bonus { return mm.PS->WhitePerks; }},
    OrangePerks{"Orange perks",           [](MM& mm) -> Bonus { return mm.PS->OrangePerks; }},
    YellowPerks{"Yellow perks",           [](MM& mm) -> Bonus { return mm.PS->YellowPerks; }},
    PurplePerks{"Purple perks",           [](MM& mm) -> Bonus { return mm.PS->PurplePerks; }},
    LimePerks  {"Lime perks",             [](MM& mm) -> Bonus { return mm.PS->LimePerks; }},
    Scientists {"Scientist rounds",       [](MM& mm) -> Bonus { return mm.SciL; }},
    Archbots   {"Archbot rounds",         [](MM& mm) -> Bonus { return mm.ArchbotsL; }},
    Rebirths   {"Rebirthologist rounds",  [](MM& mm) -> Bonus { return mm.RebirthL; }},
    Outposts   {"Outposts",               [](MM& mm) -> Bonus { return mm.OutpostsL; }},
    Solutions  {"Solutions",              [](MM& mm) -> Bonus { return mm.Sol_Amt; }},
    HiringPerks{"Blue, yellow and orange perks", [](MM& mm) {
        // Each perk counts once, whatever its colour: 2 blue, 3 yellow and 4 orange make 9.
        return Sum({mm.PS->BluePerks, mm.PS->YellowPerks, mm.PS->OrangePerks});
    }},
    SpawnRates {"Spawn Rate levels", [](MM& mm) {
        // Nine levels, with none for E. J has no SR level, so its first variable is counted in
        // that place. A talent on this foundation grows with the sum, so a level in one particle
        // is worth as much as a level in another.
        return Sum({mm.A_SRLevel(), mm.B_SRLevel(), mm.C_SRLevel(), mm.D_SRLevel(), mm.F_SRLevel(), mm.G_SRLevel(),
                    mm.H_SRLevel(), mm.I_SRLevel(), mm.J_Var1Level()});
    }},
    Lifetimes  {"Lifetime levels", [](MM& mm) {
        // Eight levels, with none for E or G. For J the second variable is counted, as the text of
        // LONG SHELF LIFE tells the player.
        return Sum({mm.A_LTLevel(), mm.B_LTLevel(), mm.C_LTLevel(), mm.D_LTLevel(), mm.F_LTLevel(), mm.H_LTLevel(),
                    mm.I_LTLevel(), mm.J_Var2Level()});
    }},
    Attractions{"Attraction levels", [](MM& mm) { return Sum({mm.B_AFLevel(), mm.E_AFLevel(), mm.J_Var3Level()}); }};

// Tree, number, column, title, look, highest level, what opens it, foundation, effect, decimals; description.
constexpr Numbered<Talent, 1, TalentsPerTree> PPTalents{{
    {PP, 1, 0, "SEASONED CORES", LookOf(Gamma), 5, {}, PlayerLevel, Percentage, 1,
     "Increases <b>Gamma output</b> by {0}% per talent level, for every Player Level you've acquired."},
    {PP, 2, 1, "SLIPSTREAM", LookOf(Ceti), 5, {}, Velocity, Percentage, 1,
     "Increases <b>Beta</b>, <b>Ceti</b> & <b>Delta outputs</b> by {0}% per talent level, for every level in Alpha "
     "Velocity."},
    {PP, 3, 0, "USEFUL INSTABILITY", LookOf(Gamma), 5, {1}, Volatility, Percentage, 0,
     "Increases <b>Gamma output</b> by {0}% per talent level, for every level in Gamma Volatility"},
    {PP, 4, 1, "ROOM TO GROW", LookOf(Epsilon), 5, {2}, SphereSize, Percentage, 1,
     "Increases <b>Epsilon</b>, <b>Fenix</b> & <b>Gamma outputs</b> by {0}% per talent level, for every level in Beta "
     "Sphere Size."},
    {PP, 5, 2, "PERKS OF THE JOB", theme::AllParticles, 5, {4}, AllPerks, Percentage, 0,
     "Increases <b>All Particle outputs</b> by {0}% per talent level, for every regular Perk owned. "
     "<size=30>(Infinity Perks do not count)</size>"},
    {PP, 6, 0, "VINTAGE GOO", LookOf(Beta), 5, {7}, PlayerLevel, Percentage, 0,
     "Increases <b>Beta output</b> by {0}% per talent level, for every Player Level you've acquired."},
    {PP, 7, 1, "WIDER HORIZONS", LookOf(Helion), 5, {4}, Horizon, Percentage, 1,
     "Increases <b>Helion</b> & <b>Ixion outputs</b> by {0}% per talent level, for every level in Fenix Horizon."},
    {PP, 8, 2, "WHITE NOISE", theme::AllParticles, 2, {5}, WhitePerks, Percentage, 0,
     "Increases <b>All Particle outputs</b> by {0}% per talent level, for every perk currently owned in the White "
     "Singularity Path."},
    {PP, 9, 1, "TENURE", theme::AllParticles, 1, {7}, PlayerLevel, Percentage, 0,
     "Increases <b>All Particle outputs</b> by {0}% for every Player Level you've acquired."},
    {PP, 10, 0, "ORANGE SPECTRUM", LookOf(Fenix), 100, {9}, OrangePerks, Percentage, 0,
     "Increases <b>Alpha</b>, <b>Beta</b> & <b>Fenix outputs</b> by {0}% per level in this talent, for each Orange "
     "Perk owned."},
    {PP, 11, 1, "YELLOW SPECTRUM", LookOf(Ceti), 100, {9}, YellowPerks, Percentage, 0,
     "Increases <b>Ceti</b>, <b>Gamma</b> & <b>Helion outputs</b> by {0}% per level in this talent, for each Yellow "
     "Perk owned."},
    {PP, 12, 2, "PURPLE SPECTRUM", LookOf(Epsilon), 100, {9}, PurplePerks, Percentage, 0,
     "Increases <b>Delta</b>, <b>Epsilon</b> & <b>Ixion outputs</b> by {0}% per level in this talent, for each Purple "
     "Perk owned."},
    {PP, 13, 0, "CHAIN REACTION", theme::AllParticles, 5, {10}, SpawnRates, Multiplier, 0,
     "Multiplies <b>All Particle outputs</b> again for every level in any Spawn Rate, by {0}% per talent level."},
    {PP, 14, 1, "LONG SHELF LIFE", theme::Cash, 5, {11}, Lifetimes, Multiplier, 0,
     "Multiplies the <b>Energy Price</b> again for every level in any Lifetime or in Juno Horizon Size, by {0}% per "
     "talent level."},
    {PP, 15, 2, "STRANGE ATTRACTOR", theme::DataCubes, 5, {12}, Attractions, Multiplier, 0,
     "Multiplies <b>Data Cubes gained</b> again for every level in any Attraction, by {0}% per talent level."},
}};

// The fields are those of the PP list. Numbers run from 1 without gaps, as the place in the list
// is the key. The openers are numbers within the same tree and may be higher than the talent's
// own: SLOW BURN, number 4, is opened by 7. In the texts, {0} stands for the value per level, and
// BULK FREIGHT needs a second value for {1}. SLOW BURN has its percentage written out, as its two
// decimals could not show it, so that text has to be changed by hand together with the effect.
constexpr Numbered<Talent, 1, TalentsPerTree> ICTalents{{
    {IC, 1, 0, "A TRAINED EYE", theme::Egetuarium, 5, {}, PlayerLevel, Percentage, 1,
     "Increases future <b>Artifacts acquired</b> by {0}% per Player Level, for every level in this Talent."},
    {IC, 2, 2, "ONBOARDING", theme::Laboratory, 5, {}, Scientists, Percentage, 2,
     "Increases <b>Equipment</b> & <b>Morale bonuses</b> by {0}% per level in this Talent, for each Scientist Hiring "
     "Round done in the Beta Laboratory."},
    {IC, 3, 0, "URBAN PLANNING", theme::CoT, 2, {1}, PlayerLevel, WholePercentage, 0,
     "Increases future <b>Solutions acquired</b> by {0}% per Player Level, for every level in this Talent."},
    {IC, 4, 1, "SLOW BURN", theme::GPoints, 1, {7}, Solutions, Percentage, 2,
     "Increases <b>G-Point</b> & <b>Gamma outputs</b> by 0.0000000006% (6e-10%) per Solution you've acquired, for "
     "every level in this Talent. <size=30>(Starts out very slow, but will grow big with time)</size>"},
    {IC, 5, 2, "ASSEMBLY LINE", theme::Archive, 5, {2}, Archbots, Percentage, 2,
     "Increases <b>Trinket</b> & <b>Outpost bonuses</b> by {0}% per level in this Talent, for each Archbot "
     "Construction Round done in the Archive Initiative."},
    {IC, 6, 0, "TRADING POSTS", theme::Cash, 5, {3}, Outposts, Percentage, 1,
     "Increases <b>Energy Price</b> by {0}% per level in this Talent, for each Outpost constructed in the Archive "
     "Initiative."},
    {IC, 7, 1, "HEADHUNTING", {theme::Accent, "group_add"}, 5, {6, 8}, HiringPerks, Hires, 0,
     "Increases the <b>base</b> amount of future <b>Scientist</b>, <b>Arch-Bot</b> and <b>Rebirthologist</b> hires by "
     "+{0} per Blue/ Yellow/ Orange Perk owned, for every level in this Talent. "
     "<size=30>(base is applied BEFORE multipliers)</size>"},
    {IC, 8, 2, "SECOND CAREERS", theme::Institute, 5, {5}, Rebirths, Percentage, 2,
     "Increases <b>DNA Infusion</b> & <b>Foundation bonuses</b> by {0}% per level in this Talent, for each "
     "Rebirthologist Hiring Round done in the Fenix Institute."},
    {IC, 9, 1, "LIMELIGHT", {theme::Good, "foundation"}, 1, {7}, LimePerks, WholePercentage, 0,
     "Increases <b>Morale</b>, <b>Outpost</b>, & <b>Foundation bonuses</b> by {0}% for every Lime Perk acquired."},
    {IC, 10, 0, "G-CORP OPTIMIZATION", theme::GCorp, 100, {9}, PlayerLevel, Percentage, 1,
     "Increases G-Points per Conversions output of G-Corp by {0}% per Player Level, for every level in this Talent."},
    {IC, 11, 1, "BULK FREIGHT", theme::Tiberius, 100, {9}, AllPerks, Divider, 0,
     "Decreases <b>Corvus Extraction</b> & <b>Tiberius Emblem costs</b> by /{0}, and increases future <b>Tiberius "
     "Emblems gained</b> by {1}%, per talent level, for every regular Perk owned. "
     "<size=30>(Infinity Perks do not count)</size>"},
    {IC, 12, 2, "MIDDLE MANAGEMENT", {theme::Accent, "hub"}, 100, {9}, PlayerLevel, Percentage, 1,
     "Increases <b>Beta Laboratory</b>, <b>Archive Initiative</b>, and <b>Fenix Institutes total outputs</b> by {0}% "
     "per Player Level, for each level in this Talent."},
    {IC, 13, 0, "PEER REVIEW", theme::AllParticles, 5, {10}, Scientists, Multiplier, 0,
     "Multiplies <b>All Particle outputs</b> again for each Scientist Hiring Round, by {0}% per level in this Talent."},
    {IC, 14, 1, "ROBOT SALES FORCE", theme::Cash, 5, {11}, Archbots, Multiplier, 0,
     "Multiplies the <b>Energy Price</b> again for each Archbot Construction Round, by {0}% per level in this Talent."},
    {IC, 15, 2, "PAST LIVES", theme::DataCubes, 5, {12}, Rebirths, Multiplier, 0,
     "Multiplies <b>Data Cubes gained</b> again for each Rebirthologist Hiring Round, by {0}% per level in this "
     "Talent."},
}};
// clang-format on

}  // namespace

// The lists stand in the order of Tree, PP and then IC. constinit has the table ready before any
// code runs at start-up, so other static objects may read it. Its talents never move, so pointers
// and references to them, such as inTooltip and those in the click handlers, hold until the
// program ends.
constinit const PerTalent<Talent> TalentTable{{PPTalents, ICTalents}};

// Counts the rows that begin at or before this number, so FirstInRow has to be in rising order. If
// rows began at 1, 3 and 6, number 4 would stop at the 6, two places in, and be in row 2.
// upper_bound matters for the first talent of a row: number 3 has to pass its own entry to get 2,
// where lower_bound would give 1.
int Talent::Row() const {
    return static_cast<int>(std::ranges::upper_bound(FirstInRow, Number) - FirstInRow.begin());
}

// The tree's code, the row and the place in the row, both counted from 1. If row 2 began at number
// 3, number 5 would be 5 - 3 + 1 = 3 and its code would end in "2-3". The last figure is not the
// column, which counts from 0 and can leave gaps: ONBOARDING follows A TRAINED EYE directly by
// number, but stands two columns further on.
std::string Talent::Code() const {
    return fmt::format("{}{}-{}", TreeCode[In], Row(), Number - FirstInRow[Row()] + 1);
}

}  // namespace orvak
