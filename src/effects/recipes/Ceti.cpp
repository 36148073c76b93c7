/*
 * Builds the Ceti effect: comets with long tails and loose glitter that circle near one shell,
 * curled by the same noise, round a star at the centre. Compose derives the noise, forces and
 * birth places once and gives them to both layers, while the late ring has its own motion.
 */
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Comets that draw long golden curls.
Composition Compose(const EffectProperties& p) {
    const float rich = 0.65f * Rise(p["SpawnRate"], 200) + 0.35f * Rise(p["LifeTime"], 60);
    const float wild = Rise(p["Intensity"], 20), trail = Rise(p["TrailLifeTime"], 80);
    const Noise curl{
        .Strength = 0.15f + 0.07f * wild, .Frequency = (4.2f + 1.2f * wild) * Swing(p["Frequency"], 1), .Churn = 0.3f};
    // Shell goes from 0.64 to 0.74 as rich goes from 0 to 1, which stays within the 0.5 to 0.8
    // where ball gives birth, so particles close in on it from both sides.
    const Forces orbit{.Whirl = 0.4f, .Shell = 0.64f + 0.1f * rich, .Cling = 2.4f};
    const Emitter ball{.Inner = 0.5f, .Outer = 0.8f};

    const Layer dust = Dust(Color::Rgb(0xFFD169), 120 + 200 * rich);
    // Comets get smaller, and their tails thinner and dimmer, as they grow in number, so that the
    // picture doesn't fill up: 44 of size 0.06 at rich 0, but 234 of size 0.045 at rich 1.
    const Layer comets{
        .Count = 44 + 190 * rich,
        .Life = 4.5f,
        .From = ball,
        .Current = curl,
        .Moved = orbit,
        .Drawn = {.Shape = Star,
                  .Colors = Ramp(0xFFEDB8, 0xFFC24A, 0xFF8A24),
                  .By = Shading::Chance,
                  .Size = 0.06f - 0.015f * rich,
                  .Twinkle = 0.3f},
        .Tail = {
            .Segments = 24, .Time = 1.7f + 1.1f * trail, .Width = 0.014f - 0.005f * rich, .Light = 1.2f - 0.3f * rich}};
    // Has the comets' birth places, noise and forces, so it streams along the same curls.
    const Layer glitter{
        .Count = 400 + 1500 * rich,
        .Life = 5,
        .From = ball,
        .Current = curl,
        .Moved = orbit,
        .Drawn = {.Colors = Ramp(0xFFD169, 0xFFAA38, 0xE06A1C), .Size = 0.011f, .Light = 0.8f, .Twinkle = 0.6f}};
    // A wide ring, late in the game.
    const Layer ring{.Count = 80 * After(rich, Late),
                     .Life = 5,
                     .From = {.Shape = Form::Disc, .Inner = 0.88f, .Outer = 0.97f, .Blur = 0.015f},
                     .Moved = {.Whirl = -0.7f},
                     .Drawn = {.Colors = Ramp(0xFFF6DC, 0xFFE29A, 0xFFD169), .Size = 0.022f},
                     .Tail = {.Segments = 12, .Time = 1.5f, .Width = 0.008f},
                     .Placed = {.Pitch = -4, .Roll = -38}};
    const Layer light = Core(Star, Color::Rgb(0xFFD169), 0.2f + 0.1f * rich, 1);

    return Spawning(p["SpawnRate"], {.Layers = {dust, comets, glitter, ring, light}, .Pitch = 24, .Roll = 16});
}

}  // namespace

View Ceti() {
    return Made(Compose,
                {{"SpawnRate", 1}, {"LifeTime", 1}, {"Intensity", 0.1f}, {"TrailLifeTime", 1}, {"Frequency", 1}});
}

}  // namespace orvak::fx
