#pragma once

#include "core/MM.h"
#include "engine/Component.h"

namespace orvak {

// The Data Cube replicator, which Singularity item 4 brings: a bonus to the Data Cubes of a reset that grows with the
// hours since the last Singularity Event. Module 19 carries a share of it over an event.
class DCReplicator {
public:
    // In percent; 0 until it is first worked out.
    double DCReplicatorBonus = 0;

    // Works it out afresh on the owner, once the time is known, or at once sets 0 without the item. Waits 5.5 s at most
    // for the time; if it is still unknown, the last value stays.
    void DCReplicatorCalcTick(Component& owner, const MM& mm);

private:
    Routine DCReplicatorCalcRoutine(const MM& mm);
};

// The bonus, in percent, that many hours after the last event. Singularity item 110 makes it grow faster.
double DCReplicatorBonusAfter(double hours, bool fasterGrowth, double retained);

}  // namespace orvak
