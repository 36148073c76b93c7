#include <gmock/gmock.h>

#include "harness/TestGame.h"
#include "loop/StartGameSetter.h"

namespace orvak {
namespace {

// The figures a recomputation of the game's state leaves, and how many passes it ran.
struct Recomputation {
    Recomputed::Copy Figures;
    int Passes = 0;
};

Recomputation Recompute(MM& mm, bool everyPass) {
    mm.SGS->EveryPass = everyPass;
    mm.SGS->UpdateVitalThings();
    return {mm.Computed.Take(), mm.SGS->LastPasses()};
}

// The recomputation stops at the pass that leaves every kept figure as the pass before: it must leave them, to the bit,
// where all three passes leave them. From a game already worked out, which its first pass leaves as it is; from levels
// bought on its state; and from the outputs cleared as a load clears them, which the first pass can't settle.
TEST(VitalThings, StoppingAtASettledPassLeavesWhatEveryPassLeaves) {
    struct Case {
        const char* Name;
        void (*Change)(MM&);
        int LeastPasses, MostPasses;
    };
    const Case cases[] = {
        {"worked out already", [](MM&) {}, 1, 1},
        {"levels bought on the state", [](MM& mm) { mm.A_SRLevel() += 10; }, 1, 3},
        {"outputs cleared", [](MM& mm) { mm.Hooks.Loaded.Run(LoadPhase::ClearOutputs, LoadPhase::Bonuses); }, 2, 3},
    };
    for (const Case& tried : cases) {
        TestGame game = TestGame::AtLevel(12);
        game.Run(60s);
        MM& mm = game.mm;
        mm.SGS->UpdateVitalThings();
        mm.SGS->UpdateVitalThings();
        tried.Change(mm);
        const GameState state = mm.State();
        const Recomputed::Copy start = mm.Computed.Take();

        const Recomputation stopped = Recompute(mm, false);
        mm.State() = state;
        mm.Computed.PutBack(start);
        const Recomputation every = Recompute(mm, true);

        EXPECT_GE(stopped.Passes, tried.LeastPasses) << tried.Name;
        EXPECT_LE(stopped.Passes, tried.MostPasses) << tried.Name;
        EXPECT_EQ(every.Passes, stopped.Passes) << tried.Name;
        EXPECT_TRUE(stopped.Figures == every.Figures) << tried.Name;
    }
}

// A figure that a pass works out from something outside the state and the kept figures, here a count of its own
// runs, can move after a pass that left everything as it was: the check that runs every pass says so.
TEST(VitalThings, APassThatMovesASettledFigureIsCaught) {
    int runs = 0;
    double drifting = 0;
    TestGame game = TestGame::AtLevel(12);
    MM& mm = game.mm;
    mm.SGS->UpdateVitalThings();
    mm.SGS->UpdateVitalThings();
    mm.Computed.Keep(drifting);
    mm.Hooks.Recompute.Add(RecomputePhase::Bonuses, [&] { drifting = ++runs >= 3 ? 1 : 0; });

    mm.SGS->EveryPass = false;
    mm.SGS->UpdateVitalThings();
    EXPECT_EQ(mm.SGS->LastPasses(), 1);
    runs = 0;
    mm.SGS->EveryPass = true;
    EXPECT_THROW(mm.SGS->UpdateVitalThings(), std::logic_error);
}

}  // namespace
}  // namespace orvak
