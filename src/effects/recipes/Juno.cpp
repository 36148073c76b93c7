/*
 * Draws a disc of glowing matter that whirls round a hole, with a ring at its edge, stones further
 * out and late jets from the poles. `hole` is the measure the parts share: emitters start from it,
 * forces cling to it, and the composition receives it as Hole. Spawning sets that Hole to zero as
 * well when nothing is spawned.
 */
#include "effects/EffectSetters.h"
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Stones round a black hole.
Composition Compose(const EffectProperties& p) {
    // The spawn rate is expected to grow huge: the starting 500 gives a `rich` of only 0.02.
    // `hole` runs from 0.17 to just under 0.28.
    const float rich = Rise(p["SpawnRate"], 100'000), hole = 0.17f + 0.09f * Rise(p["HoleSize"], 1.5f);
    // Stability lowers `wobble`, but since Rise stays below 1.2, `wobble` stays above 0.05 and the
    // strengths and blurs made from it remain positive.
    const float traction = Rise(p["Traction"], 1), wobble = 1.25f - Rise(p["Stability"], 1),
                reach = 0.64f + 0.22f * rich;
    const Noise shake{.Strength = 0.02f * wobble, .Frequency = 6};
    // The shell lies at the hole while the disc starts outside it, so Cling draws matter inward;
    // Traction speeds up both the whirl and the fall.
    const Forces infall{.Whirl = 0.32f + 0.25f * traction, .Shell = hole, .Cling = 0.06f + 0.1f * traction};
    const Colors glowing = Ramp(0xFFFFE0, 0xFF7038, 0xD00C30);
    // Inner is at most about 0.35 and `reach` at least 0.64, so the band can't turn inside out.
    const Emitter disc{.Shape = Form::Disc, .Inner = hole * 1.25f, .Outer = reach, .Blur = 0.02f * wobble};

    const Layer dust = Dust(Color::Rgb(0xFF6A5A), 140 + 200 * rich);
    const Layer glow{.Count = 160 + 160 * rich,
                     .Life = 4,
                     .From = disc,
                     .Moved = infall,
                     .Drawn = {.Shape = Mist,
                               .Colors = Ramp(0xFFA040, 0xF02818, 0x800820),
                               .By = Shading::Radius,
                               .Size = 0.04f,
                               .Light = 0.3f,
                               .Streak = 0.15f}};
    const Layer swirl{
        .Count = 1500 + 3300 * rich,
        .Life = 4,
        .From = disc,
        .Current = shake,
        .Moved = infall,
        .Drawn = {
            .Shape = Mist, .Colors = glowing, .By = Shading::Radius, .Size = 0.007f, .Light = 0.8f, .Streak = 0.1f}};
    // The ring of light that just escapes.
    const Layer ring{.Count = 320,
                     .Life = 1.5f,
                     .From = {.Shape = Form::Disc, .Inner = hole * 0.99f, .Outer = hole * 1.03f},
                     .Moved = {.Whirl = 0.4f},
                     .Drawn = {.Shape = Mist,
                               .Colors = Ramp(0xFFF0D0, 0xFFB060, 0xFF3434),
                               .Size = 0.009f,
                               .Light = 0.6f,
                               .Streak = 0.1f},
                     .Placed = {.FacesCamera = true}};
    // Appears from a SpawnRate of about 58,000, where `rich` passes 0.68, and has 350 particles at
    // 100,000.
    const Layer jets{
        .Count = 350 * After(rich, Late),
        .Life = 1.6f,
        .From = {.Shape = Form::Poles, .Inner = hole, .Outer = hole},
        .Speed = {.Outward = 0.42f, .Scatter = 0.025f, .Spread = 0.4f},
        .Drawn = {.Colors = Ramp(0xFFD0B0, 0xFF5A48, 0xC00C48), .Size = 0.012f, .Light = 0.7f, .Streak = 0.12f}};
    // Straddles the edge of the disc, from 0.8 to 1.12 times `reach`. The stones whirl at about
    // half the disc's speed and cling a third as much, so they lag behind the glow and fall in
    // more slowly.
    const Layer stones{
        .Count = 36 + 130 * rich,
        .Life = 9,
        .From = {.Shape = Form::Disc, .Inner = reach * 0.8f, .Outer = reach * 1.12f, .Blur = 0.05f + 0.12f * wobble},
        .Current = shake,
        .Moved = {.Whirl = 0.16f + 0.12f * traction, .Shell = hole, .Cling = 0.02f + 0.03f * traction},
        .Drawn = {.Shape = Stone,
                  .Colors = Ramp(0xE8C0B0, 0xF89878, 0xFF7048),
                  .Size = 0.028f,
                  .Variety = 0.75f,
                  .FadeIn = 0.1f,
                  .FadeOut = 0.15f,
                  .Tumble = 1.2f}};

    // Hole must be the same value the layers were built on, or the ring and the disc would no
    // longer fit round it.
    return Spawning(p["SpawnRate"], {.Layers = {dust, ring, glow, swirl, jets, stones},
                                     .Pitch = 13,
                                     .Roll = 14,
                                     .Tempo = 1 / PlayRateOf(Particle::Juno, 1),
                                     .Hole = hole});
}

}  // namespace

// Traction and Stability start at 0.05 of their `full`, which Rise lifts to about 0.12.
View Juno() {
    return Made(Compose, {{"SpawnRate", 500}, {"HoleSize", 0.1f}, {"Traction", 0.05f}, {"Stability", 0.05f}});
}

}  // namespace orvak::fx
