/*
 * Checks which cached outputs a research or milestone purchase recomputes. Each case starts a
 * fresh game, overwrites every producer's output and the market's energy price with a marker, and
 * makes one purchase through Buy. No game time runs before the checks, so a marker that is gone
 * was replaced by the purchase itself.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "facilities/Research.h"
#include "harness/TestGame.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "reset/DCU.h"

namespace orvak {
namespace {

using enum Particle;

enum class List { Research, Milestone };

void Buy(MM& mm, List list, int number) {
    if (list == List::Research) {
        // The balance is set to exactly the quoted price, so the purchase never depends on what
        // the new game starts with.
        mm.Cash_Amt = mm.Rsch->Price(number);
        mm.Rsch->BuyResearch(number);
    } else {
        mm.DC_Amt = mm.DCU->CostFinal(number);
        mm.DCU->BuyDCM(number);
    }
}

// A purchase works out again at once the outputs of the producers and the market that it names, and no others: the
// outputs are marked stale beforehand and looked at afterwards.
TEST(Batches, APurchaseWorksOutAgainTheOutputsItNamesAtOnce) {
    const struct {
        List list;
        int number;
        std::vector<Particle> producers;
        bool market;
    } cases[] = {
        {List::Research, 11, {Alpha, Beta}, false},
        {List::Research, 7, {}, true},
        {List::Research, 4, {}, false},
        {List::Milestone, 27, {Beta, Ceti, Delta, Epsilon}, false},
        {List::Milestone, 6, {}, true},
        {List::Milestone, 11, {}, false},
    };
    // Works as a marker only while no recomputed output or price comes to -1. A refused purchase
    // would leave it everywhere and fail just the cases that name something.
    const BD stale = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.list == List::Research ? "research " : "milestone ") << c.number);
        TestGame game = TestGame::AtLevel(6);
        MM& mm = game.mm;
        for (const Particle particle : EveryParticle) mm.Producers[particle]->OutputPerSec = stale;
        mm.MarketMan->EnergyPrice = stale;

        Buy(mm, c.list, c.number);
        for (const Particle particle : EveryParticle) {
            const bool named = std::ranges::count(c.producers, particle) > 0;
            EXPECT_EQ(mm.Producers[particle]->OutputPerSec != stale, named) << ParticleName[particle];
        }
        EXPECT_EQ(mm.MarketMan->EnergyPrice != stale, c.market);
    }
}

}  // namespace
}  // namespace orvak
