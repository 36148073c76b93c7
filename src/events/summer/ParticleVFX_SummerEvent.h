#pragma once

#include <array>

#include "core/state/SummerEventState.h"

namespace orvak {

class Calculations_SummerEvent;
class Effect;

// The artificial sun as the particle menu shows it: Beta's goo, shaped by the sun's four stats. A stat beyond what the
// effect can show is handed over at that cap; the stat itself, and what the sun pays, are not capped.
class ParticleVFX_SummerEvent {
public:
    // Where the effect stops growing visibly; past them it would only cost sprites.
    static constexpr std::array<float, SunStatCount> Caps{600, 90, 200, 3};

    ParticleVFX_SummerEvent(const Calculations_SummerEvent& calc, Effect* particleVFX);

    void UpdateAll();
    void Update(SunStat stat);

    // What the effect was last given for a stat.
    float Shown(SunStat stat) const { return shown[static_cast<int>(stat)]; }

private:
    const Calculations_SummerEvent& calc;
    Effect* particleVFX;
    std::array<float, SunStatCount> shown{};
};

}  // namespace orvak
