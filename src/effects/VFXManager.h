#pragma once

#include <vector>

#include "core/Manager.h"
#include "effects/EffectSetters.h"
#include "effects/Effects.h"
#include "particles/Juno.h"

namespace orvak {

struct EffectWidgets {
    Node* ParticleCanvas = nullptr;
    PerParticle<Effect*> Particles;

    // The room that the main screen leaves to the particles, in a tall window and in a wide one.
    Node* Stage = nullptr;
    Node* WideStage = nullptr;

    // The effects of other screens. Each is put into its screen, and plays whenever that shows.
    View LoadScreenParticle = LoadScreenEffect();
    View SimResetVFX = SimResetEffect();
    View SingVortexVFX = SingVortexEffect();
    View SingResetVFX = SingEventEffect();
    View GCorpVFX = GCorpEffect();
};

// Lies under the main screen.
View ParticleCanvas(EffectWidgets& widgets);

// The particle effects: which one shows, how it follows its stats, and pausing it behind menus.
class VFXManager : public Manager {
public:
    VFXManager(MM& mm, const EffectWidgets& widgets, const JunoVisualTuning& junoVisuals);

    void CheckEverything();

    // Pauses aren't counted: one call ends them all. Beside a menu that leaves room for it, the effect plays on.
    void PauseRendering();
    void UnPauseRendering();

    // An effect that is switched off stays hidden. One that comes into view starts from its resting values.
    void MainParticleVFX_On();
    void MainParticleVFX_Off();
    void ShowSelectedParticle();
    void ApplyDisables();
    void RestartRendering();
    bool PParticleVFXDisabled() const { return IsDisabled(mm.ParticleSelected); }

    // The effect takes the whole screen, or else the room that the main screen leaves it.
    void FillScreen(bool fill);

    // Bring the properties up to date with the stats and the quality settings.
    void UpdateStat(Particle particle, int stat);
    void UpdateAll(Particle particle);
    void UpdateEtc();
    void UpdateAllParticleVFX();
    void UpdateRenderingSpeed();
    void SetBloom(const Bloom& bloom);

    // Takes back whatever an ultra mode's events have done to the effect and its twin.
    void ResetAlternateModeVariables(Particle particle);

    // An ultra mode's event writes both the effect and its twin.
    void SetEventProperty(Particle particle, std::string_view name, float value);

    Effect& EffectOf(Particle particle) const { return *widgets.Particles[particle]; }
    Effect& GCorpEffect() const { return widgets.GCorpVFX.As<Effect>(); }
    bool LowVFX_Device() const { return mm.DeviceIsS23 || mm.DeviceIsPixel6orMotoG; }

private:
    void Start() override;

    bool IsDisabled(Particle particle) const;
    bool StaysInViewBesideMenus() const;
    bool IsWide() const;
    void SetPaused(bool paused);
    void PlaceCanvas();
    EffectInputs InputsOf(Particle particle) const;
    Effect& TwinOf(Particle particle) const { return twins[IndexOf(particle)].As<Effect>(); }
    std::vector<std::pair<EtcEffect, Effect*>> EtcEffects() const;

    const EffectWidgets widgets;
    const JunoVisualTuning junoVisuals;
    std::vector<EffectProperties> resting;  // by particle
    Views twins;                            // the same
    bool particleWanted = true;
    bool fillsScreen = false;
};

}  // namespace orvak
