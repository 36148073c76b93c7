#pragma once

#include <span>

#include "core/Particle.h"
#include "engine/Routine.h"

namespace orvak {

class ParticleEvents;

// One rung of a routine's ladder: from this level sum on, a roll of at least `Roll` is an event.
struct Rung {
    int Levels;
    int Roll;
};

enum class Outcome { Low, Quiet, Event };

// What one step of a routine drew.
struct Step {
    Outcome Is = Outcome::Low;
    int Roll = 0;    // r, with the routine's bonus
    int Choice = 0;  // c, which kind of event or quiet step
    int Levels = 0;  // L, the particle's stat levels summed
};

// Which wait follows a step: the one that the routine's last step chose, or a fixed one.
enum class Rest { Current, Timer1, Timer2, Timer3 };

// One routine of a particle's ultra mode. Each wakes after its wait, rolls if the player is looking, climbs its ladder
// and acts. A fury is a loop inside its action, with waits of its own.
struct EventRoutine {
    Particle Of;
    int RollFrom;  // rolls go from this to 100
    int Choices;   // c goes from 0 to this; -1 for none
    std::span<const Rung> Rungs;
    Rest Between;
    Routine (*Act)(ParticleEvents& events, Step step);
    int (*Bonus)(const ParticleEvents& events) = nullptr;  // added to the roll
    void (*GateClosed)(ParticleEvents& events) = nullptr;  // what a step that may not roll does
};

// In the order they start, side by side on the particle's component. Juno has none.
std::span<const EventRoutine> RoutinesOf(Particle particle);

// The highest rung reached decides; below the lowest the step is low.
Outcome Climb(std::span<const Rung> rungs, int levels, int roll);

// The routine's frame: it ends, after a reset, when the particle is no longer selected with its ultra mode on.
Routine RunEvents(ParticleEvents& events, const EventRoutine& routine);

}  // namespace orvak
