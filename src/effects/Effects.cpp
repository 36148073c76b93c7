/*
 * Builds a particle's effect with the maker at its place in a table, then sets the play rate that
 * belongs to render speed 1.
 */
#include "effects/Effects.h"

#include "effects/EffectSetters.h"
#include "effects/recipes/Recipes.h"

namespace orvak {

View ParticleEffect(Particle particle) {
    constexpr PerParticle<View (*)()> Makers = {
        {fx::Alpha, fx::Beta, fx::Ceti, fx::Delta, fx::Epsilon, fx::Fenix, fx::Gamma, fx::Helion, fx::Ixion, fx::Juno}};
    View effect = Makers[particle]();
    effect.As<Effect>().SetPlayRate(PlayRateOf(particle, 1));
    return effect;
}

}  // namespace orvak
