/*
 * Describes the ninety DC milestones as data: a row gives its number, title, kind of bonus and
 * wording, and many also list what to update. The rows hold no separate amounts. A row that grows
 * names one of the small functions above the table as its Count, which turns the game state, or
 * the milestone count handed to it, into the number the bonus grows with. Rows stand in the order
 * of their numbers, and Count is set together with a Growth of Scaled or Power, or both are left
 * out.
 */
#include "reset/DCMilestoneTable.h"

#include "gcorp/Companions.h"
#include "particles/Market.h"
#include "singularity/PerksSingularity.h"
#include "tasks/TaskSelectorAndRewards.h"

namespace orvak {
namespace {

using enum DCMilestone::Gives;
using enum DCMilestone::Grows;
using enum DCMilestone::Figure;
using enum Particle;

// What the milestones grow with. Most grow with the milestones owned.
BD Milestones(MM&, double milestones) {
    // Hands back the count it was given, so whoever evaluates a row decides which number of
    // milestones applies. Rows 43, 48, 52 and 67 are worded as raising the amount owned, and
    // reading a number from mm here would take that choice away from the caller. With 40
    // milestones the growth is 40, and with none it is 0.
    return milestones;
}
// Row 54 is worded as a divider for every 10 DC Milestones owned, hence the tenth. The argument is
// a double, so the division keeps its fraction and nothing is rounded down to full tens: 37
// milestones give 3.7, and 9 give 0.9 rather than 0. If the 10 changes, the row's After text has
// to change with it.
BD TenthOfMilestones(MM&, double milestones) {
    return milestones / 10;
}
// Row 25 grows by the levels of two Delta upgrades, which its text calls Spawn Rate and Life Time.
// A level in either weighs the same: 120 and 80 give 200. The second parameter has no name because
// the milestone count plays no part, but it has to stay, since the functions used as a Count share
// one signature.
BD DeltaLevels(MM& mm, double) {
    return mm.D_SRLevel() + mm.D_LTLevel();
}
// Row 26 promises a gain for every level in all four Epsilon base upgrades, so the four go into
// one sum. Levels of 10, 20, 30 and 0 give 60; an upgrade not yet bought simply adds nothing. A
// further upgrade would count only once its level is added here, and the row's text would then
// have to follow.
BD EpsilonLevels(MM& mm, double) {
    return mm.E_BRLevel() + mm.E_DULevel() + mm.E_BSLevel() + mm.E_AFLevel();
}
// The level read belongs to Fenix, yet row 27 raises Beta, Ceti, Delta and Epsilon, and these four
// are what its Updates lists. The source of a growth and the outputs it raises are separate things
// in the table, so changing one calls for a look at the other.
BD Horizon(MM& mm, double) {
    return mm.F_HOLevel();
}
// Row 31 counts two Gamma levels, described there as Spawn Rate and Volatility, and no other Gamma
// upgrade has a share in it. Levels of 15 and 5 give 20. Here the source and the target agree: the
// row raises Gamma and lists it under Updates.
BD GammaLevels(MM& mm, double) {
    return mm.G_SRLevel() + mm.G_VOLevel();
}
// Rows 46 and 47 share this number and split the outputs between them. Row 46 covers Helion and
// Ixion, row 47 covers Beta, Ceti, Delta, Epsilon, Fenix and Gamma, and Alpha and Juno are in
// neither. A change here moves both bonuses at once.
BD Concentration(MM& mm, double) {
    return mm.I_COLevel();
}
// Rows 82, 83 and 84 combine this level with a Growth of Power, and their texts call the bonus
// compounding. The level then works as an exponent: with a factor of 1.5, say, level 3 gives 1.5 x
// 1.5 x 1.5 = 3.375, and level 0 gives 1, which changes nothing. One level more multiplies the
// whole bonus again instead of adding a step.
BD Stability(MM& mm, double) {
    return mm.J_Var4Level();
}
// Read from the market at each call, so row 29 sees the current Buyers whenever it is evaluated
// again. The pointer isn't tested, so the market manager must be in place before the row is read.
// The row raises the Energy Price and lists EnergyMarket under Updates.
BD Buyers(MM& mm, double) {
    return mm.MarketMan->Buyers;
}
// Row 35 gives its percentage per Extraction Operation and for each milestone, so the two counts
// are multiplied and not added. With 40 operations and 50 milestones the growth is 2,000, and as
// long as either is 0 the growth is 0 too.
BD ExtractionsAndMilestones(MM& mm, double milestones) {
    // ExtractionOps becomes a BD before the multiplication, so the product is formed as a BD and
    // isn't held to the range of the counter's own type.
    return BD(mm.ExtractionOps) * milestones;
}
// Rows 39 and 55 grow by one step for each task, with no divisor. The total is asked for at every
// call, and both rows are marked Live, as are rows 57 and 60, which use a fraction of the same
// total. Check a new row that grows with tasks for that mark as well.
BD Tasks(MM& mm, double) {
    return mm.TSR->TotalCurrentTasks();
}
// Row 57 is worded as a gain for every 50 Tasks completed, so 100 tasks give 2 and 1,000 give 20.
// The 50 stands here and in the row's Before text, and both have to change together.
BD FiftiethOfTasks(MM& mm, double) {
    // The division is done in the type that TotalCurrentTasks returns, before the result becomes a
    // BD. That type decides whether a group of 50 that has only been started counts in part, so a
    // change of it can change the bonus.
    return mm.TSR->TotalCurrentTasks() / 50;
}
// The same total with a finer step: row 60 raises G-Points for every 10 Tasks completed, so 250
// tasks give 25 here and 5 in FiftiethOfTasks. As there, the divisor is repeated in the row's
// Before text, and changing only one of them would show the player a rate that isn't applied.
BD TenthOfTasks(MM& mm, double) {
    return mm.TSR->TotalCurrentTasks() / 10;
}
// Rows 73, 74, 76 and 77 use this number as a power, for AP, Data Cubes, Alpha output and
// Singularity Cubes. Their texts speak of unique perks that are not infinity perks, which is
// narrower than the wording of the rows that use UniquePerks. Exchanging the two counts would
// alter the strength of the bonuses and make the texts untrue.
BD ColouredPerks(MM& mm, double) {
    return mm.PS->ColoredPerksOwned;
}
// Rows 79 and 80 compound a cost divider with it: at a divider of 1.1 and 2 perks, say, costs are
// divided by 1.21. Row 79 covers the upgrades of Alpha, Beta and Ceti, row 80 those of Delta,
// Epsilon and Fenix, so no cost is divided by both.
BD UniquePerks(MM& mm, double) {
    return mm.PS->UniquePerksOwned;
}
// One total over the Companions for rows 85, 86 and 87, so it makes no difference how the levels
// are spread among them. These rows show their factor with three decimals where the perk rows show
// two. A factor of 1.004, for example, would read as 1.00 with two decimals and seem to do
// nothing.
BD CompanionLevels(MM& mm, double) {
    return mm.CU->TotalCompLevels();
}
// Alpha to Fenix; Gamma and those after it aren't counted.
BD EarlyStatLevels(MM& mm) {
    int sum = 0;
    // The six particles are written out instead of taken from EveryParticle, because row 81
    // promises the upgrades of Alpha to Fenix. Another particle in this list would raise the
    // exponent of that row, and its text would have to follow.
    for (const Particle particle : {Alpha, Beta, Ceti, Delta, Epsilon, Fenix}) {
        // StatCount gives each particle its own number of upgrades, which keeps the inner loop to
        // the levels in use for that particle. Levels of 3 and 4 in one particle and 5 in the next
        // bring the sum to 12. Upgrades at level 0 leave it as it was.
        for (int stat = 0; stat < StatCount[particle]; ++stat) sum += mm.StatLevel[particle][stat];
    }
    return sum;
}
// Gives EarlyStatLevels the signature that a Count needs; the milestone count is dropped. Row 81
// uses the sum as a power, so even a tiny factor grows large: at 1.001, say, 1,000 levels multiply
// Alpha output by about 2.717. That row shows three decimals for the same reason as the Companion
// rows.
BD EarlyStats(MM& mm, double) {
    return EarlyStatLevels(mm);
}

// The ending shared by rows 3, 4, 8, 30 and 70 to 72, which divide a cost for each milestone. It
// begins with a space because the figure stands directly before it: a figure of 3 in row 70 reads
// "Divides Buyers cost by 3 for each DC Milestone owned". Percentage rows spell out their own
// ending, since a % sign has to come first. In the rows below, the fields must be named in the
// order the struct declares them, so Decimals comes before After, and BonusDecimals after Suffix
// and before Updates.
constexpr std::string_view Owned = " for each DC Milestone owned";

}  // namespace

// clang-format off
const PerDCMilestone<DCMilestone> DCMilestoneTable{{
    // Tier 1 to 2: the first run, and what White perks improve.
    {.Number = 1, .Title = "Alpha per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones, .ImprovedByPerk = 1,
     .Before = "Alpha output is increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Alpha)},
    {.Number = 2, .Title = "Alpha spawn and lifetime", .Effect = Percentage, .ImprovedByPerk = 2,
     .Before = "Alpha Spawn Rate & Lifetime are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Alpha), .Sheet = Alpha},
    {.Number = 3, .Title = "Cheaper Alpha upgrades", .Effect = Multiplier, .Growth = Scaled, .Count = Milestones, .ImprovedByPerk = 3,
     .Before = "Divides Alpha Spawn Rate, Lifetime & Velocity Upgrade costs by ", .After = Owned,
     .Prefix = "/", .Suffix = "  "},
    {.Number = 4, .Title = "Cheaper Scientists", .Effect = Multiplier, .Growth = Scaled, .Count = Milestones, .ImprovedByPerk = 5,
     .Before = "Divides Laboratory Scientists cost by ", .After = Owned,
     .Prefix = "/"},
    {.Number = 5, .Title = "Alpha to Ceti output", .Effect = Percentage, .ImprovedByPerk = 6,
     .Before = "Alpha, Beta & Ceti outputs are increased by ", .After = "%",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Alpha, Beta, Ceti)},
    {.Number = 6, .Title = "More Buyers", .Effect = Percentage, .ImprovedByPerk = 7,
     .Before = "Buyers amount is increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%  ", .Updates = Of(EnergyMarket)},

    // Tier 3 to 8.
    {.Number = 7, .Title = "Early outputs per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Alpha, Beta & Ceti outputs are increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Alpha, Beta, Ceti)},
    {.Number = 8, .Title = "Cheaper Archeologists", .Effect = Multiplier, .Growth = Scaled, .Count = Milestones,
     .Before = "Divides Archive Archeologists cost by ", .After = Owned,
     .Prefix = "/"},
    {.Number = 9, .Title = "Energy price per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Energy Price is increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%  ", .Updates = Of(EnergyMarket)},
    {.Number = 10, .Title = "More Data Cubes", .Effect = Percentage,
     .Before = "Data Cubes gained on Simulation Resets (SRs) are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Delta)},
    // Its description and bonus texts show its second value, the percentage.
    {.Number = 11, .Title = "Delta spawn and lifetime", .Effect = Multiplier,
     .Before = "Delta Spawn Rate & Lifetime are increased by ", .After = "% and their costs divided by 20",
     .Prefix = "/", .Sheet = Delta},
    {.Number = 12, .Title = "Data Cubes per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Data Cubes gained on SRs are increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 13, .Title = "Base Equipment bonus", .Effect = Addend,
     .Before = "+", .After = "% Base Laboratory Equipment bonus",
     .Prefix = "+", .Suffix = "% Base"},
    {.Number = 14, .Title = "Base Morale bonus", .Effect = Addend,
     .Before = "+", .After = "% Base Laboratory Morale bonus",
     .Prefix = "+", .Suffix = "% Base"},
    {.Number = 15, .Title = "More Scientists hired", .Effect = Addend,
     .Before = "+", .After = " Base Laboratory Scientists hired from now on",
     .Prefix = "+", .Suffix = " Base Hire  "},
    {.Number = 16, .Title = "More City Solutions", .Effect = Percentage,
     .Before = "Future City of Tomorrow Solutions bought are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 17, .Title = "Base Trinkets and Outposts", .Effect = Addend,
     .Before = "+", .After = "% Base Archive Trinkets & Outposts bonus",
     .Prefix = " +", .Suffix = "% Base"},
    {.Number = 18, .Title = "More Archeologists hired", .Effect = Addend,
     .Before = "+", .After = " Base Archive Archeologists hired from now on",
     .Prefix = "+", .Suffix = " Base Hire  "},
    {.Number = 19, .Title = "More Artifacts bought", .Effect = Addend, .Growth = Scaled, .Count = Milestones,
     .Before = "+", .Decimals = 2, .After = " Base Artifacts bought for each DC Milestone owned from now on",
     .Prefix = "+", .BonusDecimals = 2},
    {.Number = 20, .Title = "All particle output", .Effect = Percentage,
     .Before = "All Particle outputs are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 21, .Title = "More City Solutions", .Effect = Percentage,
     .Before = "Future City of Tomorrow Solutions bought are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 22, .Title = "Fenix output", .Effect = Percentage,
     .Before = "Fenix output is increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Fenix)},
    {.Number = 23, .Title = "Alpha output", .Effect = Percentage,
     .Before = "Alpha output is increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Alpha)},
    {.Number = 24, .Title = "Singularity Cubes per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Singularity Cubes gained on Singularity Events (SEs) are increased by ",
     .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%  "},

    // Tier 9 to 12: stat levels and the market.
    {.Number = 25, .Title = "Delta by its levels", .Effect = Percentage, .Growth = Scaled, .Count = DeltaLevels,
     .Before = "Every level in Delta Spawn Rate & Life Time increases Delta output by ", .After = "%",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Delta)},
    {.Number = 26, .Title = "Epsilon by its levels", .Effect = Percentage, .Growth = Scaled, .Count = EpsilonLevels,
     .Before = "Every level in all four Epsilon base upgrades increases Epsilon output by ", .After = "%",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Epsilon)},
    {.Number = 27, .Title = "Outputs by Fenix Horizon", .Effect = Percentage, .Growth = Scaled, .Count = Horizon,
     .Before = "Every level in Fenix Horizon increases Beta, Ceti, Delta & Epsilon outputs by ", .After = "%",
     .Prefix = "+", .Suffix = "%  ", .Updates = Of(Beta, Ceti, Delta, Epsilon)},
    {.Number = 28, .Title = "More Rebirthologists hired", .Effect = Percentage,
     .Before = "Fenix Institute Rebirthologists hired increased by ", .After = "% from now on",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 29, .Title = "Energy price by Buyers", .Effect = Percentage, .Growth = Scaled, .Count = Buyers,
     .Before = "Energy Price is increased by ", .After = "% for every Buyer in the Market",
     .Prefix = "+", .Suffix = "%", .Updates = Of(EnergyMarket)},
    {.Number = 30, .Title = "Cheaper Institute upgrades", .Effect = Multiplier, .Growth = Scaled, .Count = Milestones,
     .Before = "Divides Fenix Institute Rebirthologists, DNA Infusion & Foundations costs by ", .After = Owned,
     .Prefix = "/", .Suffix = "  "},
    {.Number = 31, .Title = "Gamma by its levels", .Effect = Percentage, .Growth = Scaled, .Count = GammaLevels,
     .Before = "Every level in Gamma Spawn Rate & Volatility increases its output by ", .After = "%",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Gamma)},
    {.Number = 32, .Title = "G-Points per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Gamma Corporation G-Points output is increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 33, .Title = "Gamma per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Gamma Particle output is increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%  ", .Updates = Of(Gamma)},
    {.Number = 34, .Title = "Helion & Delta per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Helion & Delta outputs are increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Delta, Helion)},
    {.Number = 35, .Title = "Delta by Extractions", .Effect = Percentage, .Growth = Scaled, .Count = ExtractionsAndMilestones,
     .Before = "Delta output is increased by ", .Decimals = 1,
     .After = "% per Extraction Operation done, for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Delta)},
    {.Number = 36, .Title = "More Corvus Extractions", .Effect = Percentage,
     .Before = "Corvus Extractions are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%  "},

    // Tier 13 to 16: the facilities, tasks and the count itself.
    {.Number = 37, .Title = "Data and Singularity Cubes", .Effect = Percentage,
     .Before = "Data Cubes & Singularity Cubes gained are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 38, .Title = "Higher Infinity cap", .Effect = Addend,
     .Before = "Infinity Multipliers Max Level is increased by ",
     .Prefix = "+"},
    {.Number = 39, .Title = "All output by Tasks", .Effect = Percentage, .Growth = Scaled, .Count = Tasks, .Live = true,
     .Before = "Every Task you've completed increases All Particle outputs by ", .Decimals = 1, .After = "%",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 40, .Title = "Facilities per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Laboratory, Archive & Fenix Institute outputs are increased by ",
     .After = "% for each DC Milestone owned",
     .Prefix = "  +", .Suffix = "%"},
    {.Number = 41, .Title = "Artifacts and Solutions", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Egetuarium Artifacts & City of Tomorrow Solutions are increased by ",
     .After = "% for each DC Milestone owned",
     .Prefix = "  +", .Suffix = "%"},
    // The share of this run's Artifacts, Solutions and G-Points that the next one starts with.
    {.Number = 42, .Title = "Head start next run", .Effect = Percentage, .Live = true,
     .Before = "When performing a Simulation Reset, you are granted ",
     .After = "% of the total Artifacts and Solutions purchased & G-Points generated during the current Simulation "
              "at the start of the next Simulation",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 43, .Title = "More milestones counted", .Effect = Percentage, .Live = true,
     .Before = "The amount of DC Milestones owned is increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 44, .Title = "Ixion per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Ixion output is increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%", .Updates = Of(Ixion)},
    {.Number = 45, .Title = "More Tiberius Emblems", .Effect = Percentage,
     .Before = "Future Tiberius Emblems bought are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 46, .Title = "Helion & Ixion by Concentration", .Effect = Percentage, .Growth = Scaled, .Count = Concentration,
     .Before = "Helion & Ixion outputs are increased by ", .After = "% for each level in Ixion Concentration",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Helion, Ixion)},
    {.Number = 47, .Title = "Six outputs by Concentration", .Effect = Percentage, .Growth = Scaled, .Count = Concentration,
     .Before = "Beta, Ceti, Delta, Epsilon, Fenix & Gamma outputs are increased by ",
     .After = "% for each level in Ixion Concentration",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Beta, Ceti, Delta, Epsilon, Fenix, Gamma)},
    {.Number = 48, .Title = "More milestones counted", .Effect = Percentage, .Live = true,
     .Before = "The amount of DC Milestones owned is increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%  "},

    // Tier 17 to 24.
    {.Number = 49, .Title = "Beta to Delta outputs", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Beta, Ceti & Delta outputs are increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Beta, Ceti, Delta)},
    {.Number = 50, .Title = "Epsilon to Gamma outputs", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Epsilon, Fenix & Gamma outputs are increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Epsilon, Fenix, Gamma)},
    {.Number = 51, .Title = "Helion & Ixion per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Helion & Ixion outputs are increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%  ", .Updates = Of(Helion, Ixion)},
    {.Number = 52, .Title = "More milestones counted", .Effect = Percentage, .Live = true,
     .Before = "The amount of DC Milestones owned is increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 53, .Title = "Data and Singularity Cubes", .Effect = Percentage,
     .Before = "Data Cubes and Singularity Cubes gained are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 54, .Title = "Cheaper Corvus Radar", .Effect = Multiplier, .Growth = Scaled, .Count = TenthOfMilestones, .Live = true,
     .Before = "Divides Corvus Radar cost by ", .After = " for every 10 DC Milestones owned",
     .Prefix = "/", .Suffix = "  "},
    {.Number = 55, .Title = "Three outputs by Tasks", .Effect = Percentage, .Growth = Scaled, .Count = Tasks, .Live = true,
     .Before = "Every Task completed increases Beta, Epsilon & Fenix outputs by ", .After = "%",
     .Prefix = "  +", .Suffix = "%", .Updates = Of(Beta, Epsilon, Fenix)},
    {.Number = 56, .Title = "Data and Singularity Cubes", .Effect = Percentage,
     .Before = "Data Cubes & Singularity Cubes gained are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 57, .Title = "Data Cubes by Tasks", .Effect = Percentage, .Growth = Scaled, .Count = FiftiethOfTasks, .Live = true,
     .Before = "Every 50 Tasks completed increases Data Cubes gained by ", .After = "%",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 58, .Title = "More Tasks counted", .Effect = Percentage, .Live = true,
     .Before = "Tasks completed are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 59, .Title = "Data and Singularity Cubes", .Effect = Percentage,
     .Before = "Data Cubes & Singularity Cubes gained are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 60, .Title = "G-Points by Tasks", .Effect = Percentage, .Growth = Scaled, .Count = TenthOfTasks, .Live = true,
     .Before = "Every 10 Tasks completed increases G-Points gained by ", .After = "%",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 61, .Title = "More Corvus Extractions", .Effect = Percentage,
     .Before = "Corvus Extractions are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 62, .Title = "Data and Singularity Cubes", .Effect = Percentage,
     .Before = "Data Cubes & Singularity Cubes gained are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 63, .Title = "Emblems per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "Future Tiberius Emblems bought are increased by ", .Decimals = 2,
     .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%  ", .BonusDecimals = 1},
    {.Number = 64, .Title = "More researches counted", .Effect = Percentage,
     .Before = "Researches done are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 65, .Title = "Data and Singularity Cubes", .Effect = Percentage,
     .Before = "Data Cubes & Singularity Cubes gained are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 66, .Title = "G-Points per milestone", .Effect = Percentage, .Growth = Scaled, .Count = Milestones,
     .Before = "G-Points gained are increased by ", .After = "% for each DC Milestone owned",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 67, .Title = "More milestones counted", .Effect = Percentage, .Live = true,
     .Before = "DC Milestones are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 68, .Title = "More Emblem milestones", .Effect = Percentage, .Live = true,
     .Before = "Tiberius Emblem Milestones owned are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%"},
    {.Number = 69, .Title = "More Singularity Cubes", .Effect = Percentage,
     .Before = "Singularity Cubes gained through SEs are increased by ", .After = "%",
     .Prefix = "+", .Suffix = "%  "},
    {.Number = 70, .Title = "Cheaper Buyers", .Effect = Multiplier, .Growth = Scaled, .Count = Milestones,
     .Before = "Divides Buyers cost by ", .After = Owned,
     .Prefix = "/"},
    {.Number = 71, .Title = "Cheaper G-Point conversion", .Effect = Multiplier, .Growth = Scaled, .Count = Milestones,
     .Before = "Divides G-Point Conversion Multiplier cost by ", .After = Owned,
     .Prefix = "/"},
    {.Number = 72, .Title = "Cheaper Corvus Projects", .Effect = Multiplier, .Growth = Scaled, .Count = Milestones,
     .Before = "Divides Corvus Projects costs by ", .After = Owned,
     .Prefix = "/", .Suffix = "  "},

    // Tier 25 to 29: factors that compound.
    {.Number = 73, .Title = "AP by perks", .Effect = Multiplier, .Growth = Power, .Count = ColouredPerks,
     .Before = "x", .Shows = Fixed, .Decimals = 2, .After = " AP Output for each unique non-infinity perk owned (compounding)",
     .Prefix = "x", .BonusDecimals = 2},
    {.Number = 74, .Title = "Data Cubes by perks", .Effect = Multiplier, .Growth = Power, .Count = ColouredPerks,
     .Before = "x", .Shows = Fixed, .Decimals = 2, .After = " DC Gained for each unique non-infinity perk owned (compounding)",
     .Prefix = "x", .BonusDecimals = 2},
    {.Number = 75, .Title = "Stronger Group Tech 0", .Effect = Addend,
     .Before = "Provides a +0.01 increase to the bonus of OG0 (Ouroboros Group Tech 0)", .Shows = None,
     .Prefix = "+", .BonusDecimals = 2},
    {.Number = 76, .Title = "Alpha by perks", .Effect = Multiplier, .Growth = Power, .Count = ColouredPerks,
     .Before = "x", .Shows = Fixed, .Decimals = 2, .After = " Alpha Output for each unique non-infinity perk owned (compounding)",
     .Prefix = "x", .BonusDecimals = 2},
    {.Number = 77, .Title = "Singularity Cubes by perks", .Effect = Multiplier, .Growth = Power, .Count = ColouredPerks,
     .Before = "x", .Shows = Fixed, .Decimals = 2, .After = " SC gained for each unique non-infinity perk owned (compounding)",
     .Prefix = "x", .BonusDecimals = 2},
    {.Number = 78, .Title = "Stronger Group Tech 0", .Effect = Addend,
     .Before = "Provides a +0.01 increase to the bonus of OG0 (Ouroboros Group Tech 0)", .Shows = None,
     .Prefix = "+", .BonusDecimals = 2},
    {.Number = 79, .Title = "Cheaper Alpha to Ceti", .Effect = Multiplier, .Growth = Power, .Count = UniquePerks,
     .Before = "Divides Alpha, Beta & Ceti upgrade costs by ", .Shows = Fixed, .Decimals = 2,
     .After = " for each unique perk owned (compounding)",
     .Prefix = "/"},
    {.Number = 80, .Title = "Cheaper Delta to Fenix", .Effect = Multiplier, .Growth = Power, .Count = UniquePerks,
     .Before = "Divides Delta, Epsilon & Fenix upgrade costs by ", .Shows = Fixed, .Decimals = 2,
     .After = " for each unique perk owned (compounding)",
     .Prefix = "/"},
    {.Number = 81, .Title = "Alpha by upgrade levels", .Effect = Multiplier, .Growth = Power, .Count = EarlyStats,
     .Before = "x", .Shows = Fixed, .Decimals = 3,
     .After = " Alpha Output for every level bought in the upgrades of Alpha to Fenix (compounding)",
     .Prefix = "x"},
    {.Number = 82, .Title = "AP by Juno Stability", .Effect = Multiplier, .Growth = Power, .Count = Stability,
     .Before = "x", .Shows = Fixed, .Decimals = 2, .After = " AP Output for each level in Juno Stability (compounding)",
     .Prefix = "x", .BonusDecimals = 2, .Updates = Of(Juno)},
    {.Number = 83, .Title = "Singularity Cubes by Stability", .Effect = Multiplier, .Growth = Power, .Count = Stability,
     .Before = "x", .Shows = Fixed, .Decimals = 2, .After = " SC gained for each level in Juno Stability (compounding)",
     .Prefix = "x", .BonusDecimals = 2, .Updates = Of(Juno)},
    {.Number = 84, .Title = "G-Points by Stability", .Effect = Multiplier, .Growth = Power, .Count = Stability,
     .Before = "x", .Shows = Fixed, .Decimals = 2,
     .After = " G-Points gained for each level in Juno Stability (compounding)",
     .Prefix = "x", .BonusDecimals = 2, .Updates = Of(Juno)},
    {.Number = 85, .Title = "AP by Companions", .Effect = Multiplier, .Growth = Power, .Count = CompanionLevels,
     .Before = "x", .Shows = Fixed, .Decimals = 3, .After = " AP Output for each Companion level (compounding)",
     .Prefix = "x", .BonusDecimals = 2, .Updates = Of(Juno)},
    {.Number = 86, .Title = "Singularity Cubes by Companions", .Effect = Multiplier, .Growth = Power, .Count = CompanionLevels,
     .Before = "x", .Shows = Fixed, .Decimals = 3, .After = " SC gained for each Companion level (compounding)",
     .Prefix = "x", .BonusDecimals = 2},
    {.Number = 87, .Title = "G-Points by Companions", .Effect = Multiplier, .Growth = Power, .Count = CompanionLevels,
     .Before = "x", .Shows = Fixed, .Decimals = 3, .After = " G-Points gained for each Companion level (compounding)",
     .Prefix = "x", .BonusDecimals = 2},

    // Tier 30 is priced beyond any amount; the station keeps it for the record.
    {.Number = 88, .Title = "Reserved", .Effect = Nothing, .Before = "Beyond the reach of this simulation. Its purpose is not on file",
     .Shows = None},
    {.Number = 89, .Title = "Reserved", .Effect = Nothing, .Before = "Reserved for a simulation larger than this one", .Shows = None},
    {.Number = 90, .Title = "Reserved", .Effect = Nothing, .Before = "The last milestone. Nobody at the station has seen it bought",
     .Shows = None},
}};
// clang-format on

}  // namespace orvak
