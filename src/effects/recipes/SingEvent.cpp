/*
 * Draws a collapse towards one point from two properties: AttractionForce drives the infalling
 * particles, and StickDist sets the radius that the point and the disc are built around. The
 * recipe derives both numbers first, then returns four layers under one tilted view.
 * SingEventEffect supplies the property names and their starting values, which the recipe looks up
 * by the same names.
 */
#include "effects/Effects.h"
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Everything falls into one point.
Composition Compose(const EffectProperties& p) {
    // A Rise of 0 gives a skin of 0.14 and a Rise of 1 gives 0.30.
    const float force = Rise(p["AttractionForce"], 250), skin = 0.14f + 0.16f * Rise(p["StickDist"], 10);
    const Colors violet = Ramp(0x4030E0, 0x9050FF, 0xE890F0);

    // More force means more particles with shorter lives: from 500 living 2 seconds at force 0 to
    // 1500 living 1.2 at force 1.
    const Layer infall{
        .Count = 500 + 1000 * force,
        .Life = 2.0f - 0.8f * force,
        .From = {.Inner = 0.7f, .Outer = 1.1f},
        .Moved = {.Whirl = 0.15f, .Pull = 0.45f + 0.55f * force},
        .Drawn = {.Colors = violet, .Size = 0.011f, .Light = 0.8f, .FadeIn = 0.3f, .FadeOut = 0.2f, .Streak = 0.11f}};
    const Layer point{.Count = 500,
                      .Life = 1.2f,
                      .From = {.Inner = skin, .Outer = skin},
                      .Current = {.Strength = 0.4f, .Frequency = 10, .Churn = 3},
                      .Moved = {.Shell = skin, .Cling = 12},
                      .Drawn = {.Colors = violet, .Size = 0.012f, .Streak = 0.04f},
                      .Placed = {.Throb = 0.08f}};
    // The inner radius follows the skin, so the disc starts outside the point: a skin of 0.30 puts
    // it at 0.39, still within the outer 0.85.
    const Layer disc{.Count = 1200,
                     .Life = 2.5f,
                     .From = {.Shape = Form::Disc, .Inner = skin * 1.3f, .Outer = 0.85f},
                     .Moved = {.Whirl = 1.1f, .Cling = 0.4f},
                     .Drawn = {.Shape = Mist,
                               .Colors = Ramp(0xFF90D8, 0xA050FF, 0x4030E0),
                               .By = Shading::Radius,
                               .Size = 0.008f,
                               .Streak = 0.09f}};
    const Layer light = Core(Star, Color::Rgb(0xE0C0FF), 0.6f, 0.9f);

    return {.Layers = {infall, point, disc, light}, .Pitch = 16, .Roll = -12};
}

}  // namespace
}  // namespace orvak::fx

namespace orvak {

View SingEventEffect() {
    return fx::Made(fx::Compose, {{"AttractionForce", 250}, {"StickDist", 1}});
}

}  // namespace orvak
