#include "tuning/Ouroboros.h"

namespace orvak::tuning {
namespace {

// The Ouroboros opens with Juno, near 3e37 Cash. A share's bases add x1.1 to the income, so its price must grow well
// faster than that, or the shares would pay for themselves up to the hundredth at once; at 1.7 a share the month's
// income still ran a dozen orders of magnitude ahead and its events three days. At 2.5 some forty are bought as the
// Ouroboros opens and the hundredth two days later, where at 1.07 (and x1.02 a share) the hundredth came the same day
// and 290 were held two days in. Every hundredth share steepens the price once more, so the exponent of the 2,000th
// share is 20,999 times this factor's: the hundredth near 1e76 Cash, the two hundredth near 1e156.
constexpr double ShareStart = 1e36;
constexpr double ShareFactor = 2.5;

// Each share's bonus base: all particles and the buyers together x1.1 on the income, from the first share. The staff
// rates a level are worked out in doubles, so their bases stay small enough that 2,000 shares stay well inside one
// (1.42^2,000 would not); the others are big numbers.
constexpr double AllParticlesPerShare = 1.05;  // x2.4e42 at 2,000 shares, x1.3e2 at 100
constexpr double DataCubesPerShare = 1.005;    // x2.2e4
constexpr double BuyersPerShare = 1.05;        // x2.4e42
constexpr double StaffPerShare = 1.002;        // x54

// A loop tech's price: the first levels cost minutes of Juno's output when the Ouroboros opens, each tech a few
// times dearer than the last. Levels grow by the cost factor, and from every step on by it once more a level.
constexpr double FirstTechCost = 500;
constexpr double TechCostSpread = 2.5;
constexpr double TechCostFactor = 1.12;

// OG0 adds to Juno's exponent, which starts at 0.01; its steps end at 89, so about a hundred levels double the
// exponent twice over. It grows fastest of all.
constexpr int OG0MaxLevel = LastOG0Level;
constexpr float OG0PerLevel = 0.01f;
constexpr double OG0CostFactor = 1.25;

// The others end a little after their last step, at 950.
constexpr int TechMaxLevel = LastLoopTechLevel;

// Per-level factors: outputs grow fastest; the Data Cube and Singularity Cube gains, the research and milestone
// multipliers and the staff a level, worked out in doubles, more slowly.
constexpr double Output = 1.05;    // x1.5e21 at 1,000 levels
constexpr double Gain = 1.01;      // x2.1e4
constexpr double Rate = 1.02;      // x4e8
constexpr double Counted = 1.002;  // x7.4, on the milestones counted

}  // namespace

ShareTuning Shares() {
    return {.ShareStartCost = ShareStart,
            .ShareCostExponent = ShareFactor,
            .BonusExponent = {{AllParticlesPerShare, DataCubesPerShare, BuyersPerShare, StaffPerShare, StaffPerShare,
                               StaffPerShare}}};
}

LoopTechTunings LoopTechs() {
    // Each tech's bonus factors, in the order of its bonuses.
    const std::array<std::array<BD, 4>, LoopTechCount> factors{{
        {1, 1, 1, 1},                      // OG0 adds to the exponent instead
        {Output, Rate, Rate, 1},           // Beta, scientists, morale
        {Gain, Gain, 1, 1},                // research, Data Cubes
        {Output, Output, 1, 1},            // energy price, buyers
        {Output, 1, 1, 1},                 // Alpha
        {Output, Output, Output, 1},       // Ceti, Delta, Fenix
        {Output, Gain, Gain, Gain},        // Epsilon, Solutions, artifacts, G-Points
        {Output, Rate, Rate, 1},           // Alpha, outposts, foundations
        {Output, Output, 1, 1},            // energy price, Gamma
        {Output, Gain, 1, 1},              // all particles, Singularity Cubes
        {Output, Rate, Rate, Rate},        // Helion, equipment, arch-bots, trinkets
        {Output, Output, Output, Output},  // Alpha, Epsilon, Gamma, Ixion
        {Gain, Gain, 1, 1},                // artifacts, emblems
        {Output, Output, Gain, Gain},      // Beta, buyers, Data Cubes, Solutions
        {Output, Output, Rate, Rate},      // Delta, Fenix, rebirthologists, DNA infusion
        {Output, Output, Counted, Gain},   // Ceti, Helion, milestones, G-Points
    }};
    LoopTechTunings techs{};
    double cost = FirstTechCost;
    for (int tech = 0; tech < LoopTechCount; ++tech) {
        techs[tech] = {.MaxLevel = tech == 0 ? OG0MaxLevel : TechMaxLevel,
                       .BaseCost = cost,
                       .CostExponent = tech == 0 ? OG0CostFactor : TechCostFactor,
                       .BonusExponent = factors[tech],
                       .ExponentPerLevel = tech == 0 ? OG0PerLevel : 0};
        cost *= TechCostSpread;
    }
    return techs;
}

}  // namespace orvak::tuning
