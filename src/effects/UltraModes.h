#pragma once

#include <memory>
#include <vector>

#include "core/Manager.h"
#include "effects/ParticleEvents.h"
#include "engine/View.h"

namespace orvak {

// Juno has no ultra mode.
template <class T>
using PerUltraMode = Numbered<T, Particle::Alpha, Particle::Ixion>;

constexpr bool HasUltraMode(Particle particle) {
    return PerUltraMode<bool>::Has(particle);
}

// How many Singularity Events unlock it.
constexpr int UltraModeEvents(Particle particle) {
    return 20 + 10 * IndexOf(particle);
}

struct UltraModeWidgets {
    struct Switch {
        Button* Toggle = nullptr;
        Label* State = nullptr;
    };
    PerUltraMode<Switch> Switches;
};

// For the particle's card in the selection menu.
View UltraModeButton(UltraModeWidgets::Switch& widgets);

struct EffectWidgets;

// A veteran's switch for each particle, which lets random events loose on its effect.
class UltraModes : public Manager {
public:
    UltraModes(MM& mm, const UltraModeWidgets& widgets, const EffectWidgets& effects, const UltraEventTuning& tuning);
    ~UltraModes() override;

    bool IsUnlocked(Particle particle) const;
    bool IsEnabled(Particle particle) const { return IsUnlocked(particle) && mm.UltraEnabled[particle]; }

    // It also selects the particle, so that its effect starts afresh.
    void ToggleParticleUltraMode(Particle particle);
    void SetAllAlternateButtons();

    // As the particle's effect comes into view with its ultra mode on.
    void StartEventRoutines(Particle particle);
    ParticleEvents& EventsOf(Particle particle) const { return *events[IndexOf(particle)]; }

private:
    const UltraModeWidgets widgets;
    std::vector<std::unique_ptr<ParticleEvents>> events;  // by particle, Juno's aside
};

}  // namespace orvak
