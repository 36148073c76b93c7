/*
 * Turns the SpawnRate property into one factor and uses it to scale the particle counts of five
 * layers, which together make up the picture of a turning cube around a sphere. The edges, fringe
 * and glints share one cube emitter and one placement, so they turn as one body, while the sphere
 * spins the other way. SimResetEffect hands this recipe and its starting value to fx::Made.
 * Effect::Draw runs the recipe again for each picture, so it should stay cheap and keep no state
 * of its own.
 */
#include "effects/Effects.h"
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// The simulation streams into a Data Cube. The centre stays dim enough to write on.
Composition Compose(const EffectProperties& p) {
    // The name must match the entry in SimResetEffect letter for letter, because EffectProperties
    // gives 0 for a name that it doesn't have.
    const float rich = Rise(p["SpawnRate"], 5000);
    const Colors cyan = Ramp(0xD8FCFF, 0x6FE3F0, 0x2488E0);
    const Emitter cube{.Shape = Form::CubeEdges, .Inner = 0.66f, .Outer = 0.66f, .Blur = 0.006f};
    const Placement turning{.Yaw = 28, .Spin = 0.3f};

    const Layer dust = Dust(Color::Rgb(0x6FE3F0), 100 + 160 * rich);
    const Layer edges{.Count = 700 + 1900 * rich,
                      .Life = 2,
                      .From = cube,
                      .Drawn = {.Colors = cyan, .By = Shading::Chance, .Size = 0.014f, .Light = 0.8f, .Twinkle = 0.4f},
                      .Placed = turning};
    const Layer fringe{.Count = 200 + 1300 * rich,
                       .Life = 2,
                       .From = cube,
                       .Speed = {.Outward = 0.1f, .Spread = 0.6f},
                       .Drawn = {.Colors = cyan, .Size = 0.009f, .Light = 0.5f, .Streak = 0.3f},
                       .Placed = turning};
    // The radius 0.88 stands in both From and Moved, so a change of size has to reach all three
    // fields.
    const Layer sphere{
        .Count = 300 + 2000 * rich,
        .Life = 4,
        .From = {.Inner = 0.88f, .Outer = 0.88f},
        .Current = {.Strength = 0.1f, .Frequency = 4},
        .Moved = {.Shell = 0.88f, .Cling = 8},
        .Drawn = {.Colors = Ramp(0x2488E0, 0x40B8F0, 0x6FE3F0), .Size = 0.011f, .Light = 0.7f, .Twinkle = 0.4f},
        .Placed = {.Spin = -0.12f}};
    const Layer glints{.Count = 6 + 12 * rich,
                       .Life = 1.2f,
                       .From = cube,
                       .Drawn = {.Shape = Star, .Colors = cyan, .Size = 0.08f, .FadeIn = 0.4f},
                       .Placed = turning};

    return Spawning(p["SpawnRate"], {.Layers = {dust, edges, fringe, sphere, glints}, .Pitch = 26});
}

}  // namespace
}  // namespace orvak::fx

namespace orvak {

View SimResetEffect() {
    return fx::Made(fx::Compose, {{"SpawnRate", 5000}});
}

}  // namespace orvak
