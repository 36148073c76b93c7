#include "tasks/TimeSkips.h"

#include <cmath>

#include "gcorp/GCorp.h"
#include "loop/MainScreen.h"
#include "loop/StartGameSetter.h"
#include "particles/Producer.h"

namespace orvak {

void TimeSkips::TimeSkipBonuses(Seconds time, bool offline) {
    if (!std::isfinite(time.count()) || time < 0s) return;

    mm.SGS->UpdateVitalThings();
    for (const Particle particle : EveryParticle) {
        const BD gain = mm.Producers[particle]->OutputPerSec * time.count();
        mm.Amt[particle] += gain;
        mm.Gained[particle].Add(gain);
    }
    const BD gPoints = GPointsFor(time, offline);
    mm.GPnts += gPoints;
    mm.GPnts_Gained.Add(gPoints);
    mm.Main->UpdateAllMainScreenText(true, false);
}

BD TimeSkips::GPointsFor(Seconds time, bool offline) const {
    if (!mm.GCorpP || (offline && mm.ModL[1] < 1)) return 0;
    const BD conversions = Floor(BD(time.count()) / mm.GC->GpIntervalCurrent());
    return mm.GC->TotalGpsOutput() * conversions * (offline ? BD(mm.ModL[1]) * 0.05f : BD(1));
}

}  // namespace orvak
