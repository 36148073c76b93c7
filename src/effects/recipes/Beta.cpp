/*
 * Builds the Beta effect: particles held to the surface of a turning sphere and moved about on it
 * by noise, with strings that leave it, drops that sink to it from outside and a ring around it.
 * One radius feeds the birth places, the forces and the noise, so the layers stay on the same
 * surface when SphereSize changes it. Beta() lists the properties that Compose looks up by name.
 */
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Goo that creeps over a sphere and drips back on to it.
Composition Compose(const EffectProperties& p) {
    const float rich = 0.6f * Rise(p["SpawnRate"], 600) + 0.4f * Rise(p["LifeTime"], 90);
    // The radius is 0.5 when the SphereSize rise is 0 and 0.7 when it is 1, which still leaves a
    // gap to the ring that starts at 0.84.
    const float pull = Rise(p["Attraction"], 200), radius = 0.5f + 0.2f * Rise(p["SphereSize"], 3);
    // The Drag property acts only here, as a divisor of the noise's strength; the forces below
    // have fixed drags of their own. Dividing the frequency by the radius keeps the pattern in
    // scale with the sphere: at a Frequency swing of 1 it is 7.2 for a radius of 0.5 and 5.1 for
    // 0.7, so their product stays 3.6.
    const Noise creep{.Strength = 0.15f * Swing(p["Intensity"], 1) / Swing(p["Drag"], 1),
                      .Frequency = 3.6f * Swing(p["Frequency"], 1) / radius,
                      .Churn = 0.22f,
                      .Octaves = 2 * Swing(p["Octaves"], 3),
                      .Lacunarity = 2.3f * Swing(p["Lacunarity"], 3),
                      .Roughness = 0.35f * Swing(p["Roughness"], 0.5f)};
    // Shell has to be the radius at which skin gives birth; otherwise the particles would start
    // off the surface and be drawn across to it.
    const Forces cling{.Drag = 1, .Shell = radius, .Cling = 5 + 8 * pull};
    const Emitter skin{.Inner = radius, .Outer = radius};
    // Shared by the layers from slime to drops, so that they turn as one body. The ring repeats
    // the Roll of 15 without the Spin, so a new tilt has to be set in both places.
    const Placement turning{.Roll = 15, .Spin = 0.16f};

    const Layer dust = Dust(Color::Rgb(0x3481FF), 120 + 200 * rich);
    const Layer slime{.Count = 190 + 190 * rich,
                      .Life = 7,
                      .From = skin,
                      .Current = creep,
                      .Moved = cling,
                      .Drawn = {.Shape = Mist,
                                .Colors = Ramp(0x1430C8, 0x1E5CFF, 0x3C9CFF),
                                .Size = 0.065f,
                                .Light = 0.55f,
                                .FadeIn = 0.4f},
                      .Placed = turning};
    const Layer goo{.Count = 1200 + 2000 * rich,
                    .Life = 7,
                    .From = skin,
                    .Current = creep,
                    .Moved = cling,
                    .Drawn = {.Colors = Ramp(0x2040F0, 0x3481FF, 0x5AD2FF),
                              .Size = 0.015f,
                              .Variety = 0.6f,
                              .Light = 0.8f,
                              .FadeIn = 0.45f,
                              .FadeOut = 0.15f},
                    .Placed = turning};
    // No noise moves this layer, so it keeps an even coat on the sphere where creep gathers or
    // parts the others.
    const Layer film{
        .Count = 1300 + 1500 * rich,
        .Life = 2.5f,
        .From = skin,
        .Moved = cling,
        .Drawn = {.Colors = Ramp(0x2858FF, 0x3481FF, 0x48A8FF), .Size = 0.011f, .Light = 0.85f, .FadeIn = 0.3f},
        .Placed = turning};
    const Layer beads{.Count = 60 + 140 * rich,
                      .Life = 6,
                      .From = skin,
                      .Current = creep,
                      .Moved = cling,
                      .Drawn = {.Shape = Orb,
                                .Colors = Ramp(0x2860FF, 0x3481FF, 0x7CD8FF),
                                .Size = 0.02f,
                                .Variety = 0.7f,
                                .Growth = 1.8f,
                                .Light = 0.8f},
                      .Placed = turning};
    // Strings of it that are flung off and sink back.
    const Layer strings{
        .Count = 300 + 1400 * rich,
        .Life = 3.2f,
        .From = {.Inner = radius, .Outer = radius, .Blur = 0.018f, .Jets = 4 + static_cast<int>(10 * rich)},
        .Speed = {.Outward = 0.36f, .Spread = 0.06f},
        .Current = {.Strength = 0.08f, .Frequency = 4},
        .Moved = {.Drag = 0.5f, .Shell = radius, .Pull = 1.1f + 0.9f * pull},
        .Drawn = {.Colors = Ramp(0x3481FF, 0x62C4FF, 0x3060FF), .Size = 0.02f, .Light = 0.7f},
        .Placed = turning};
    // Born 0.15 to 0.3 outside the shell and held far more weakly than the skin, with a Cling of
    // 0.4 against 5 at pull 0, so the drops sink slowly to the sphere.
    const Layer drops{.Count = 14 + 50 * rich,
                      .Life = 4,
                      .From = {.Inner = radius + 0.15f, .Outer = radius + 0.3f},
                      .Current = {.Strength = 0.05f},
                      .Moved = {.Shell = radius, .Cling = 0.4f + pull},
                      .Drawn = {.Shape = Orb, .Colors = Ramp(0x8AD8FF, 0x4C9AFF, 0x3481FF), .Size = 0.028f},
                      .Placed = turning};
    // A ring of what the sphere can no longer hold.
    const Layer ring{.Count = 1300 * After(rich, Late),
                     .Life = 4,
                     .From = {.Shape = Form::Disc, .Inner = 0.84f, .Outer = 0.92f},
                     .Current = {.Strength = 0.025f, .Frequency = 9},
                     .Moved = {.Whirl = 0.25f},
                     .Drawn = {.Colors = Ramp(0x3481FF, 0x7CE4FF, 0x8060FF), .Size = 0.014f, .Streak = 0.08f},
                     .Placed = {.Roll = 15}};

    return Spawning(p["SpawnRate"], {.Layers = {dust, slime, goo, film, beads, strings, drops, ring}});
}

}  // namespace

// The names must match those in Compose letter for letter: they are plain strings, so the compiler
// can't catch a mismatch. The values for the names read through Swing repeat its second argument,
// such as 3 for Octaves.
View Beta() {
    return Made(Compose, {{"SpawnRate", 5},
                          {"LifeTime", 2},
                          {"Attraction", 1},
                          {"SphereSize", 0.1f},
                          {"Drag", 1},
                          {"Intensity", 1},
                          {"Roughness", 0.5f},
                          {"Octaves", 3},
                          {"Lacunarity", 3},
                          {"Frequency", 1}});
}

}  // namespace orvak::fx
