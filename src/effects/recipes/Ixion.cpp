/*
 * Lays clouds, stardust and stars along the same spiral arms, over a loose field of dust. The
 * number of arms, their reach and their sharpness come from the stats, and the three arm layers
 * share `arms`, `drift` and `turning`, without which they would slide apart. Jets and central
 * light follow the concentration alone.
 */
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// A spiral of stardust.
Composition Compose(const EffectProperties& p) {
    // SpawnRate weighs least in `rich`, yet it still decides in Spawning whether anything shows at
    // all. All three properties start at 1, which gives a `rich` of about 0.06.
    const float rate = Rise(p["SpawnRate"], 55), life = Rise(p["Lifetime"], 50), dense = Rise(p["Concentration"], 55);
    const float rich = 0.2f * rate + 0.4f * life + 0.4f * dense, reach = 0.66f + 0.27f * rich;
    const float grain = Swing(p["Scale"], 0.3f);
    // Intensity strengthens the eddies and Drag weakens them. Each factor lies between 1/3 and 3,
    // so the strength can't leave the range from 0.01 / 9 to 0.09, and Octaves stays within 0.5 to
    // 4.5.
    const Noise eddy{.Strength = 0.01f * Swing(p["Intensity"], 3) / Swing(p["Drag"], 1),
                     .Frequency = 7 * Swing(p["Freq"], 1),
                     .Octaves = 1.5f * Swing(p["Octaves"], 3),
                     .Lacunarity = 2 * Swing(p["Lacun"], 2)};
    // The arms change in steps: two below 0.38, three from exactly 0.38, four from 0.6.
    const int count = rich < 0.38f ? 2 : rich < 0.6f ? 3 : 4;
    // Takes a blur per layer, so clouds, dust and stars differ in softness but not in course.
    // Density sharpens the arms: the factor falls from 1.1 to 0.75 at `dense` 1 and stays above
    // 0.68 beyond it. Twist drops by one for each added arm, from 6.5 with two to 4.5 with four.
    const auto arms = [&](float blur) {
        return Emitter{.Shape = Form::Disc,
                       .Inner = 0.11f,
                       .Outer = reach,
                       .Blur = blur * (1.1f - 0.35f * dense),
                       .Jets = count,
                       .Twist = 8.5f - static_cast<float>(count)};
    };
    const Colors starlight = Ramp(0xD8F4FF, 0x47CCFF, 0x4A5CFF);
    const Forces drift{.Whirl = 0.015f};
    const Placement turning{.Spin = 0.17f};

    const Layer dust = Dust(Color::Rgb(0x8ADCFF), 160 + 260 * rich);
    const Layer clouds{.Count = 140 + 200 * rich,
                       .Life = 5,
                       .From = arms(0.06f),
                       .Current = eddy,
                       .Moved = drift,
                       .Drawn = {.Shape = Mist,
                                 .Colors = Ramp(0x47CCFF, 0x2078F0, 0x5A30D8),
                                 .By = Shading::Radius,
                                 .Size = 0.08f,
                                 .Light = 0.24f,
                                 .FadeIn = 0.4f},
                       .Placed = turning};
    // Grows fastest with the stats, from 1000 to 5800 particles at `rich` 1. Scale changes the
    // grain here and nowhere else; the stars have Scale2.
    const Layer stardust{.Count = 1000 + 4800 * rich,
                         .Life = 4 + 2 * life,
                         .From = arms(0.085f),
                         .Current = eddy,
                         .Moved = drift,
                         .Drawn = {.Colors = starlight,
                                   .By = Shading::Radius,
                                   .Size = 0.0105f * grain,
                                   .Variety = 0.7f,
                                   .Light = 0.9f,
                                   .Twinkle = 0.3f},
                         .Placed = turning};
    // Has no Jets, so it fills the gaps between the arms. It whirls at its own pace and doesn't
    // use `turning`.
    const Layer field{
        .Count = 350 + 1300 * rich,
        .Life = 5,
        .From = {.Shape = Form::Disc, .Outer = reach, .Blur = 0.06f},
        .Moved = {.Whirl = 0.1f},
        .Drawn = {.Colors = Ramp(0xFFF0D8, 0x70B8FF, 0x4A5CFF), .By = Shading::Radius, .Size = 0.009f, .Light = 0.7f}};
    const Layer stars{.Count = 14 + 60 * rich,
                      .Life = 3,
                      .From = arms(0.1f),
                      .Moved = drift,
                      .Drawn = {.Shape = Star,
                                .Colors = Ramp(0xFFFFFF, 0x8ADCFF, 0xFF9CE8),
                                .By = Shading::Chance,
                                .Size = 0.05f * Swing(p["Scale2"], 0.12f),
                                .FadeIn = 0.4f,
                                .Twinkle = 0.4f},
                      .Placed = turning};
    // Jets from the poles, once the dust is dense.
    const Layer jets{.Count = 300 * After(dense, Late),
                     .Life = 1.8f,
                     .From = {.Shape = Form::Poles, .Inner = 0.05f, .Outer = 0.05f},
                     .Speed = {.Outward = 0.55f, .Scatter = 0.02f, .Spread = 0.4f},
                     .Drawn = {.Colors = starlight, .Size = 0.012f, .Light = 0.7f, .Streak = 0.12f}};
    const Layer light = Core(Glow, Color::Rgb(0xBCE8FF), 0.25f + 0.08f * dense, 1.2f);

    return Spawning(p["SpawnRate"],
                    {.Layers = {dust, clouds, stardust, field, stars, jets, light}, .Pitch = 38, .Roll = 18});
}

}  // namespace

// From Drag downward, each value is also the resting value that Compose passes to Swing, as is
// Freq's, so those factors start at 1.
View Ixion() {
    return Made(Compose, {{"SpawnRate", 1},
                          {"Lifetime", 1},
                          {"Concentration", 1},
                          {"Freq", 1},
                          {"Drag", 1},
                          {"Lacun", 2},
                          {"Intensity", 3},
                          {"Scale", 0.3f},
                          {"Scale2", 0.12f},
                          {"Octaves", 3}});
}

}  // namespace orvak::fx
