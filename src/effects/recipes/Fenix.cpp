/*
 * Boils the stats down to `rich`, `horizon` and `height`, derives shared noise, emitters and
 * placements from them, and builds seven layers that stay aligned because they reuse those parts.
 * The horizon layers hang on `outer`, the pillar on `inner`, and the halo keeps a placement of its
 * own. The result goes through Spawning, which empties it at a rate of zero or less, and Made ties
 * the recipe to its starting values.
 */
#include <cmath>

#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// A horizon of fire round a pillar of flame.
Composition Compose(const EffectProperties& p) {
    // Both rises stay below 1.2 and the weights add up to 1, so `rich` stays below 1.2 too. The
    // starting values 5 and 2 give rises of about 0.035 and 0.076, hence a `rich` near 0.05 and
    // some 1110 flames.
    const float rate = Rise(p["SpawnRate"], 600), life = Rise(p["LifeTime"], 80), rich = 0.6f * rate + 0.4f * life;
    // The square root narrows Swing's range of 1/3 to 3 to about 0.58 to 1.73, so the radius
    // reacts less to a wild property than the noise does.
    const float horizon = (0.68f + 0.08f * rich) * std::sqrt(Swing(p["Horizon"], 7)),
                height = 0.75f + 0.6f * Rise(p["Scale"], 1.5f);
    // Intensity rests at 0, which Swing can't divide by, so value and resting point are both
    // shifted by 1. Intensity 0 gives a factor of 1, 3 gives Swing(4, 1) = 1.4, and -1 or less
    // gives 1/3.
    const Noise lick{.Strength = 0.13f * Swing(p["Intensity"] + 1, 1),
                     .Frequency = 8 * Swing(p["Frequency"], 4),
                     .Churn = 2.2f,
                     .Octaves = 2};
    const Colors fire = Ramp(0xFFD878, 0xF8641E, 0xA01424);
    // Inner equals Outer, so both emitters describe a circle rather than a band, with Blur as its
    // softness. They must keep the same radius, or the tongues would leave the rim.
    const Emitter ring{.Shape = Form::Disc, .Inner = horizon, .Outer = horizon, .Blur = 0.02f};
    const Emitter tongues{.Shape = Form::Disc, .Inner = horizon, .Outer = horizon, .Blur = 0.05f, .Jets = 23};
    // `height` scales the launch and the gravity alike, which keeps their ratio when Scale
    // changes.
    const Launch rising{.Up = 0.12f * height, .Spread = 0.7f};
    const Forces heat{.Gravity = -0.26f * height};
    // Two sets of angles let the horizon and the pillar tilt apart. The equal Height keeps their
    // bases level, and the opposite signs of Spin turn them against each other.
    const Placement outer{
        .Pitch = p["AngleX"], .Yaw = p["AngleY"], .Roll = p["AngleZ"], .Spin = 0.12f, .Height = -0.22f};
    const Placement inner{
        .Pitch = p["Angle2X"], .Yaw = p["Angle2Y"], .Roll = p["Angle2Z"], .Spin = -0.3f, .Height = -0.22f};

    const Layer dust = Dust(Color::Rgb(0xE06E4B), 100 + 160 * rich);
    // Shares emitter, launch, noise and forces with `flames`, so these fewer, four times larger
    // puffs follow the same tongues.
    const Layer blaze{.Count = 300 + 260 * rich,
                      .Life = 1.15f + 0.4f * life,
                      .From = tongues,
                      .Speed = rising,
                      .Current = lick,
                      .Moved = heat,
                      .Drawn = {.Shape = Mist,
                                .Colors = Ramp(0xFF9A30, 0xE84414, 0x801020),
                                .Size = 0.065f,
                                .Growth = 0.35f,
                                .Light = 0.5f,
                                .FadeOut = 0.6f,
                                .Streak = 0.12f},
                      .Placed = outer};
    const Layer flames{.Count = 1000 + 2200 * rich,
                       .Life = 1.15f + 0.5f * life,
                       .From = tongues,
                       .Speed = rising,
                       .Current = lick,
                       .Moved = heat,
                       .Drawn = {.Shape = Mist,
                                 .Colors = fire,
                                 .Size = 0.016f,
                                 .Growth = 0.4f,
                                 .Light = 0.7f,
                                 .FadeOut = 0.6f,
                                 .Streak = 0.13f},
                       .Placed = outer};
    const Layer rim{
        .Count = 500 + 400 * rich,
        .Life = 1.5f,
        .From = ring,
        .Moved = {.Whirl = 0.3f},
        .Drawn = {.Colors = Ramp(0xFFE8A8, 0xFFB040, 0xF06020), .Size = 0.015f, .Light = 0.7f, .Streak = 0.15f},
        .Placed = outer};
    // The inner ring feeds a pillar of flame that grows with the stats.
    const Layer pillar{
        .Count = 350 + 1200 * rich,
        .Life = 1.2f + 1.1f * rich,
        .From = {.Shape = Form::Disc, .Inner = 0.05f, .Outer = 0.17f + 0.1f * rich, .Blur = 0.02f, .Jets = 5},
        .Speed = {.Outward = -0.08f, .Up = 0.22f, .Spread = 0.5f},
        .Current = lick,
        .Moved = {.Gravity = -0.24f, .Whirl = 0.25f},
        .Drawn = {.Shape = Mist,
                  .Colors = fire,
                  .Size = 0.024f,
                  .Growth = 0.3f,
                  .Light = 0.5f,
                  .FadeOut = 0.6f,
                  .Streak = 0.12f},
        .Placed = inner};
    // Starts anywhere between the pillar and the horizon. The noise is its own, so Intensity and
    // Frequency don't reach the embers.
    const Layer embers{.Count = 60 + 380 * rich,
                       .Life = 4,
                       .From = {.Shape = Form::Disc, .Inner = 0.1f, .Outer = horizon},
                       .Speed = {.Up = 0.3f, .Spread = 0.5f},
                       .Current = {.Strength = 0.12f, .Frequency = 5},
                       .Moved = {.Whirl = 0.1f},
                       .Drawn = {.Colors = fire, .Size = 0.015f, .Twinkle = 0.6f, .Streak = 0.04f},
                       .Placed = outer};
    // Empty until `rich` passes 0.68; at 0.84 After gives 0.5, so 300 particles.
    const Layer halo{
        .Count = 600 * After(rich, Late),
        .Life = 1,
        .From = {.Shape = Form::Disc, .Inner = 0.3f, .Outer = 0.32f},
        .Speed = {.Outward = 0.12f, .Spread = 1},
        .Moved = {.Gravity = -0.15f, .Whirl = 0.4f},
        .Drawn = {.Colors = Ramp(0xFFF0C0, 0xFFB040, 0xF04820), .Size = 0.012f, .Light = 0.8f, .Streak = 0.08f},
        .Placed = {.Pitch = 6, .Height = 0.62f}};

    return Spawning(p["SpawnRate"], {.Layers = {dust, blaze, flames, rim, pillar, embers, halo}, .Pitch = 20});
}

}  // namespace

// The values for Horizon and Frequency equal the resting values in Compose, which makes their
// factors 1 at the start. Change them in both places.
View Fenix() {
    return Made(Compose, {{"SpawnRate", 5},
                          {"LifeTime", 2},
                          {"Horizon", 7},
                          {"Frequency", 4},
                          {"Scale", 0.35f},
                          {"Intensity", 0},
                          {"AngleX", 0},
                          {"AngleY", 0},
                          {"AngleZ", 0},
                          {"Angle2X", 0},
                          {"Angle2Y", 0},
                          {"Angle2Z", 0}});
}

}  // namespace orvak::fx
