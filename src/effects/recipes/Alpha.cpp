/*
 * Builds the Alpha effect from its properties: sparks thrown up from a low ground level that fall
 * back on to spreading ripples, with embers and crackles in the air and a crown of jets. Compose
 * first boils the properties down to a few shared numbers, then builds layers that reuse the same
 * forces, noise and colours, so a change to one of those reaches several layers. Alpha() hands
 * Compose to Made with the names it looks up.
 */
#include <cmath>

#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// A fountain of sparks that rain down into a pool.
Composition Compose(const EffectProperties& p) {
    const float rate = Rise(p["SpawnRate"], 25), life = Rise(p["LifeTime"], 20), speed = Rise(p["Velocity"], 15);
    // The weights add up to 1, so rich is 1 when rate, life and speed are all 1.
    const float rich = 0.3f * rate + 0.4f * life + 0.3f * speed, drag = 0.25f * Swing(p["Drag"], 1);
    const float ground = -0.62f, gravity = 1.1f + 0.9f * speed;
    // The launch speed that reaches a given height without drag, sqrt(2 * g * h): about 1.77 at
    // speed 0 and 2.47 at speed 1. As gravity is under the root, changing it alters the pace but
    // not the height.
    const float up = std::sqrt(2 * gravity * (1.42f + 0.1f * speed));
    const Colors hot = Ramp(0xFFC9A8, 0xFF5C7A, 0xC8285E);
    const Noise breeze{.Strength = 0.05f, .Frequency = 4 * Swing(p["Frequency"], 1)};
    // Floor is 0 and not ground, as both layers that use these forces are themselves placed at
    // ground.
    const Forces fall{.Drag = drag, .Gravity = gravity, .Floor = 0};

    const Layer dust = Dust(Color::Rgb(0xE95972), 120 + 200 * rich);
    const Layer ripples{
        .Count = 1100 + 700 * rich,
        .Life = 4.5f,
        .From = {.Shape = Form::Disc, .Inner = 0.05f, .Outer = 0.06f, .Pulse = 0.9f},
        .Speed = {.Outward = 0.28f + 0.06f * rich},
        .Moved = {.Drag = 0.28f, .Whirl = 0.12f},
        .Drawn = {.Colors = Ramp(0xFF8A8A, 0xE9406A, 0x8A2B9E), .Size = 0.013f, .Light = 0.8f, .FadeOut = 0.5f},
        .Placed = {.Height = ground}};
    // Without drag a flight lasts 2 * up / gravity, about 3.2 at speed 0 but 2.5 at speed 1, so
    // Life drops as speed grows.
    const Layer arcs{.Count = 50 + 195 * rich,
                     .Life = 2.9f + 0.4f * life - 0.6f * speed,
                     .Speed = {.Up = up, .Scatter = 0.34f + 0.13f * speed + 0.04f * rich, .Spread = 0.22f},
                     .Current = breeze,
                     .Moved = fall,
                     .Drawn = {.Colors = hot, .Size = 0.03f, .FadeIn = 0.12f, .FadeOut = 0.25f},
                     .Tail = {.Segments = 11, .Time = 0.45f + 0.15f * life, .Width = 0.011f, .Light = 1.1f},
                     .Placed = {.Height = ground}};
    // At 0.95 of the launch speed the spray peaks at about 0.9 of the arcs' height, since height
    // goes with the square of speed.
    const Layer spray{.Count = 280 + 1350 * rich,
                      .Life = 2.6f,
                      .Speed = {.Up = up * 0.95f, .Scatter = 0.3f + 0.25f * speed, .Spread = 0.5f},
                      .Current = breeze,
                      .Moved = fall,
                      .Drawn = {.Colors = hot, .Size = 0.013f, .Variety = 0.7f, .Twinkle = 0.4f, .Streak = 0.018f},
                      .Placed = {.Height = ground}};
    // Embers that hang in the air, and later crackle.
    const Layer embers{
        .Count = (8 + 40 * rich) * Swing(p["LifeTime2"], 3),
        .Life = 2 * Swing(p["LifeTime2"], 3),
        .From = {.Inner = 0.2f, .Outer = 0.75f},
        .Speed = {.Up = -0.06f},
        .Current = breeze,
        .Drawn = {.Shape = Star, .Colors = Ramp(0xFFE2C8, 0xFF9AA8, 0xE95972), .Size = 0.055f, .Twinkle = 0.7f},
        .Placed = {.Height = 0.15f}};
    const Layer crackles{
        .Count = 420 * After(rich, 0.33f),
        .Life = 1.4f,
        .From = {.Shape = Form::Disc, .Inner = 0.45f, .Outer = 0.62f, .Burst = 70},
        .Speed = {.Up = 0.15f, .Scatter = 0.75f, .Spread = 0.15f},
        .Moved = {.Drag = 3, .Gravity = 0.25f},
        .Drawn = {.Colors = Ramp(0xFFF0D0, 0xFFB070, 0xE95972), .Size = 0.012f, .FadeIn = 0.15f, .Streak = 0.12f},
        .Placed = {.Height = 0.45f}};
    // Life fits the leap: 2 * 1.15 / 1.7 is about 1.35, and in that time the jets also travel 0.57
    // inward, from 0.8 to about 0.23. Change Up, Gravity and Life together.
    const Layer crown{.Count = 1500 * After(rich, Late),
                      .Life = 1.35f,
                      .From = {.Shape = Form::Disc, .Inner = 0.8f, .Outer = 0.8f, .Jets = 12},
                      .Speed = {.Outward = -0.42f, .Up = 1.15f, .Scatter = 0.025f},
                      .Moved = {.Gravity = 1.7f},
                      .Drawn = {.Colors = Ramp(0xFFE8B0, 0xFFB060, 0xF0506A),
                                .Size = 0.009f,
                                .Light = 0.8f,
                                .FadeIn = 0.05f,
                                .Streak = 0.025f},
                      .Placed = {.Spin = 0.12f, .Height = ground}};
    const Layer light = Core(Glow, Color::Rgb(0xFF8088), 0.22f + 0.1f * rich, 1.5f, ground);

    return Spawning(p["SpawnRate"],
                    {.Layers = {dust, ripples, arcs, spray, embers, crackles, crown, light}, .Pitch = 17});
}

}  // namespace

// The second argument of each Swing in Compose equals the value listed here for that name, so the
// two should be kept alike.
View Alpha() {
    return Made(
        Compose,
        {{"SpawnRate", 2}, {"LifeTime", 2}, {"Velocity", 0.5f}, {"Frequency", 1}, {"Drag", 1}, {"LifeTime2", 3}});
}

}  // namespace orvak::fx
