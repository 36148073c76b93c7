#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "particles/AllParticles.h"
#include "particles/Market.h"
#include "particles/ProducerDefinition.h"
#include "support/BDMatchers.h"

// Each list is multiplied out with 2, 3, 4, ... in place of its sources, each in its source's type. So a factor that is
// missing or out of place, a percent taken as a multiplier and a percent in the wrong precision all change the product.
// Milestone EM06's percent is a whole number, and so in single precision.

namespace orvak {
namespace {

using enum Particle;

BD CountingProduct(Factors factors) {
    int value = 2;
    for (Factor& factor : factors) std::visit([&](auto& source) { source = value++; }, factor.Source.Value);
    return Product(factors);
}

TEST(Factors, EveryProducerHasAllItsBonusesInOrder) {
    struct Case {
        Particle Which;
        double Output, StatBonuses, CostDividers;  // the stats' own lists end to end, after the common dividers
    };
    const Case cases[] = {
        {Alpha, 1.2696827394071e+23, 1.2160903783884, 3628800},
        {Beta, 1.1096312153819e+14, 1.6849716506841, 3628800},
        {Ceti, 1145724158881.2, 1.4053140638575, 362880},
        {Delta, 7.6719540445078e+16, 1.2160903783884, 6227020800},
        {Epsilon, 5240472578.6003, 1.0199999809265, 39916800},
        {Fenix, 18813808347.037, 1.0926239091415, 3628800},
        {Gamma, 48570188572.982, 1.0199999809265, 39916800},
        {Helion, 1006129707.3335, 1, 40320},
        {Ixion, 10642345.715323, 1, 40320},
        {Juno, 1835.60832, 1, 120},
    };
    TestGame game;
    for (const auto& [particle, output, statBonuses, costDividers] : cases) {
        SCOPED_TRACE(ParticleName[particle]);
        const ProducerDefinition& definition = *DefinitionOf[particle];
        ASSERT_EQ(std::ssize(definition.Stats), StatCount[particle]);

        Factors bonuses, dividers = definition.CostReduxCommon(game.mm);
        for (const StatDefinition& stat : definition.Stats) {
            if (stat.Bonuses) std::ranges::copy(stat.Bonuses(game.mm), std::back_inserter(bonuses));
            if (stat.CostRedux) std::ranges::copy(stat.CostRedux(game.mm), std::back_inserter(dividers));
        }
        EXPECT_THAT(CountingProduct(definition.Output(game.mm)), IsAbout(output, 1e-12));
        EXPECT_THAT(CountingProduct(bonuses), IsAbout(statBonuses, 1e-12));
        EXPECT_THAT(CountingProduct(dividers), IsAbout(costDividers, 1e-12));
        EXPECT_EQ(Product(bonuses) * Product(dividers), 1) << "in a new game";
    }
}

TEST(Factors, TheMarketAndTheSharedListsHaveAllTheirBonusesInOrder) {
    const std::pair<FactorList, double> cases[] = {
        {BuyersBonuses, 6511851.8747359},
        {EnergyPriceBonuses, 27309058889.957},
        {CashBonuses, 2.1424},
        {EnergyPriceCostRedux, 120},
        {BuyersCostRedux, 6},
        {AllParticleBonuses, 1.7309326112344e+30},
        {JunoShopBonuses, 1.1472551045986},
    };
    TestGame game;
    for (const auto& [list, product] : cases) EXPECT_THAT(CountingProduct(list(game.mm)), IsAbout(product, 1e-12));
}

}  // namespace
}  // namespace orvak
