#include "effects/Install.h"

#include "core/Installer.h"
#include "effects/BatterySettings.h"
#include "effects/CameraOrbit.h"
#include "effects/UltraModes.h"
#include "effects/VFXManager.h"
#include "effects/VisualsPanel.h"
#include "loop/CameraMode.h"

namespace orvak {

// A load puts the stage's effects out before anything shows the new state, and lights them again to match it.
void InstallEffects(Installer& in, const JunoVisualTuning& junoVisuals) {
    MM& mm = in.mm;
    EffectWidgets& widgets = in.Widgets<EffectWidgets>();
    in.Screen(Layer::Particles, [&widgets] { return ParticleCanvas(widgets); });
    in.Manager(mm.RM, std::cref(widgets), junoVisuals);

    in.hooks.Loaded.Add(LoadPhase::EffectsOff, [&mm] { mm.RM->MainParticleVFX_Off(); });
    in.hooks.Loaded.Add(LoadPhase::Features, [&mm] { mm.RM->CheckEverything(); });
    in.hooks.AfterReset.Add(AfterResetPhase::Effects, [&mm](ResetDepth) { mm.RM->UpdateAllParticleVFX(); });
}

void InstallBatterySaver(Installer& in, const DisplayTuning& tuning) {
    MM& mm = in.mm;
    BatteryWidgets& widgets = in.Widgets<BatteryWidgets>();
    in.Screen(Layer::Darkening, [&widgets] { return DarkeningOverlay(widgets); });
    in.Manager(mm.BS, std::cref(widgets), tuning);
    in.hooks.Loaded.Add(LoadPhase::Settings, [&mm] { mm.BS->CheckEverything(); });
}

// It opens from the options, over whatever menu they lie on.
void InstallVisuals(Installer& in) {
    VisualsWidgets& widgets = in.Widgets<VisualsWidgets>();
    in.Screen(Layer::MenusOver, [&widgets] { return VisualsScreen(widgets); });
    in.Manager(in.mm.Visuals, std::cref(widgets));
}

// Each particle's events live on its effect, and end as it hides.
void InstallUltraModes(Installer& in, const UltraEventTuning& tuning) {
    in.Manager(in.mm.Ultra, std::cref(in.Widgets<UltraModeWidgets>()), std::cref(in.Widgets<EffectWidgets>()), tuning);
}

// The stage's pad on the main screen, and camera mode's own.
void InstallCameraOrbit(Installer& in) {
    in.MakeManager(in.mm.Orbit, [&in] {
        const OrbitWidgets pads{in.Widgets<OrbitWidgets>().Stage, in.Widgets<CameraModeWidgets>().OrbitPad};
        return std::make_unique<CameraOrbit>(in.mm, pads);
    });
}

}  // namespace orvak
