#pragma once

namespace orvak {

class Installer;
struct DisplayTuning;
struct JunoVisualTuning;
struct UltraEventTuning;
struct KappaTuning;

// The particles' effects and what sets them: the battery saver, the visuals panel, the ultra modes and the camera's
// orbit.
void InstallEffects(Installer& in, const JunoVisualTuning& junoVisuals);
void InstallBatterySaver(Installer& in, const DisplayTuning& tuning);
void InstallVisuals(Installer& in);
void InstallUltraModes(Installer& in, const UltraEventTuning& tuning);
void InstallCameraOrbit(Installer& in);

// The Kappa scene, which stands apart from play and is opened by name.
void InstallKappaScene(Installer& in, const KappaTuning& tuning);

}  // namespace orvak
