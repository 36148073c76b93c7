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

// A list holds its first factors in itself and moves to the heap past them: every length around that step keeps each
// factor, in order, through an insertion amid them, a copy and an assignment.
TEST(Factors, AListKeepsEveryFactorInOrderWhetherItHoldsThemOrTheHeapDoes) {
    const auto values = [](const Factors& list) {
        std::vector<int> seen;
        for (const Factor& factor : list) seen.push_back(std::get<int>(factor.Source.Value));
        return seen;
    };
    for (const int length : {0, 1, 44, 45, 47, 48, 49, 100}) {
        SCOPED_TRACE(length);
        Factors list;
        std::vector<int> expected;
        for (int value = 1; value <= length; ++value) list.push_back(value), expected.push_back(value);
        const std::vector<Factor> inserted = {Factor(-1), Factor(-2), Factor(-3)};
        const std::size_t at = static_cast<std::size_t>(length / 2);
        list.insert(list.begin() + at, inserted.begin(), inserted.end());
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), {-1, -2, -3});
        ASSERT_EQ(list.size(), expected.size());
        EXPECT_EQ(values(list), expected);

        const Factors copy = list;
        EXPECT_EQ(values(copy), expected);
        Factors assigned = {7, 8};
        assigned = copy;
        EXPECT_EQ(values(assigned), expected);
        list.push_back(9);
        EXPECT_EQ(values(copy), expected) << "a copy is a list of its own";
    }
    EXPECT_EQ(Product(Factors{2, 3, AsPercent(50)}), 9) << "a list is multiplied as the factors written out are";
}

}  // namespace
}  // namespace orvak
