/*
 * Builds the Epsilon effect: a crystal drawn by particles along the edges of a diamond, with a
 * smaller one inside it and shards that burst from its edges and are pulled back. The size of the
 * crystal feeds the birth places, the shell of the forces and the speed of the facets, so these
 * stay in proportion as it grows. Epsilon() lists the properties that Compose looks up by name.
 */
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Bursts of diamonds round one great crystal.
Composition Compose(const EffectProperties& p) {
    const float rate = Rise(p["BurstRate"], 20), lasting = Rise(p["Duration"], 30), size = Rise(p["BurstSize"], 30);
    // A plain mean, so each of the three properties counts for a third. The crystal grows from
    // 0.66 to 0.82 with it, which keeps it inside the belt at 0.85.
    const float rich = (rate + lasting + size) / 3, crystal = 0.66f + 0.16f * rich;
    const float burst = 16 + 16 * size, bursts = 3 + 5 * rate, life = 1.8f + 0.7f * lasting;
    const Colors violet = Ramp(0xF0C8FF, 0xAE71F8, 0x6A48F0);
    const Emitter edges{.Shape = Form::DiamondEdges, .Inner = crystal, .Outer = crystal, .Blur = 0.006f};
    const Placement turning{.Yaw = 22, .Spin = 0.25f};
    // Shell is the crystal's own size, so the shards are drawn back to the surface they burst
    // from.
    const Forces drawn{.Drag = 2.2f * Swing(p["Drag"], 1),
                       .Whirl = 0.04f * Swing(p["AttSpeed"], 4),
                       .Shell = crystal,
                       .Pull = (0.2f + 0.5f * Rise(p["Attraction"], 120)) * Swing(p["AttForce"], 50),
                       .Cling = 0.1f * Swing(p["StickForce"], 50)};
    // Burst takes a whole number, so the cast drops the fraction: a size rise of 0.3 gives 20.8,
    // and bursts of 20.
    const auto bursting = [&](float each) {
        return Emitter{
            .Shape = Form::DiamondEdges, .Inner = crystal, .Outer = crystal, .Burst = static_cast<int>(each)};
    };

    const Layer dust = Dust(Color::Rgb(0xAE71F8), 120 + 200 * rich);
    const Layer frame{
        .Count = 1300 + 1500 * rich,
        .Life = 2.5f,
        .From = edges,
        .Speed = {.Scatter = 0.004f},
        .Drawn = {.Colors = violet, .By = Shading::Chance, .Size = 0.015f, .Light = 0.8f, .Twinkle = 0.4f},
        .Placed = turning};
    // The inward speed is a share of the crystal's size, so the look doesn't depend on that size:
    // over a Life of 2.5 the facets cover 0.17 * 2.5, about 0.43 of it, and end at 0.57, short of
    // the heart at 0.42. At rich 0 there are none.
    const Layer facets{
        .Count = 2200 * rich,
        .Life = 2.5f,
        .From = edges,
        .Speed = {.Outward = -0.17f * crystal},
        .Drawn = {.Colors = Ramp(0xAE71F8, 0x7A4CF0, 0x3C40E0), .Size = 0.01f, .Light = 0.6f, .Streak = 0.3f},
        .Placed = turning};
    // Spins against the crystal and twice as fast, so the two diamonds stay distinct.
    const Layer heart{.Count = 300 + 600 * rich,
                      .Life = 2,
                      .From = {.Shape = Form::DiamondEdges, .Inner = crystal * 0.42f, .Outer = crystal * 0.42f},
                      .Drawn = {.Colors = Ramp(0xFFC8F4, 0xF07CF0, 0xAE71F8), .Size = 0.013f, .Light = 0.8f},
                      .Placed = {.Yaw = 35, .Spin = -0.5f}};
    // Count is the size of a burst times the number of bursts: a size rise of 0.5 and a rate of
    // 0.4 give 24 * 5, or 120 shards. A change to one factor has to reach Count as well as the
    // emitter.
    const Layer shards{.Count = burst * bursts,
                       .Life = life,
                       .From = bursting(burst),
                       .Speed = {.Outward = 0.15f, .Scatter = 0.62f + 0.1f * size, .Spread = 0.2f},
                       .Moved = drawn,
                       .Drawn = {.Shape = Diamond,
                                 .Colors = violet,
                                 .Size = 0.02f,
                                 .Variety = 0.6f,
                                 .Growth = 2.4f,
                                 .FadeIn = 0.1f,
                                 .FadeOut = 0.35f,
                                 .Twinkle = 0.2f},
                       .Tail = {.Segments = 5, .Time = 1.1f, .Width = 0.007f},
                       .Placed = turning};
    const Layer glints{
        .Count = 7 + 16 * rich,
        .Life = 1.2f,
        .From = edges,
        .Drawn = {.Shape = Star, .Colors = Ramp(0xFFFFFF, 0xE8C8FF, 0xAE71F8), .Size = 0.1f, .FadeIn = 0.4f},
        .Placed = turning};
    // Whirls against the crystal's Spin and isn't given the shared turning, which would otherwise
    // offset its motion.
    const Layer belt{.Count = 110 * After(rich, Late),
                     .Life = 5,
                     .From = {.Shape = Form::Disc, .Inner = 0.85f, .Outer = 0.9f},
                     .Moved = {.Whirl = -0.3f},
                     .Drawn = {.Shape = Diamond,
                               .Colors = Ramp(0xFF9CE8, 0xD8B0FF, 0x80C8FF),
                               .By = Shading::Chance,
                               .Size = 0.032f},
                     .Tail = {.Segments = 5, .Time = 1.2f, .Width = 0.006f, .Light = 0.5f},
                     .Placed = {.Roll = 14}};
    const Layer light = Core(Star, Color::Rgb(0xD8A8FF), 0.26f + 0.1f * rich, 1);

    // There is no SpawnRate among these properties, so BurstRate takes its place here.
    return Spawning(p["BurstRate"], {.Layers = {dust, frame, facets, heart, shards, glints, belt, light}, .Pitch = 16});
}

}  // namespace

// Drag, AttSpeed, AttForce and StickForce are listed with the same values that Compose gives to
// Swing as second arguments; change them in both places.
View Epsilon() {
    return Made(Compose, {{"BurstRate", 1},
                          {"Duration", 1},
                          {"BurstSize", 1},
                          {"Attraction", 0.2f},
                          {"Drag", 1},
                          {"AttSpeed", 4},
                          {"AttForce", 50},
                          {"StickForce", 50}});
}

}  // namespace orvak::fx
