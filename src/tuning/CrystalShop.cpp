#include "tuning/CrystalShop.h"

#include <limits>

namespace orvak::tuning {
namespace {

// A level of a particle's output line is a step the player feels: a tenth more of its output, for 20 to 40 crystals.
// The tutorial's 100 crystals buy five of Alpha's, half as much again.
constexpr int OutputParticlesBonus = 10;
// All ten particles at once, for 100 crystals: worth less than a particle's own line early, more once all ten count.
constexpr int OutputAPBonus = 5;
// Each cost line divides by 1.11^L + L; at 250 levels that is about 2×10^11, deep into a late run's prices, and the
// twelve lines' 3,000 levels are what the two cost-level boosts count.
constexpr int CostUpgMax = LastCostLevel;
// Data Cube gain: 500 levels at 100 crystals, up to +1,000 %.
constexpr int S_DataCubeBonus = 2;
// Artifacts: 25 levels at 500 crystals, up to +250 %.
constexpr int S_EgeBonus = 10;
// The one-time boosts, goals of days at 500 to 1,500 crystals.
constexpr int OTParticleOutBonus = 100;
constexpr int OTBuyersBonus = 100;
constexpr int OTDCBonus = 50;
constexpr int OTSCBonus = 50;

// The cost lines' levels are saved in ten bits.
static_assert(CostUpgMax > 0 && CostUpgMax <= 1023);
// A whole line's bonus stays an int percent: the energy price's 1,000 levels and the Data Cube line's 500.
static_assert(OutputParticlesBonus > 0 && OutputParticlesBonus <= std::numeric_limits<int>::max() / 1000);
static_assert(OutputAPBonus > 0 && OutputAPBonus <= std::numeric_limits<int>::max() / 500);
static_assert(S_DataCubeBonus > 0 && S_DataCubeBonus <= std::numeric_limits<int>::max() / 500);
static_assert(S_EgeBonus > 0 && S_EgeBonus <= std::numeric_limits<int>::max() / 25);
static_assert(OTParticleOutBonus > 0 && OTBuyersBonus > 0 && OTDCBonus > 0 && OTSCBonus > 0);

}  // namespace

CrystalShopTuning CrystalShop() {
    return {
        .OutputAPBonus = OutputAPBonus,
        .OutputParticlesBonus = OutputParticlesBonus,
        .CostUpgMax = CostUpgMax,
        .S_DataCubeBonus = S_DataCubeBonus,
        .S_EgeBonus = S_EgeBonus,
        .OTParticleOutBonus = OTParticleOutBonus,
        .OTBuyersBonus = OTBuyersBonus,
        .OTDCBonus = OTDCBonus,
        .OTSCBonus = OTSCBonus,
    };
}

}  // namespace orvak::tuning
