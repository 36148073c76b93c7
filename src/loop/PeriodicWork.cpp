// What the clock does every second, and every 5, 30 and 300: the features' hooks, phase by phase, and the clock's own
// share of the work.

#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "particles/Producer.h"

namespace orvak {

void TickHandler::EverySecond() {
    mm.Hooks.EverySecond.Run(SecondPhase::Countdowns, SecondPhase::Countdowns);
    if (mm.SGS->NotResetting()) Run(RecomputeOutputs());
}

// One step after another, with a breather after each that did heavy work; none after the last.
Routine TickHandler::RecomputeOutputs() {
    constexpr auto first = SecondPhase::ResetAccess, last = SecondPhase::Delta;
    for (auto phase = first; phase <= last; phase = SecondPhase(static_cast<int>(phase) + 1)) {
        bool breathe = false;
        for (const auto& hook : mm.Hooks.EverySecond.Of(phase)) breathe |= hook();
        if (breathe && phase != last) co_await Wait(Breather);
    }
}

void TickHandler::EveryFiveSeconds() {
    mm.Hooks.EveryFiveSeconds();
}

void TickHandler::EveryThirtySeconds() {
    mm.Hooks.EveryThirtySeconds();
}

void TickHandler::EveryFiveMinutes() {
    mm.Hooks.EveryFiveMinutes();
}

// The statistics sample the output rather than sum the ticks. A reset's Data Cubes are worked out from them.
void TickHandler::StatisticsRoutine() {
    for (const Particle particle : EveryParticle) mm.Gained[particle].Add(mm.Producers[particle]->OutputPerSec * 5);
}

// A particle's amount that went wrong (NaN too) is set back to none. Cash is the market's to repair.
void TickHandler::RepairAmounts() {
    for (BD& amount : mm.Amt) {
        if (!(amount >= 0)) amount = 0;
    }
}

}  // namespace orvak
