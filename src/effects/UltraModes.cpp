/*
 * Ties the switches on the particles' cards to the random events that play on their effects. The
 * constructor hooks up a button and makes a ParticleEvents for each particle that HasUltraMode
 * admits. A click flips the stored flag and selects the particle; once its effect is shown,
 * StartEventRoutines sets the events going. The flag and the unlocking are kept apart, and
 * IsEnabled asks for both.
 */
#include "effects/UltraModes.h"

#include "effects/VFXManager.h"
#include "kit/Buttons.h"
#include "particles/ParticleManager.h"
#include "singularity/PerksSingularity.h"

namespace orvak {

View UltraModeButton(UltraModeWidgets::Switch& widgets) {
    const Views content{Small("Ultra").TextAlign(Align::Center), Strong().TextAlign(Align::Center).Bind(widgets.State)};
    return Tappable("ultra", OutlinedSurface(theme::Panel), content)
        .Justify(Align::Center)
        .Size(theme::Touch)
        .Hidden()
        .Bind(widgets.Toggle);
}

UltraModes::UltraModes(MM& mm, const UltraModeWidgets& widgets, const EffectWidgets& effects,
                       const UltraEventTuning& tuning)
    : Manager(mm), widgets(widgets) {
    for (const Particle particle : EveryParticle) {
        if (!HasUltraMode(particle)) continue;
        widgets.Switches[particle].Toggle->OnClick += [this, particle] { ToggleParticleUltraMode(particle); };
        const EventWaits& waits = particle == Particle::Ixion ? tuning.Starfall : tuning.Usual;
        // EventsOf looks an entry up by IndexOf, so entries must be added in index order, and a
        // particle passed over here must come after those that are kept.
        events.push_back(std::make_unique<ParticleEvents>(mm, particle, *effects.Particles[particle], waits));
    }
}

UltraModes::~UltraModes() = default;

void UltraModes::StartEventRoutines(Particle particle) {
    if (HasUltraMode(particle)) EventsOf(particle).StartRoutines();
}

bool UltraModes::IsUnlocked(Particle particle) const {
    // The requirement grows with the index: index 0 needs 20 events, index 3 needs 20 + 10 * 3 =
    // 50.
    return HasUltraMode(particle) && mm.PS->SENumber() >= UltraModeEvents(particle);
}

void UltraModes::ToggleParticleUltraMode(Particle particle) {
    // Flipped before the selection, so that a showing it brings about already finds the new state.
    mm.UltraEnabled[particle] = !mm.UltraEnabled[particle];
    mm.PartMan->SelectParticle(particle);
    SetAllAlternateButtons();
}

void UltraModes::SetAllAlternateButtons() {
    for (const Particle particle : EveryParticle) {
        if (!HasUltraMode(particle)) continue;
        const auto [toggle, state] = widgets.Switches[particle];
        const bool on = mm.UltraEnabled[particle];
        toggle->SetActive(mm.alternateModeUIActive && IsUnlocked(particle));
        toggle->SetOutline(on ? theme::Accent : Clear);
        state->SetText(on ? "ON" : "OFF");
    }
}

}  // namespace orvak
