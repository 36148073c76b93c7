/*
 * Composes a fixed picture from constants: a glow, sparks, a clinging shell and a ring, each
 * further out than the last. It reads no properties and so has no spawn rate to pass through
 * Spawning.
 */
#include "effects/Effects.h"
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// The first three particles, one inside the other. It is light, for the game is busy starting.
Composition Compose(const EffectProperties&) {
    // With the four particles of Core, the layers add up to 2714, whatever the state of the game.
    const Layer dust = Dust(Color::Rgb(0x8E9AB3), 150);
    // Emitted at 0.52 and held there, well inside the ring, which starts at 0.78.
    const Layer goo{.Count = 1500,
                    .Life = 4,
                    .From = {.Inner = 0.52f, .Outer = 0.52f},
                    .Current = {.Strength = 0.12f, .Frequency = 5},
                    .Moved = {.Shell = 0.52f, .Cling = 10},
                    .Drawn = {.Colors = Ramp(0x2040F0, 0x3481FF, 0x5AD2FF), .Size = 0.014f},
                    .Placed = {.Spin = 0.2f}};
    const Layer ring{.Count = 800,
                     .Life = 4,
                     .From = {.Shape = Form::Disc, .Inner = 0.78f, .Outer = 0.9f, .Blur = 0.015f},
                     .Moved = {.Whirl = 0.35f},
                     .Drawn = {.Colors = Ramp(0xFFEDB8, 0xFFD169, 0xFF9A30), .Size = 0.012f, .Streak = 0.08f}};
    // Scatter throws the sparks out from the middle and Drag slows them.
    const Layer sparks{.Count = 260,
                       .Life = 1.5f,
                       .Speed = {.Scatter = 0.5f, .Spread = 0.6f},
                       .Moved = {.Drag = 1},
                       .Drawn = {.Colors = Ramp(0xFFC9A8, 0xFF5C7A, 0xC8285E), .Size = 0.016f, .Streak = 0.1f}};
    const Layer light = Core(Glow, Color::Rgb(0xE95972), 0.28f, 1);

    return {.Layers = {dust, goo, ring, sparks, light}, .Roll = 18};
}

}  // namespace
}  // namespace orvak::fx

namespace orvak {

// The empty list suits a recipe that ignores its argument; Compose still takes one to fit the
// Recipe type.
View LoadScreenEffect() {
    return fx::Made(fx::Compose, {});
}

}  // namespace orvak
