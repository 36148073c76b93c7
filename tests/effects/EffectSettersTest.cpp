/*
 * Applies stats and qualities to effects without a game around them and reads the resulting
 * properties back by name. ApplyStats sets a particle's stats together, ApplyStat sets one of
 * them, and ApplyQuality serves the effects that belong to no particle. The expected numbers pin
 * the curves and limits, so a change of balance has to change them too.
 */
#include <gmock/gmock.h>

#include "effects/EffectSetters.h"
#include "effects/Effects.h"

namespace orvak {
namespace {

using enum Particle;
using enum Quality;

float Read(const View& effect, std::string_view property) {
    return effect.As<Effect>().Properties()[property];
}

TEST(EffectSetters, AStatGoesThroughItsQualitysCurveAndItsTwinsLimits) {
    struct Case {
        Particle Of;
        std::string_view Property;
        float Stat;
        Quality Tier;
        float Normal, Ultra;
        EffectInputs Others;
    };
    const EffectInputs low{.LowVFX_Device = true}, bought{.SpawnRateBought = true}, tall{.Screen = {1080, 2400}};
    const EffectInputs off{.SpawnRateBought = true, .Disabled = true};
    // A stat of 150 for Alpha's spawn rate shows the limits: at Max the normal twin gets 25 and
    // the ultra twin 50, and a low device lowers only the normal one, to 18. Disabled brings
    // Ceti's spawn rate to 0 even when bought, while Alpha's lifetime still gets its value.
    const Case cases[] = {
        {Alpha, "SpawnRate", 150, Min, 3.16, 3.16},  {Alpha, "SpawnRate", 150, Low, 7.94, 7.94},
        {Alpha, "SpawnRate", 150, Med, 15, 15},      {Alpha, "SpawnRate", 150, Max, 25, 50},
        {Alpha, "SpawnRate", 150, Max, 18, 50, low}, {Alpha, "LifeTime", 1000, Low, 8, 8, low},
        {Alpha, "LifeTime", 1, Max, 2, 3, off},      {Beta, "Attraction", 99, Low, 9, 9},
        {Beta, "SphereSize", 100, Max, 3.6, 3.6},    {Beta, "SphereSize", 100, Max, 1.90, 1.90, tall},
        {Ceti, "SpawnRate", 0.5, Min, 0.67, 0.67},   {Ceti, "SpawnRate", 0.5, Min, 1, 1, bought},
        {Ceti, "SpawnRate", 0.5, Min, 0, 0, off},    {Delta, "LifeTime", 1000, Max, 50, 150, low},
        {Epsilon, "BurstRate", 50, Low, 5, 5},       {Fenix, "Horizon", 99, Min, 7, 7},
        {Fenix, "Scale", 300, Max, 0.85, 0.85, off}, {Gamma, "RadiusMulti", 1, Max, 1, 0.95, tall},
        {Helion, "RadiusMulti", 1, Max, 0.9, 1.8},   {Helion, "Lifetime", 10, Max, 2.5, 2, low},
        {Ixion, "Concentration", 81, Med, 27, 27},   {Juno, "SpawnRate", 700, Min, 700, 700},
        {Juno, "HoleSize", 9, Min, 1.5, 9},
    };
    for (Case c : cases) {
        SCOPED_TRACE(fmt::format("{} {} from {}", ParticleName[c.Of], c.Property, c.Stat));
        // Every slot gets the same stat and tier, so the table need not say which index a property
        // belongs to.
        c.Others.Stats.fill(c.Stat);
        c.Others.Qualities.fill(c.Tier);
        for (const Twin twin : {Twin::Normal, Twin::Ultra}) {
            const View effect = ParticleEffect(c.Of);
            ApplyStats(effect.As<Effect>(), c.Of, c.Others, twin);
            // Expected values are rounded to two places, which can be off by 0.005; the tolerance
            // sits just above that.
            EXPECT_NEAR(Read(effect, c.Property), twin == Twin::Normal ? c.Normal : c.Ultra, 0.006);
        }
    }
}

// A misspelt name would be passed over in silence.
TEST(EffectSetters, EveryStatReachesItsEffect) {
    for (const Particle particle : EveryParticle) {
        for (int stat = 0; stat < StatCount[particle]; ++stat) {
            const View view = ParticleEffect(particle);
            Effect& effect = view.As<Effect>();
            const auto& properties = effect.Properties().All();
            // A setter that misses its property leaves the -1 in place and fails below. Stat and
            // property share an index, so a recipe must list its stat properties first and in stat
            // order.
            for (const auto& property : properties) effect.SetProperty(property.Name, -1);
            ApplyStat(effect, particle, stat, {.Stats = {5, 5, 5, 5}});
            EXPECT_GT(properties[stat].Value, 0) << ParticleName[particle] << ": " << properties[stat].Name;
        }
    }
}

TEST(EffectSetters, ASmallSphereHoldsLessGooAndTheLastSetterDecides) {
    const View view = ParticleEffect(Beta);
    Effect& effect = view.As<Effect>();
    EffectInputs inputs{.Stats = {600, 30, 1, 1}, .Qualities = {Max, Max, Max, Min}, .LowVFX_Device = true};
    const auto goo = [&] { return std::pair{Read(view, "SpawnRate"), Read(view, "LifeTime")}; };

    // Beta's sphere, stat 3, also writes spawn rate and lifetime, and here it has the last word
    // with 300 and 10. Applied afterwards, stats 0 and 1 overwrite these with their own 250 and
    // 12, until the sphere is applied again at Low and gives 600 and 15.
    ApplyStats(effect, Beta, inputs);
    EXPECT_EQ(goo(), std::pair(300.f, 10.f));
    ApplyStat(effect, Beta, 0, inputs);
    ApplyStat(effect, Beta, 1, inputs);
    EXPECT_EQ(goo(), std::pair(250.f, 12.f));
    inputs.Qualities[3] = Low;
    ApplyStat(effect, Beta, 3, inputs);
    EXPECT_EQ(goo(), std::pair(600.f, 15.f));
}

TEST(EffectSetters, TheOtherEffectsFollowTheirQuality) {
    const View vortex = SingVortexEffect(), event = SingEventEffect();
    ApplyQuality(vortex.As<Effect>(), EtcEffect::SingVortex, {.LowVFX_Device = true});
    EXPECT_EQ(Read(vortex, "SpawnRate"), 100);
    ApplyQuality(vortex.As<Effect>(), EtcEffect::SingVortex, {.Tier = Low, .Disabled = true});
    EXPECT_EQ(Read(vortex, "SpawnRate"), 0);
    EXPECT_EQ(Read(vortex, "Attraction Speed"), 20);

    ApplyQuality(event.As<Effect>(), EtcEffect::SingEvent, {.Disabled = true, .LowVFX_Device = true});
    EXPECT_EQ(Read(event, "AttractionForce"), 200);
}

// Half speed becomes 0.75 for Helion and 0.05 for Juno, so the setting cannot serve as a play rate
// directly.
TEST(EffectSetters, JunoAloneIgnoresTheRenderSpeed) {
    EXPECT_EQ(PlayRateOf(Alpha, 0.5f), 0.5f);
    EXPECT_EQ(PlayRateOf(Helion, 0.5f), 0.75f);
    EXPECT_EQ(PlayRateOf(Juno, 0.5f), 0.05f);
}

}  // namespace
}  // namespace orvak
