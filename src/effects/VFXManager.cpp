/*
 * Feeds stat values and quality settings into the particle effects and decides which of them is in
 * view. InputsOf gathers what an effect depends on, and UpdateStat and UpdateAll apply it to the
 * effect and to its twin alike. ApplyDisables settles visibility from the wanted flag, the
 * selection and the disable switches. When an effect is shown, the handler set up in Start puts it
 * back to its resting values and, if its ultra mode is enabled, starts the events. The effects of
 * other screens get their quality, speed and bloom here too.
 */
#include "effects/VFXManager.h"

#include "effects/BatterySettings.h"
#include "effects/QualityRows.h"
#include "effects/UltraModes.h"
#include "engine/Scene.h"
#include "particles/Producer.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/Customization.h"

namespace orvak {
namespace {

using enum Particle;

// These stats shape their effect by their levels alone, without their bonuses.
constexpr bool IsRaw(Particle particle, int stat) {
    switch (particle) {
        case Alpha: return stat == 2;
        case Epsilon: return stat != 3;
        case Gamma: return stat == 1;
        default: return particle == Helion || particle == Ixion;
    }
}

}  // namespace

VFXManager::VFXManager(MM& mm, const EffectWidgets& widgets, const JunoVisualTuning& junoVisuals)
    : Manager(mm), widgets(widgets), junoVisuals(junoVisuals) {
    // The resting values are copied now, before any stat is applied through this manager, since
    // ResetAlternateModeVariables relies on them later. Both lists are filled in the order of
    // EveryParticle and read by IndexOf.
    for (const Particle particle : EveryParticle) {
        resting.push_back(EffectOf(particle).Properties());
        twins.push_back(ParticleEffect(particle));
    }
}

void VFXManager::Start() {
    for (const Particle particle : EveryParticle)
        EffectOf(particle).OnShown() += [this, particle] {
            // The reset has to come first: the routines take their working values from the effect
            // as they start, and would otherwise set out from what earlier events left there.
            ResetAlternateModeVariables(particle);
            if (mm.Ultra->IsEnabled(particle)) mm.Ultra->StartEventRoutines(particle);
        };
    scene.OnResized += [this] {
        PlaceCanvas();
        UpdateAll(mm.ParticleSelected);
    };
    PlaceCanvas();
    // Comes after the handlers are attached, because ApplyDisables may bring the selected effect
    // into view and that showing needs its reset.
    CheckEverything();
}

void VFXManager::CheckEverything() {
    UpdateAllParticleVFX();
    ApplyDisables();
}

void VFXManager::PauseRendering() {
    // If the effect stays in view beside the menu, nothing is paused, the vortex included.
    if (!StaysInViewBesideMenus()) SetPaused(true);
}

void VFXManager::UnPauseRendering() {
    SetPaused(false);
    mm.BS->PostProcessingChecker();
}

void VFXManager::SetPaused(bool paused) {
    for (Effect* effect : widgets.Particles) effect->SetPaused(paused);
    widgets.SingVortexVFX.As<Effect>().SetPaused(paused);
}

bool VFXManager::StaysInViewBesideMenus() const {
    // The effect plays on only if all four hold: the task center is closed, the window is wide,
    // the menus form a column, and the setting that turns the background effect off isn't on.
    return !mm.TSR->TaskCenterIsOpen() && IsWide() && mm.CUST->MenusAreAColumn() && !mm.LSM_BgVFXOff;
}

bool VFXManager::IsWide() const {
    // A square canvas counts as tall, as the comparison is strict.
    return scene.CanvasSize().X > scene.CanvasSize().Y;
}

void VFXManager::MainParticleVFX_On() {
    particleWanted = true;
    ApplyDisables();
}

void VFXManager::MainParticleVFX_Off() {
    particleWanted = false;
    ApplyDisables();
}

void VFXManager::ShowSelectedParticle() {
    // Hiding first makes even an effect that is already in view appear anew, so that it starts
    // from rest. It also leaves the effect wanted, whatever the flag was before.
    MainParticleVFX_Off();
    MainParticleVFX_On();
}

void VFXManager::ApplyDisables() {
    // At most one effect is active, since the particle must match the selection. Call this again
    // after changing the selection or a disable switch; nothing here watches them.
    for (const Particle particle : EveryParticle)
        EffectOf(particle).SetActive(particleWanted && particle == mm.ParticleSelected && !IsDisabled(particle));
}

bool VFXManager::IsDisabled(Particle particle) const {
    return mm.BatteryALLCompleteDisable || mm.BatteryCompleteDisable[particle];
}

void VFXManager::RestartRendering() {
    for (Effect* effect : widgets.Particles) effect->Restart();
}

void VFXManager::FillScreen(bool fill) {
    fillsScreen = fill;
    PlaceCanvas();
}

void VFXManager::PlaceCanvas() {
    // Filling the screen wins over the window's shape: without an anchor the canvas isn't held to
    // either stage.
    widgets.ParticleCanvas->SetAnchor(fillsScreen ? nullptr : IsWide() ? widgets.WideStage : widgets.Stage);
}

EffectInputs VFXManager::InputsOf(Particle particle) const {
    EffectInputs inputs{.SpawnRateBought = mm.StatLevel[particle][0] > 0,
                        .Disabled = IsDisabled(particle),
                        .LowVFX_Device = LowVFX_Device(),
                        .Screen = scene.CanvasSize()};
    const Producer& producer = *mm.Producers[particle];
    for (int stat = 0; stat < StatCount[particle]; ++stat) {
        // Juno is tested first, so its value comes from the visual tuning and its level, not from
        // its producer.
        const double value = particle == Juno        ? junoVisuals.VisualVarOutput(stat, mm.StatLevel[Juno][stat])
                             : IsRaw(particle, stat) ? producer.LevelledValue(stat)
                                                     : producer.StatValue(stat);
        // Stats are doubles and can outgrow a float, whose largest value is about 3.4e38. The cap
        // is applied before the cast, so 1e50 arrives as 1e30 rather than overflowing.
        inputs.Stats[stat] = static_cast<float>(std::min(value, 1e30));
        inputs.Qualities[stat] = QualityOf(mm.Battery[particle][stat]);
    }
    return inputs;
}

void VFXManager::UpdateStat(Particle particle, int stat) {
    // All inputs are gathered even for a single stat, because ApplyStat takes the whole set.
    const EffectInputs inputs = InputsOf(particle);
    ApplyStat(EffectOf(particle), particle, stat, inputs);
    ApplyStat(TwinOf(particle), particle, stat, inputs, Twin::Ultra);
}

void VFXManager::UpdateAll(Particle particle) {
    // A game kept out of sight (the bot weighs its purchases in one) draws no effect, and nothing else reads them.
    if (!mm.MainScene.Root().IsActive()) return;
    const EffectInputs inputs = InputsOf(particle);
    ApplyStats(EffectOf(particle), particle, inputs);
    ApplyStats(TwinOf(particle), particle, inputs, Twin::Ultra);
}

// The load screen's effect is left out, so UpdateEtc and UpdateRenderingSpeed pass it by, and
// SetBloom has to name it separately.
std::vector<std::pair<EtcEffect, Effect*>> VFXManager::EtcEffects() const {
    return {{EtcEffect::SimReset, &widgets.SimResetVFX.As<Effect>()},
            {EtcEffect::SingVortex, &widgets.SingVortexVFX.As<Effect>()},
            {EtcEffect::SingEvent, &widgets.SingResetVFX.As<Effect>()},
            {EtcEffect::GCorp, &widgets.GCorpVFX.As<Effect>()}};
}

void VFXManager::UpdateEtc() {
    for (const auto& [which, effect] : EtcEffects()) {
        ApplyQuality(*effect, which,
                     {.Tier = QualityOf(mm.BatteryEtc[static_cast<int>(which)]),
                      .Disabled = mm.BatteryALLCompleteDisable || mm.BatteryEtcCompleteDisable,
                      .LowVFX_Device = LowVFX_Device()});
    }
}

void VFXManager::UpdateAllParticleVFX() {
    for (const Particle particle : EveryParticle) UpdateAll(particle);
    UpdateEtc();
}

void VFXManager::UpdateRenderingSpeed() {
    // A particle's rate goes through PlayRateOf, while the other effects take the chosen rate as
    // it is.
    for (const Particle particle : EveryParticle) EffectOf(particle).SetPlayRate(PlayRateOf(particle, mm.BS->playRate));
    for (const auto& [which, effect] : EtcEffects()) effect->SetPlayRate(mm.BS->playRate);
}

void VFXManager::SetBloom(const Bloom& bloom) {
    for (Effect* effect : widgets.Particles) effect->SeenThrough->Glow = bloom;
    for (const auto& [which, effect] : EtcEffects()) effect->SeenThrough->Glow = bloom;
    widgets.LoadScreenParticle.As<Effect>().SeenThrough->Glow = bloom;
}

// An effect is made with its resting values; those that follow stats are then written over.
void VFXManager::ResetAlternateModeVariables(Particle particle) {
    for (const auto& [name, value] : resting[IndexOf(particle)].All()) SetEventProperty(particle, name, value);
    // Must follow the loop, which overwrites stat-driven properties with resting values as well.
    UpdateAll(particle);
}

void VFXManager::SetEventProperty(Particle particle, std::string_view name, float value) {
    EffectOf(particle).SetProperty(name, value);
    TwinOf(particle).SetProperty(name, value);
}

}  // namespace orvak
