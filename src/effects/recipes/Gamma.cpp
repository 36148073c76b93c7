/*
 * Turns spawn rate into `rich`, which sets size and number, and volatility into `unrest`, which
 * drives noise, throb, jets and bursts. Core, flares, light and shock waves all take their size
 * from `radius`, while three orbits circle at `cage`. Spawning then empties the whole composition
 * if the spawn rate isn't positive.
 */
#include <cmath>

#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// A core that can barely hold itself together, caged by three orbits.
Composition Compose(const EffectProperties& p) {
    // At the starting values `rich` is about 0.04 and `unrest` about 0.01, so the core begins
    // small and nearly calm.
    const float rich = Rise(p["SpawnRate"], 100), unrest = Rise(p["Volatility"], 60);
    // One `scale` multiplies both radii, so RadiusMulti can't push the core through its cage. At a
    // `scale` of 1 they go from 0.19 and 0.66 at `rich` 0 to 0.31 and 0.86 at `rich` 1.
    const float scale = std::sqrt(Swing(p["RadiusMulti"], 1)), radius = (0.19f + 0.12f * rich) * scale,
                cage = (0.66f + 0.2f * rich) * scale;
    const Noise boil{.Strength = (0.3f + 0.3f * unrest) * Swing(p["Intensity"], 1),
                     .Frequency = 9 * Swing(p["Frequency"], 1),
                     .Churn = 2 + 2 * unrest};
    const Colors acid = Ramp(0xE4FF9A, 0x53FF72, 0x0CA858);
    const float life = Swing(p["LifeTime"], 1), throb = 0.04f + 0.08f * unrest;
    // Captures the locals by reference, so it must be called before Compose returns, as the layer
    // list below does.
    const auto orbit = [&](float roll) {
        // The count is per orbit: 37 at `rich` 1, or 111 for the three. The tails dim as the count
        // grows, to 0.75 at that point, and the band widens from a single circle to a tenth of the
        // cage.
        return Layer{.Count = 7 + 30 * rich,
                     .Life = 4,
                     .From = {.Shape = Form::Disc, .Inner = cage * (1 - 0.1f * rich), .Outer = cage},
                     .Current = {.Strength = 0.05f * unrest, .Frequency = 14, .Churn = 3},
                     .Moved = {.Whirl = 1.5f},
                     .Drawn = {.Colors = acid, .By = Shading::Chance, .Size = 0.036f},
                     .Tail = {.Segments = 20, .Time = 1.3f, .Width = 0.009f, .Light = 1 - 0.25f * rich},
                     .Placed = {.Pitch = 19, .Roll = roll}};
    };

    const Layer dust = Dust(Color::Rgb(0x53FF72), 100 + 160 * rich);
    const Layer light = Core(Glow, Color::Rgb(0xB8FF90), radius * 1.3f, 1.3f);
    // Emitted on the very shell that Cling holds it to, so `boil` ruffles the surface without the
    // core first having to gather there.
    const Layer core{
        .Count = 700 + 1900 * rich,
        .Life = 1.2f * life,
        .From = {.Inner = radius, .Outer = radius},
        .Current = boil,
        .Moved = {.Shell = radius, .Cling = 18},
        .Drawn = {.Colors = Ramp(0x0CA858, 0x30E858, 0xB8FF70), .Size = 0.011f, .Light = 0.7f, .Streak = 0.04f},
        .Placed = {.Spin = 0.5f, .Throb = throb}};
    // Spin and Throb match the core's, so the flares keep leaving from its moving surface. Jets is
    // a whole number, hence the cast, which truncates: an `unrest` of 0.5 gives 7 jets, and one of
    // 0.1 still gives 4.
    const Layer flares{
        .Count = 200 + 400 * rich + 700 * unrest,
        .Life = 1.5f * life,
        .From = {.Inner = radius, .Outer = radius, .Blur = 0.012f, .Jets = 4 + static_cast<int>(6 * unrest)},
        .Speed = {.Outward = 0.3f + 0.22f * unrest, .Spread = 0.1f},
        .Current = {.Strength = boil.Strength * 0.35f, .Frequency = boil.Frequency * 0.8f, .Churn = 2},
        .Moved = {.Drag = 0.9f * Swing(p["Drag"], 1)},
        .Drawn = {.Colors = acid, .Size = 0.01f, .Light = 0.6f, .FadeOut = 0.6f, .Streak = 0.05f},
        .Placed = {.Spin = 0.5f, .Throb = throb}};
    // Count and Burst both start at 70, but Count grows twice as fast with `unrest`: 290 against
    // 180 at 1.
    const Layer blowouts{.Count = 70 + 220 * unrest,
                         .Life = 1.3f,
                         .From = {.Burst = 70 + static_cast<int>(110 * unrest)},
                         .Speed = {.Scatter = 1.5f + 0.2f * unrest, .Spread = 0.08f},
                         .Moved = {.Drag = 1.8f},
                         .Drawn = {.Colors = acid, .Size = 0.009f, .Light = 0.8f, .FadeOut = 0.7f, .Streak = 0.05f}};
    // Gated by `rich`, not `unrest`: the waves appear from a SpawnRate of about 58 and number 1800
    // at 100.
    const Layer shockWaves{.Count = 1800 * After(rich, Late),
                           .Life = 1.8f,
                           .From = {.Shape = Form::Disc, .Inner = radius, .Outer = radius, .Pulse = 0.6f},
                           .Speed = {.Outward = 0.75f, .Spread = 0.05f},
                           .Moved = {.Drag = 0.9f},
                           .Drawn = {.Colors = Ramp(0xF4FFB0, 0xC0FF50, 0x20D8A0), .Size = 0.01f, .Light = 0.8f},
                           .Placed = {.FacesCamera = true}};

    // Rolls of 90, 30 and -30 lie 60 apart, so no two orbits share a plane.
    return Spawning(
        p["SpawnRate"],
        {.Layers = {dust, light, core, flares, blowouts, shockWaves, orbit(90), orbit(30), orbit(-30)}, .Pitch = 0});
}

}  // namespace

View Gamma() {
    return Made(Compose, {{"SpawnRate", 1},
                          {"Volatility", 0.1f},
                          {"RadiusMulti", 1},
                          {"LifeTime", 1},
                          {"Intensity", 1},
                          {"Drag", 1},
                          {"Frequency", 1}});
}

}  // namespace orvak::fx
