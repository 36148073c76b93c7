#include <fmt/format.h>

#include "harness/SampleEffects.h"
#include "kit/Theme.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

Shot ShotOf(std::string_view name, std::function<View()> make) {
    return {fmt::format("effect-{}", name), [make](TestGame& game) {
                const Surface backdrop{.Base = theme::Backdrop, .Bottom = theme::BackdropDeep};
                game.scene.Root().Add(Stack({View::Of<Image>(backdrop), make()}));
            }};
}

Shots EveryEffect() {
    constexpr std::pair<const char*, float> Stages[] = {{"1-start", 0}, {"2-halfway", 0.5f}, {"3-limits", 1}};
    for (const Particle particle : EveryParticle) {
        for (const auto& stage : Stages) {
            const std::string name = fmt::format("{}-{}", ParticleName[particle], stage.first);
            Shots::All().push_back(ShotOf(name, [=] { return SampleEffect(particle, stage.second); }));
        }
    }
    return {ShotOf("reset", SimResetEffect), ShotOf("vortex", SingVortexEffect), ShotOf("singularity", SingEventEffect),
            ShotOf("gcorp", GCorpEffect), ShotOf("loading", LoadScreenEffect)};
}

const Shots shots = EveryEffect();

}  // namespace
}  // namespace orvak
