/*
 * Counts the flags that are set in a new game's saved records, and checks that clearing the
 * research part of a full state leaves the other parts as they were.
 */
#include <gmock/gmock.h>

#include "core/state/GameState.h"
#include "harness/SampleState.h"

namespace orvak {
namespace {

TEST(GameState, ANewGameHasFortyTwoSavedFlagsSet) {
    GameState state;
    const document::Bindings bindings(state);
    const auto isSet = [](const document::Binding& field) {
        return field.How == document::Coding::Flag && field.As<bool>();
    };
    EXPECT_EQ(std::ranges::count_if(bindings.InRecords, isSet), 42);
    EXPECT_TRUE(state.TierOpenState_RSCH[1] && state.TierOpenState_DCM[1] && state.Unlocked[Particle::Alpha]);
}

TEST(GameState, ClearingAFeatureLeavesItsNeighboursAlone) {
    const GameState full = FullState();
    GameState state = full;
    state.Clear<ResearchState>();
    EXPECT_TRUE(!state.AUP[150] && state.TierOpenState_RSCH[1]);

    // Puts back only the research part, so equality with the full state proves that Clear changed
    // nothing else.
    static_cast<ResearchState&>(state) = full;
    EXPECT_TRUE(state == full);
}

}  // namespace
}  // namespace orvak
