#include "infinity/DCUInfinite.h"

#include "reset/DCIM.h"

namespace orvak {
namespace {

// What a level of a particle's rows gives before the infinity multipliers: so many percent more output, and so much
// more cost divider.
constexpr int OutputPercentPerLevel = 10;
constexpr double DividerPerLevel = 0.2;

}  // namespace

BD DCUInfinite::OutputPerLevel(Particle particle) const {
    return OutputPercentPerLevel * mm.DCIM->OutputMultiplier(particle);
}

BD DCUInfinite::CostPerLevel(Particle particle) const {
    return DividerPerLevel * mm.DCIM->CostMultiplier(particle);
}

BD DCUInfinite::OutputBonus(Particle particle) const {
    return mm.DCUI_PS_Out[particle] * OutputPerLevel(particle);
}

BD DCUInfinite::CostBonus(Particle particle, int stat) const {
    return 1 + mm.DCUI_PS_Stat[particle][stat] * CostPerLevel(particle);
}

}  // namespace orvak
