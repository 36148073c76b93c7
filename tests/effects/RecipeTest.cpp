/*
 * Draws effects without a screen and judges the pictures: how much is lit, whether each property
 * matters, and whether wild input still gives usable sprites. EveryEffect gathers the particles'
 * effects and the others under names for the failure messages. Draws at 0s show a picture before
 * any time has passed.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "effects/kappa/KappaEffect.h"
#include "engine/fx/SpriteSheet.h"
#include "harness/SampleEffects.h"

namespace orvak {
namespace {

constexpr Point Box{240, 240};
constexpr int SmallBudget = 400;

std::map<std::string_view, View> EveryEffect() {
    std::map<std::string_view, View> all{{"reset", SimResetEffect()},        {"vortex", SingVortexEffect()},
                                         {"singularity", SingEventEffect()}, {"gcorp", GCorpEffect()},
                                         {"loading", LoadScreenEffect()},    {"kappa", KappaEffect()}};
    for (const Particle particle : EveryParticle) all.emplace(ParticleName[particle], SampleEffect(particle, 0.5f));
    return all;
}

// The shares of a picture that are lit, and that are burnt out to white.
struct Exposure {
    double Lit = 0, White = 0;
};

Exposure ExposureOf(const View& effect) {
    fx::Bitmap bitmap;
    fx::SpriteSheet().Paint(effect.As<Effect>().Draw(0s, Box), bitmap);
    Exposure exposure;
    for (const fx::Pixel pixel : bitmap.Pixels) {
        // The box's sides are floating-point, so each lit point adds 1/57600 rather than 0. Lit
        // looks at the brightest channel and White at the darkest, so a strong pure colour counts
        // as lit but not as burnt out.
        exposure.Lit += (std::max({pixel.R, pixel.G, pixel.B}) > 60) / (Box.X * Box.Y);
        exposure.White += (std::min({pixel.R, pixel.G, pixel.B}) > 230) / (Box.X * Box.Y);
    }
    return exposure;
}

TEST(Recipes, EachParticleStartsAliveAndGrowsRicherWithoutBurningOut) {
    for (const Particle particle : EveryParticle) {
        // The first picture must light more than 3.3% of the box, and each larger share over a
        // tenth more than the one before it.
        double before = 0.03;
        for (const float share : {0.f, 0.5f, 1.f}) {
            const Exposure exposure = ExposureOf(SampleEffect(particle, share));
            EXPECT_GT(exposure.Lit, before * 1.1) << ParticleName[particle] << " at " << share;
            EXPECT_LT(exposure.White, 0.01) << ParticleName[particle] << " at " << share;
            before = exposure.Lit;
        }
    }
}

TEST(Recipes, EveryPropertyChangesThePicture) {
    for (const auto& [name, view] : EveryEffect()) {
        Effect& effect = view.As<Effect>();
        const fx::Picture usual = effect.Draw(0s, Box, SmallBudget);
        effect.Restart();
        // Unless a restart brings back the same picture, a difference below could come from chance
        // and not from the property.
        ASSERT_TRUE(effect.Draw(0s, Box, SmallBudget) == usual) << name;

        // Copied, not referenced: value must stay the old one so that it can be put back and the
        // next property is judged alone. Adding 1 to the changed value also moves a property that
        // stands at 0.
        for (const auto [property, value] : effect.Properties().All()) {
            effect.SetProperty(property, value * 1.5f + 1);
            EXPECT_FALSE(effect.Draw(0s, Box, SmallBudget).Sprites == usual.Sprites) << name << ": " << property;
            effect.SetProperty(property, value);
        }
    }
}

TEST(Recipes, ADisabledEffectShowsNothing) {
    for (const Particle particle : EveryParticle) {
        const View view = ParticleEffect(particle);
        // Stats at their limits and a bought spawn rate: Disabled must win over even these.
        ApplyStats(view.As<Effect>(), particle,
                   {.Stats = LimitStats[particle], .SpawnRateBought = true, .Disabled = true});
        EXPECT_THAT(view.As<Effect>().Draw(0s, Box).Sprites, testing::IsEmpty()) << ParticleName[particle];
    }
}

TEST(Recipes, WildNumbersGiveOnlySoundSprites) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const auto expectSound = [](const fx::Picture& picture) {
        EXPECT_LE(picture.Sprites.size(), 2u * SmallBudget + 300);
        EXPECT_TRUE(std::ranges::all_of(picture.Sprites, [&](const fx::Sprite& s) {
            // One test covers the whole sum, since a NaN or an infinity in any term leaves the sum
            // non-finite.
            return std::isfinite(s.Centre.X + s.Centre.Y + s.Along.X + s.Along.Y + s.HalfLength + s.HalfWidth)
                   && s.InkIndex < picture.Inks.size() && s.Level < fx::Sprite::Levels;
        }));
    };
    // 1e-30 is finite, but as a float its square falls to 0, and dividing by that gives no finite
    // number.
    for (const float wild : {std::nanf(""), Infinity, -Infinity, 1e-30f}) {
        for (const auto& [name, view] : EveryEffect()) {
            SCOPED_TRACE(fmt::format("{} with {}", name, wild));
            Effect& effect = view.As<Effect>();
            for (const Optics optics :
                 {Optics{{wild, wild, 1}}, Optics{{0, 0, wild}}, Optics{{}, {wild, wild, wild}}, Optics{}}) {
                *effect.SeenThrough = optics;
                expectSound(effect.Draw(Seconds(wild), Box, SmallBudget));
            }
            expectSound(effect.Draw(0s, {wild, 100}, SmallBudget));

            effect.SetPlayRate(wild);
            // Values are not put back, so wild ones pile up from the last property to the first,
            // under a wild play rate.
            for (const auto& property : effect.Properties().All() | std::views::reverse) {
                effect.SetProperty(property.Name, wild);
                expectSound(effect.Draw(1s, Box, SmallBudget));
            }
        }
    }
}

}  // namespace
}  // namespace orvak
