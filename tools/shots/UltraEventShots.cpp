// Particles' effects in the middle of an ultra mode's events.

#include "effects/BatterySettings.h"
#include "effects/ParticleEvents.h"
#include "effects/UltraModes.h"
#include "loop/CameraMode.h"
#include "particles/ParticleManager.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

using enum Particle;

// Watched in camera mode, with its ultra mode on and levels of a veteran.
ParticleEvents& Watch(TestGame& game, Particle particle, std::array<int, MaxStatCount> levels) {
    game.PassStartUp();
    MM& mm = game.mm;
    mm.Unlocked[particle] = mm.hasUsedCameraMode = mm.hasSelectedBetaParticle = true;
    mm.particleRotationEnabled = false;
    mm.BS->SetNewGameDefaults();
    mm.ChargedPrisms = 100;
    mm.StatLevel[particle] = levels;
    mm.UltraEnabled[particle] = true;
    mm.PartMan->SelectParticle(particle);
    mm.Cam->CameraButtonFunction();
    return mm.Ultra->EventsOf(particle);
}

// Halfway through a burst's first size, which is below nothing.
void BetaBurst(TestGame& game) {
    ParticleEvents& beta = Watch(game, Beta, {600, 600, 300, 300});
    game.platform.NextRandoms = {0.5, 0};
    beta.AdjustSphereSize();
    game.Run(0.3s);
}

// The starfall's last stage, its changes ended.
void IxionStarfall(TestGame& game) {
    ParticleEvents& ixion = Watch(game, Ixion, {500, 500, 300});
    constexpr std::pair<std::string_view, float> Stage[] = {{"Scale", 0.07f}, {"Drag", 69},   {"Intensity", 6},
                                                            {"Freq", 0.1f},   {"Octaves", 1}, {"Lacun", 10},
                                                            {"Scale2", 0.17f}};
    for (const auto& [property, target] : Stage)
        ixion.Adjust(property, {.Target = target, .Steps = 1500, .From = ixion.Field(property)});
    game.Run(30s);
}

const Shots shots{
    {"effect-ultra-beta-burst", BetaBurst},
    {"effect-ultra-ixion-starfall", IxionStarfall},
};

}  // namespace
}  // namespace orvak
