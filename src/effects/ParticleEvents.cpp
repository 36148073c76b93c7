/*
 * Keeps the state behind one particle's random events and carries their changes to its effect.
 * StartRoutines resets that state and starts the particle's routines, which then change properties
 * at once through Set or gradually through Adjust. The working values in fields are separate from
 * what is shown: a tween shows its steps but stores its value only when it stops. A counter for
 * each property makes an older change give way to a newer one.
 */
#include "effects/ParticleEvents.h"

#include <cmath>

#include "effects/EffectSetters.h"
#include "effects/EventRoutines.h"
#include "effects/UltraModes.h"
#include "effects/VFXManager.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

constexpr int BetaSphereSize = 3;  // the stat

}  // namespace

ParticleEvents::ParticleEvents(MM& mm, Particle particle, Effect& effect, const EventWaits& waits)
    : Component(mm.MainScene, effect),
      Waits(waits),
      Timer(waits.Timer1),
      mm(mm),
      particle(particle),
      effect(effect),
      fields(effect.Properties()) {}

void ParticleEvents::StartRoutines() {
    // Comes before the routines start, since they read Timer, Furies and the working values.
    Rest();
    for (const EventRoutine& routine : RoutinesOf(particle)) Run(RunEvents(*this, routine));
}

void ParticleEvents::ResetAlternateModeVariables() {
    mm.RM->ResetAlternateModeVariables(particle);
    // Copies the effect's properties, so it has to follow the reset above or it would keep the
    // values from before it.
    Rest();
}

void ParticleEvents::Rest() {
    fields = effect.Properties();
    Timer = Waits.Timer1;
    Furies = {};
    stage = {};
}

void ParticleEvents::Set(std::string_view property, float value) {
    fields.Set(property, value);
    Show(property, value);
}

void ParticleEvents::Show(std::string_view property, float value) {
    mm.RM->SetEventProperty(particle, property, value);
}

namespace {

// The special-effect flags of the particle, from 1.
template <class Use>
decltype(auto) WithFlags(auto& mm, Particle particle, Use use) {
    switch (particle) {
        case Alpha: return use(mm.ACHVFXSpecialA);
        case Beta: return use(mm.ACHVFXSpecialB);
        case Ceti: return use(mm.ACHVFXSpecialC);
        case Delta: return use(mm.ACHVFXSpecialD);
        case Epsilon: return use(mm.ACHVFXSpecialE);
        case Fenix: return use(mm.ACHVFXSpecialF);
        case Gamma: return use(mm.ACHVFXSpecialG);
        case Helion: return use(mm.ACHVFXSpecialH);
        case Ixion:
        case Juno: break;
    }
    // Ixion's flags. Juno gets here too, which gives every path a return, but it has no routines
    // to raise a flag.
    return use(mm.ACHVFXSpecialI);
}

}  // namespace

void ParticleEvents::Flag(int number) {
    WithFlags(mm, particle, [number](auto& flags) { flags[number] = true; });
}

bool ParticleEvents::Flagged(int number) const {
    return WithFlags(mm, particle, [number](const auto& flags) { return flags[number]; });
}

int ParticleEvents::Draw(int from, int to) {
    // Both ends can be drawn, as the callers expect with their ranges from 0 to the last index.
    return from == to ? from : platform.RandomInt(from, to + 1);
}

int ParticleEvents::LevelSum() const {
    int sum = 0;
    for (int stat = 0; stat < StatCount[particle]; ++stat) sum += mm.StatLevel[particle][stat];
    return sum;
}

// A closed gate only skips steps, and the routine keeps waiting for its next turn. Continues is
// the check that ends it.
bool ParticleEvents::GateOpen() const {
    return mm.MN->isOnMainScreenCalc() && mm.ParticleSelected == particle && !mm.BatteryALLCompleteDisable
           && !mm.BatteryCompleteDisable[particle];
}

bool ParticleEvents::Continues() const {
    return mm.ParticleSelected == particle && mm.Ultra->IsEnabled(particle);
}

RoutineHandle ParticleEvents::Adjust(std::string_view property, TweenPlan plan) {
    std::string name(property);
    // The new number makes an older tween of this property see that it is no longer the latest.
    const int tween = ++latest[name];
    return Run(Tween(std::move(name), plan, tween));
}

// Each step is a straight share of the whole change, so that neither a small change nor a long one stalls or drifts,
// and the last step lands on the target.
Routine ParticleEvents::Tween(std::string property, TweenPlan plan, int tween) {
    // Gives an older tween time to wake, stop and store how far it got, so that a change without a
    // From goes on from there.
    co_await Wait(0.1s);
    const float start = plan.From ? *plan.From : fields[property];
    const float change = plan.Target - start;
    int steps = plan.Steps;
    // A change too small to need all the steps gets a tenth of them: with 500 steps, a change of
    // 0.01 or less takes 50.
    if (!plan.From && std::abs(change) <= 5.f / static_cast<float>(steps)) steps /= 10;
    if (mm.DeviceIsPixel6orMotoG) steps /= 2;

    float current = start;
    for (int step = 1; step <= steps && current != plan.Target && IsLatest(property, tween); ++step) {
        current = step == steps ? plan.Target : start + change * static_cast<float>(step) / static_cast<float>(steps);
        Show(property, current);
        co_await Wait(0.01s);
        if (mm.DeviceIsPixel6orMotoG) co_await Wait(0.02s);
    }
    // Runs for a tween that was cut short as well, storing the last value it showed.
    fields.Set(property, current);
}

RoutineHandle ParticleEvents::AdjustSphereSize() {
    return Run(SphereBurst(++latest["SphereSize"]));
}

// The sphere's working value is its stat's, which only the stat writes: the burst shows its sizes on the effects alone.
Routine ParticleEvents::SphereBurst(int tween) {
    const std::string property = "SphereSize";
    const int steps = mm.DeviceIsPixel6orMotoG ? 5 : 10;
    const int level = mm.StatLevel[Beta][BetaSphereSize];
    const int fewest = level / 6, most = level / 3;
    // Levels 0 to 2 make both bounds 0, so the draw is skipped and the burst has 10 loops. Level
    // 60 draws between 10 and 20 before the 10 is added.
    int loops = (fewest == most ? fewest : platform.RandomInt(fewest, most)) + 10;
    float current = effect.Properties()[property];
    co_await Wait(0.1s);

    // Divided by 100 below, this allows sizes up to one and a half times the screen's maximum.
    const double largest = MaxSphereSize(scene.CanvasSize()) * 150.0;
    for (; loops >= 1 && IsLatest(property, tween); --loops) {
        auto target = static_cast<float>(platform.RandomBetween(-300, largest) / 100);
        if (std::abs(target - current) <= 0.05f)
            target = static_cast<float>(platform.RandomBetween(-250, largest) / 100);
        const float from = current;
        for (int step = 1; step <= steps && current != target && IsLatest(property, tween); ++step) {
            current = step == steps ? target : from + (target - from) * static_cast<float>(step) / steps;
            Show(property, current);
            co_await Wait(0.02s);
            if (mm.DeviceIsPixel6orMotoG) co_await Wait(0.02s);
        }
    }
    // A burst that was overtaken leaves this to the newer one, whose sizes it would otherwise
    // overwrite.
    if (IsLatest(property, tween)) mm.RM->UpdateStat(Beta, BetaSphereSize);
}

}  // namespace orvak
