/*
 * Works out a percentage bonus from the hours since the last Singularity Event, waiting for the
 * clock where it must.
 */
#include "reset/DCReplicator.h"

#include <algorithm>

#include "loop/OfflineIncome.h"

namespace orvak {
namespace {

// It grows only from the twelfth hour; before that, only the share that was carried over counts.
constexpr double HoursBeforeGrowth = 12;
constexpr double Cap = 1e20;
constexpr int TimeChecks = 11;
constexpr Seconds TimeCheckInterval = 0.5s;

}  // namespace

double DCReplicatorBonusAfter(double hours, bool fasterGrowth, double retained) {
    // Below twelve hours the result is the retained share as it stands, without the cap. At 24
    // hours with the divisor 518 and nothing retained, (1.5 + 1.112 + 5) * 2.2 gives about 16.75.
    if (hours < HoursBeforeGrowth) return retained;
    const double divisor = fasterGrowth ? 388 : 518;
    return std::min((0.0625 * hours + hours * hours / divisor + 5) * 2.2 + retained, Cap);
}

void DCReplicator::DCReplicatorCalcTick(Component& owner, const MM& mm) {
    if (mm.PItem[4])
        owner.Run(DCReplicatorCalcRoutine(mm));
    else
        DCReplicatorBonus = 0;
}

Routine DCReplicator::DCReplicatorCalcRoutine(const MM& mm) {
    for (int checks = 0; mm.OI->CurrentTimeUnknown() && checks < TimeChecks; ++checks) co_await Wait(TimeCheckInterval);
    if (mm.OI->CurrentTimeUnknown()) co_return;

    // Converted before the division so that part hours count: 5400 s give 1.5.
    const double hours = static_cast<double>(mm.OI->UnixNow() - mm.TimeofLastSE) / 3600;
    DCReplicatorBonus = DCReplicatorBonusAfter(hours, mm.PItem[110], mm.Mod19DCReplicatorRetained);
}

}  // namespace orvak
