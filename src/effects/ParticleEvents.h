#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/MM.h"
#include "engine/Component.h"
#include "engine/Effect.h"

namespace orvak {

// How long an ultra mode's routines rest between two rolls.
struct EventWaits {
    Seconds Timer1;    // between rolls, and after a quiet step where a routine switches
    Seconds Timer2;    // after an event that switches, so that its look is held for a while
    Seconds Timer3{};  // Fenix's tilts
};

struct UltraEventTuning {
    EventWaits Usual;
    EventWaits Starfall;  // Ixion's, long enough for a stage's slow changes to end before the next stage
};

// A spell of events that runs on its own for a budget of seconds, without the rolls in between.
struct Fury {
    bool Running = false;
    int Timer = 0;      // seconds left of the budget
    int EffectNum = 0;  // the value it showed last
};

// A property's slow change. Without a start it sets out from the working value once an older change of the property
// has let go, 0.1 s later, and a change of at most 5 / Steps takes a tenth of the steps.
struct TweenPlan {
    float Target = 0;
    int Steps = 1;
    std::optional<float> From;
};

// The random events of one particle's ultra mode. It lives on the particle's effect, so hiding the effect ends its
// routines and its tweens where they stand; the next showing starts them from rest.
class ParticleEvents : public Component {
public:
    ParticleEvents(MM& mm, Particle particle, Effect& effect, const EventWaits& waits);

    Particle Of() const { return particle; }

    // From rest: no fury, no stage, the working values those of the effect.
    void StartRoutines();

    // Puts the effect, its twin and this state back at rest. Running tweens go on.
    void ResetAlternateModeVariables();

    // The routines' working values, by the effect's property names: what each write and each finished tween leaves.
    float Field(std::string_view property) const { return fields[property]; }

    // The working value, then the property on the effect and its twin.
    void Set(std::string_view property, float value);

    // The first sight of each kind of event is kept in the save.
    void Flag(int number);
    bool Flagged(int number) const;

    // A whole number from `from` to `to`, both included. A range of one draws nothing.
    int Draw(int from, int to);
    Platform& Dice() { return platform; }

    int LevelSum() const;

    // Whether a step may roll: the player is looking at this particle's effect on the main screen.
    bool GateOpen() const;
    // Whether the routines go on: the particle is still selected with its ultra mode on.
    bool Continues() const;

    // A newer tween of a property ends the older, which keeps the value that it reached.
    RoutineHandle Adjust(std::string_view property, TweenPlan plan);

    // Beta's sphere throbs through random sizes, some below nothing, and then returns to what its stat gives.
    RoutineHandle AdjustSphereSize();

    const EventWaits Waits;
    Seconds Timer;  // the wait in use, for the routines that switch between Timer1 and Timer2
    std::array<Fury, 2> Furies;
    std::array<bool, 4> stage{};  // Ixion's starfall, by the stages reached

private:
    void Rest();
    void Show(std::string_view property, float value);
    bool IsLatest(const std::string& property, int tween) const { return latest.at(property) == tween; }
    Routine Tween(std::string property, TweenPlan plan, int tween);
    Routine SphereBurst(int tween);

    MM& mm;
    const Particle particle;
    Effect& effect;
    EffectProperties fields{};
    std::map<std::string, int, std::less<>> latest;  // the newest tween of each property
};

}  // namespace orvak
