// Each particle's effect at real levels, and the effects of other screens.

#include <fmt/format.h>

#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "kit/Basics.h"
#include "loop/CameraMode.h"
#include "particles/ParticleManager.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

// Pictures each particle's effect at three sets of stat levels, then five effects that stand
// alone. EveryEffect adds the particle shots to the common list itself and returns the rest. A
// particle shot works out its levels only when it runs, since LimitLevel needs a live game to read
// the effect's properties from.
constexpr int HighestLevel = 1000;

// The level from which a stat no longer changes the effect.
int LimitLevel(MM& mm, Particle particle, int stat) {
    const auto propertiesAt = [&](int level) {
        mm.StatLevel[particle][stat] = level;
        mm.RM->UpdateAll(particle);
        std::vector<float> values;
        for (const auto& property : mm.RM->EffectOf(particle).Properties().All()) values.push_back(property.Value);
        return values;
    };
    const std::vector<float> last = propertiesAt(HighestLevel);
    // Finds the lowest level whose values all equal those at 1000; the search climbs from 0 and
    // goes no further than 1000 itself.
    int level = 0;
    while (propertiesAt(level) != last) ++level;
    return level;
}

Shot ParticleShot(Particle particle, std::string_view stage, std::function<int(int limit)> levelOf) {
    return {fmt::format("effect-{}-{}", ParticleName[particle], stage), [=](TestGame& game) {
                game.PassStartUp();
                MM& mm = game.mm;
                mm.Unlocked[particle] = mm.hasUsedCameraMode = mm.hasSelectedBetaParticle = true;
                mm.particleRotationEnabled = false;
                mm.BS->SetNewGameDefaults();
                // LimitLevel leaves the stat at the level where its search ended, and the
                // assignment then replaces it. With a limit of 15, halfway gives 7, as the
                // division drops the remainder.
                for (int stat = 0; stat < StatCount[particle]; ++stat)
                    mm.StatLevel[particle][stat] = levelOf(LimitLevel(mm, particle, stat));
                mm.PartMan->SelectParticle(particle);
                mm.Cam->CameraButtonFunction();
            }};
}

Shot ShotOf(std::string_view name, std::function<View()> make) {
    // Keeps the factory rather than a finished View, so the effect is built when the shot runs.
    return {fmt::format("effect-{}", name),
            [make](TestGame& game) { game.scene.Root().Add(Backdrop().With({make()})); }};
}

Shots EveryEffect() {
    for (const Particle particle : EveryParticle) {
        Shots::All().push_back(ParticleShot(particle, "1-start", [](int) { return 0; }));
        Shots::All().push_back(ParticleShot(particle, "2-halfway", [](int limit) { return limit / 2; }));
        Shots::All().push_back(ParticleShot(particle, "3-limits", [](int limit) { return limit; }));
    }
    return {ShotOf("reset", SimResetEffect), ShotOf("vortex", SingVortexEffect), ShotOf("singularity", SingEventEffect),
            ShotOf("gcorp", GCorpEffect), ShotOf("loading", LoadScreenEffect)};
}

const Shots shots = EveryEffect();

}  // namespace
}  // namespace orvak
