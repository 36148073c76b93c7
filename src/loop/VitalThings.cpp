#include <stdexcept>

#include "loop/StartGameSetter.h"

namespace orvak {
// The full recomputation. The bonuses read one another's results, and take up to three passes to settle. A pass
// reads the state, which no pass writes, and the figures the recomputation keeps (and what its steps work out of
// those): one that leaves those figures to the bit as it found them would leave them so again, and the passes stop
// there. Alike as values is not enough, as a number's equality forgives its last digits and the next pass may not.
// Each phase of each pass is a step, in which the figures many of its hooks read are worked out once.
void StartGameSetter::UpdateVitalThings() {
    constexpr int Passes = 3;
    const Broadcast<RecomputePhase, void>& recompute = mm.Hooks.Recompute;
    const auto step = [&](RecomputePhase phase) {
        mm.Step.Begin();
        recompute.Run(phase, phase);
    };
    step(RecomputePhase::Counts);
    mm.Computed.TakeAgain(lastPass);
    bool settled = false;
    lastPasses = 0;
    for (int pass = 0; pass < Passes && (!settled || EveryPass); ++pass) {
        for (int phase = static_cast<int>(RecomputePhase::Market); phase <= static_cast<int>(RecomputePhase::Bonuses);
             ++phase)
            step(static_cast<RecomputePhase>(phase));
        if (!settled) ++lastPasses;
        if (mm.Computed.TakeAgain(lastPass)) {
            settled = true;
        } else if (settled) {
            throw std::logic_error("a pass of the recomputation moved a figure after a pass had settled them all");
        }
    }
    step(RecomputePhase::Sanitise);
    mm.Step.End();
}

}  // namespace orvak
