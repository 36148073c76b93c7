#include "loop/StartGameSetter.h"

namespace orvak {

// The full recomputation. The bonuses read one another's results, and take three passes to settle.
// Each phase of each pass is a step, in which the figures many of its hooks read are worked out once.
void StartGameSetter::UpdateVitalThings() {
    const Broadcast<RecomputePhase, void>& recompute = mm.Hooks.Recompute;
    const auto step = [&](RecomputePhase phase) {
        mm.Step.Begin();
        recompute.Run(phase, phase);
    };
    step(RecomputePhase::Counts);
    for (int pass = 0; pass < 3; ++pass)
        for (int phase = static_cast<int>(RecomputePhase::Market); phase <= static_cast<int>(RecomputePhase::Bonuses);
             ++phase)
            step(static_cast<RecomputePhase>(phase));
    step(RecomputePhase::Sanitise);
    mm.Step.End();
}

}  // namespace orvak
