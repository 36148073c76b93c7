/*
 * Holds particles to a glass shell and lets tailed feelers and bolts crawl over it, with a glow at
 * the centre. The globe, feelers and bolts share `glass`, `crawl` and `held`, so that the
 * lightning follows the same surface as the dots. Late in the game, breakouts appear just outside
 * that shell.
 */
#include <cmath>

#include "effects/EffectSetters.h"
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Lightning in a globe.
Composition Compose(const EffectProperties& p) {
    // Lifetime counts from 1.9, so the starting 2 gives a rise of only 0.19, 3 gives 1, and 1.9 or
    // less gives 0. Together with a SpawnRate of 1 this makes `rich` about 0.16.
    const float rate = Rise(p["SpawnRate"], 15), life = Rise(p["Lifetime"] - 1.9f, 1.1f),
                rich = 0.75f * rate + 0.25f * life;
    const float radius = (0.66f + 0.16f * rich) * std::sqrt(Swing(p["RadiusMulti"], 0.9f)),
                thick = Swing(p["Scale"], 0.05f);
    // `jag` stays between 0.01 and 0.09 thanks to Swing, while `flicker` follows Rate in a
    // straight line with no bounds: the starting 30 gives 12.
    const float jag = 0.03f * Swing(p["Intensity"], 5), flicker = 0.4f * p["Rate"];
    // More Drag means weaker noise. Swing doesn't drop below 1/3, so the divisor can't be zero and
    // the strength stays within about 0.043 to 0.39.
    const Noise crawl{
        .Strength = 0.13f / Swing(p["Drag"], 1), .Frequency = 4 * Swing(p["Frequency"], 1), .Churn = 0.8f};
    const Emitter glass{.Inner = radius, .Outer = radius};
    const Forces held{.Shell = radius, .Cling = 20};

    const Layer dust = Dust(Color::Rgb(0xB04275), 100 + 160 * rich);
    const Layer globe{.Count = 700 + 2600 * rich,
                      .Life = 4,
                      .From = glass,
                      .Current = crawl,
                      .Moved = held,
                      .Drawn = {.Colors = Ramp(0x6A2CA8, 0xB04275, 0xE85A9A),
                                .Size = 0.011f,
                                .Light = 0.7f,
                                .Twinkle = 0.5f,
                                .Streak = 0.12f}};
    // The count is fixed. Facing the camera makes this thin band, 1.5% of the radius, read as the
    // outline of the glass from any angle.
    const Layer rim{.Count = 200,
                    .Life = 2,
                    .From = {.Shape = Form::Disc, .Inner = radius, .Outer = radius * 1.015f},
                    .Moved = {.Whirl = 0.2f},
                    .Drawn = {.Shape = Mist,
                              .Colors = Ramp(0xB04275, 0xD04890, 0x8030B0),
                              .Size = 0.016f,
                              .Light = 0.3f,
                              .Streak = 0.5f},
                    .Placed = {.FacesCamera = true}};
    const Layer feelers{
        .Count = 6 + 46 * rich,
        .Life = 0.9f + 0.6f * life,
        .From = glass,
        .Current = crawl,
        .Moved = held,
        .Drawn = {.Colors = Ramp(0xE060C0, 0xB04275, 0x7A38D0), .By = Shading::Chance, .Size = 0.04f, .FadeIn = 0.08f},
        .Tail = {.Segments = 24, .Width = 0.009f * thick, .Light = 0.85f, .Jag = jag, .Flicker = flicker}};
    // Fewer than the feelers but over twice as wide and nearly twice as bright. Both take width
    // from `thick` and shape from `jag` and `flicker`, so one change of a stat alters both kinds
    // of lightning.
    const Layer bolts{
        .Count = 4 + 9 * rich,
        .Life = 1.3f + 0.8f * life,
        .From = glass,
        .Current = crawl,
        .Moved = held,
        .Drawn = {.Shape = Star,
                  .Colors = Ramp(0xFFD8F0, 0xFF78B8, 0xD04890),
                  .Size = 0.12f,
                  .Variety = 0.2f,
                  .FadeIn = 0.03f,
                  .FadeOut = 0.25f},
        .Tail = {.Segments = 24, .Width = 0.021f * thick, .Light = 1.6f, .Jag = jag * 1.15f, .Flicker = flicker}};
    // Charge that breaks out through the glass.
    const Layer breakouts{
        .Count = 22 * After(rich, Late),
        .Life = 0.8f,
        .From = {.Shape = Form::Disc, .Inner = radius * 1.05f, .Outer = radius * 1.18f},
        .Drawn = {.Shape = Star, .Colors = Ramp(0xE0D8FF, 0xA080FF, 0x7040E0), .Size = 0.05f, .FadeIn = 0.05f},
        .Tail = {.Segments = 24, .Width = 0.011f * thick, .Jag = jag, .Flicker = flicker},
        .Placed = {.FacesCamera = true}};
    const Layer light = Core(Glow, Color::Rgb(0xFF6CB0), 0.3f + 0.1f * rich, 1.2f);

    // Tempo is the reciprocal of the play rate: a rate of 2 would give 0.5, so that the product
    // stays 1.
    return Spawning(p["SpawnRate"], {.Layers = {dust, globe, rim, feelers, bolts, breakouts, light},
                                     .Tempo = 1 / PlayRateOf(Particle::Helion, 1)});
}

}  // namespace

// The key is spelt "Lifetime" here, but "LifeTime" in some other recipes; it must match what
// Compose reads.
View Helion() {
    return Made(Compose, {{"SpawnRate", 1},
                          {"Lifetime", 2},
                          {"RadiusMulti", 0.9f},
                          {"Scale", 0.05f},
                          {"Intensity", 5},
                          {"Drag", 1},
                          {"Rate", 30},
                          {"Frequency", 1}});
}

}  // namespace orvak::fx
