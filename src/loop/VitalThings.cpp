#include "loop/StartGameSetter.h"

namespace orvak {

// The full recomputation. The bonuses read one another's results, and take three passes to settle.
void StartGameSetter::UpdateVitalThings() {
    const Broadcast<RecomputePhase, void>& recompute = mm.Hooks.Recompute;
    recompute.Run(RecomputePhase::Counts, RecomputePhase::Counts);
    for (int pass = 0; pass < 3; ++pass) recompute.Run(RecomputePhase::Market, RecomputePhase::Bonuses);
    recompute.Run(RecomputePhase::Sanitise, RecomputePhase::Sanitise);
}

}  // namespace orvak
