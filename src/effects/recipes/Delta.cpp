/*
 * Builds the Delta effect: orbs of two sizes, faint murk and threads of bubbles, all carried by
 * one noise field and turned together, with a ring of pearls outside them. The shared reach sets
 * how far out the drifting layers go, and the shared tide makes the threads trace the same flow
 * that moves the orbs. Delta() lists the properties that Compose looks up by name.
 */
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Orbs adrift on a slow tide.
Composition Compose(const EffectProperties& p) {
    const float rate = Rise(p["SpawnRate"], 300), life = Rise(p["LifeTime"], 70), rich = 0.6f * rate + 0.4f * life;
    // Drag enters only here, as a divisor: the drifting layers are given no forces of their own,
    // so the tide's strength is where both Intensity and Drag take effect.
    const Noise tide{.Strength = 0.06f * Swing(p["Intensity"], 20) / Swing(p["Drag"], 1),
                     .Frequency = 5 * Swing(p["Frequency"], 2),
                     .Churn = 0.3f};
    const Colors mint = Ramp(0xC8FFB0, 0x7CFFA9, 0x2CD6C8);
    // From 0.66 to 0.78 as rich goes from 0 to 1, short of the pearls at 0.86. The threads'
    // Outward speed is reach / 7 because their Life is 7, so they travel one reach in a lifetime:
    // at rich 0.5 that is 0.72, at a speed of about 0.1. Change that Life and the divisor
    // together.
    const float reach = 0.66f + 0.12f * rich;
    const Placement turning{.Spin = 0.1f};

    const Layer dust = Dust(Color::Rgb(0x7CFFA9), 120 + 200 * rich);
    // A few large, very faint sprites; at a Light of 0.12 they can overlap without hiding the
    // orbs.
    const Layer murk{.Count = 10 + 10 * rich,
                     .Life = 7,
                     .From = {.Inner = 0.2f, .Outer = reach},
                     .Current = tide,
                     .Drawn = {.Shape = Mist,
                               .Colors = Ramp(0x20B070, 0x149A80, 0x1070A0),
                               .By = Shading::Chance,
                               .Size = 0.24f,
                               .Light = 0.12f,
                               .FadeIn = 0.4f},
                     .Placed = turning};
    // Threads of fine bubbles show the tide.
    const Layer threads{
        .Count = 600 + 3800 * rich,
        .Life = 7,
        .From = {.Inner = 0.12f, .Outer = 0.13f, .Blur = 0.02f, .Jets = 4 + static_cast<int>(12 * rich)},
        .Speed = {.Outward = reach / 7, .Scatter = 0.005f},
        .Current = tide,
        .Drawn = {.Colors = mint, .Size = 0.011f, .Light = 0.75f, .FadeIn = 0.25f, .Twinkle = 0.3f},
        .Placed = turning};
    const Layer smallOrbs{.Count = 50 + 190 * rich,
                          .Life = 5 + 3 * life,
                          .From = {.Inner = 0.4f, .Outer = reach},
                          .Speed = {.Outward = 0.015f},
                          .Current = tide,
                          .Drawn = {.Shape = Orb,
                                    .Colors = mint,
                                    .By = Shading::Chance,
                                    .Size = 0.028f,
                                    .Variety = 0.7f,
                                    .Growth = 1.3f,
                                    .Light = 0.85f,
                                    .FadeOut = 0.15f},
                          .Placed = turning};
    // About three times the size of the small orbs, so there are far fewer: 22 against 240 at rich
    // 1. They also live longer, which makes their slow growth visible.
    const Layer greatOrbs{.Count = 10 + 12 * rich,
                          .Life = 7 + 3 * life,
                          .From = {.Inner = 0.42f, .Outer = reach},
                          .Current = tide,
                          .Drawn = {.Shape = Orb,
                                    .Colors = mint,
                                    .By = Shading::Chance,
                                    .Size = 0.085f,
                                    .Variety = 0.35f,
                                    .Growth = 1.25f,
                                    .FadeOut = 0.1f},
                          .Placed = turning};
    // The pearls keep out of the tide and the shared turning; Whirl alone carries them round, so
    // the ring holds its shape.
    const Layer pearls{
        .Count = 130 * After(rich, Late),
        .Life = 6,
        .From = {.Shape = Form::Disc, .Inner = 0.86f, .Outer = 0.92f, .Blur = 0.02f},
        .Moved = {.Whirl = 0.25f},
        .Drawn = {.Shape = Orb, .Colors = Ramp(0xF0F080, 0xA0FFD0, 0x40C8FF), .By = Shading::Chance, .Size = 0.026f},
        .Tail = {.Segments = 5, .Time = 1.5f, .Width = 0.006f, .Light = 0.5f},
        .Placed = {.Pitch = 6, .Roll = -24}};
    const Layer light = Core(Glow, Color::Rgb(0x7CFFA9), 0.2f + 0.08f * rich, 0.9f);

    return Spawning(p["SpawnRate"], {.Layers = {dust, murk, threads, smallOrbs, greatOrbs, pearls, light}});
}

}  // namespace

// The values for Frequency, Drag and Intensity repeat the second arguments of their Swing calls in
// Compose; keep each pair alike.
View Delta() {
    return Made(Compose, {{"SpawnRate", 2}, {"LifeTime", 1.5f}, {"Frequency", 2}, {"Drag", 1}, {"Intensity", 20}});
}

}  // namespace orvak::fx
