#include "tuning/TokenShop.h"

#include "core/state/TokenShopState.h"

namespace orvak::tuning {
namespace {

// A first-tier level adds 1 % of a line's output and costs 1 token plus a hundredth for each level before it: the
// whole tier, +1,000 %, is 5,995 tokens, twelve days of the bots' and chests' tokens. The shop's rows and the whole
// shop's value count on exactly these prices.
constexpr int TokenOutputPer = 1;
constexpr TokenPrice Tier1{.Start = 1, .Step = 0.01};
// A second-tier level multiplies the line's bonus by 1.01 for 11 tokens plus 3 for each level before it. At the top
// level of 500 the line gives x1.01^500, about 145 times its first tier, for 380,000 tokens: a goal of years that
// only the later lines of a long game reach.
constexpr double TokenOutputPer2 = 1.01;
constexpr TokenPrice Tier2{.Start = 11, .Step = 3};
constexpr int TokenOutBaseMax = LastTokenOutput2Level;

// The bot lines' top levels fill their save fields: five bits for the supply bot's crystals, six for its tokens and
// for the boost bot's tokens and duration, a byte for the particles, ten bits for the Cash lines. The supply bot's
// particle lines leave 65 levels of their byte to two singularity items.
constexpr int MaxLevelSuppliesCrystalBase = 31;
constexpr int MaxLevelSuppliesTokensBase = 63;
constexpr int MaxLevelSuppliesCashBase = 1023;
constexpr int MaxLevelSuppliesParticlesBase = 190;
constexpr int MaxLevelBBBOTDurationBase = 63;
constexpr int MaxLevelBBBOTTokensBase = 63;
constexpr int MaxLevelBBBOTCashBase = 1023;
constexpr int MaxLevelBBBOTParticlesBase = 255;

// The second tier's levels are saved in ten bits; the achievement for 400 of them must be within reach.
static_assert(TokenOutBaseMax >= 400 && TokenOutBaseMax <= 1023);
static_assert(MaxLevelSuppliesCrystalBase <= 31 && MaxLevelSuppliesTokensBase <= 63 && MaxLevelBBBOTTokensBase <= 63
              && MaxLevelBBBOTDurationBase <= 63);
static_assert(MaxLevelSuppliesParticlesBase + 15 + 50 <= 255 && MaxLevelBBBOTParticlesBase <= 255);
static_assert(MaxLevelSuppliesCashBase <= 1023 && MaxLevelBBBOTCashBase <= 1023);

}  // namespace

TokenShopTuning TokenShop() {
    return {
        .TokenOutputPer = TokenOutputPer,
        .TokenOutputPer2 = TokenOutputPer2,
        .TokenOutBaseMax = TokenOutBaseMax,
        .TokenOutputCost = Tier1,
        .TokenOutputCost2 = Tier2,
        .TokenOutputCostJ = Tier1,
        .TokenOutputCost2J = Tier2,
        .MaxLevelSuppliesCrystalBase = MaxLevelSuppliesCrystalBase,
        .MaxLevelSuppliesTokensBase = MaxLevelSuppliesTokensBase,
        .MaxLevelSuppliesCashBase = MaxLevelSuppliesCashBase,
        .MaxLevelSuppliesParticlesBase = MaxLevelSuppliesParticlesBase,
        .MaxLevelBBBOTDurationBase = MaxLevelBBBOTDurationBase,
        .MaxLevelBBBOTTokensBase = MaxLevelBBBOTTokensBase,
        .MaxLevelBBBOTCashBase = MaxLevelBBBOTCashBase,
        .MaxLevelBBBOTParticlesBase = MaxLevelBBBOTParticlesBase,
    };
}

}  // namespace orvak::tuning
