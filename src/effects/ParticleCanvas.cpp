#include "effects/VFXManager.h"
#include "kit/Basics.h"

namespace orvak {

View ParticleCanvas(EffectWidgets& widgets) {
    const View canvas = Stack().Named("effects").Bind(widgets.ParticleCanvas);
    for (const Particle particle : EveryParticle) {
        const View effect = ParticleEffect(particle).Named(NodeName(ParticleName[particle]));
        canvas.With({effect.Hidden().Bind(widgets.Particles[particle])});
    }

    // In a wide window the sheets stand beside the particles, not under them.
    const View wideRoom = Stack({Stack().Bind(widgets.WideStage)})
                              .Padding({theme::MainActionWidth, theme::Touch, theme::ColumnWidth, theme::BarHeight});
    return Stack({wideRoom, canvas});
}

}  // namespace orvak
