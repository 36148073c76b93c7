/*
 * Holds the curves that turn raw stats into bounded numbers, the two layers recipes share, and the
 * steps that wrap a recipe into a view or empty its composition.
 */
#include "effects/recipes/Recipes.h"

#include <algorithm>
#include <cmath>

namespace orvak::fx {

// `full` must be positive. Clamping at 0 keeps std::pow from a negative base, which would give
// NaN. The branches meet at 1: half of `full` gives 0.62, `full` 1, twice `full` 1.1.
float Rise(float value, float full) {
    const float share = std::max(value / full, 0.f);
    return share <= 1 ? std::pow(share, 0.7f) : 1.2f - 0.2f / share;
}

// `start` must be below 1, or the division fails. Rises above 1 are cut to 1.
float After(float rise, float start) {
    return std::clamp((rise - start) / (1 - start), 0.f, 1.f);
}

// `resting` must not be 0. Four times the resting value gives 7/5 = 1.4, a quarter gives 1/1.4,
// and zero or less gives 1/3.
float Swing(float value, float resting) {
    const float root = std::sqrt(std::max(value / resting, 0.f));
    return (1 + 3 * root) / (3 + root);
}

Layer Dust(Color color, float count) {
    return {.Count = count,
            .Life = 9,
            .From = {.Inner = 0.6f, .Outer = 2},
            .Speed = {.Scatter = 0.015f},
            .Drawn = {.Colors = {color, color, color},
                      .Size = 0.012f,
                      .Variety = 0.7f,
                      .Light = 0.6f,
                      .FadeIn = 0.3f,
                      .Twinkle = 0.6f},
            .Placed = {.Spin = 0.03f}};
}

// The layer gets `light` divided by 1.7, so a caller's 1.3 arrives as about 0.76.
Layer Core(SpriteShape shape, Color color, float size, float light, float height) {
    return {.Count = 4,
            .Life = 3,
            .Drawn = {.Shape = shape,
                      .Colors = {color, color, color},
                      .Size = size,
                      .Variety = 0.1f,
                      .Light = light / 1.7f,
                      .FadeIn = 0.5f,
                      .FadeOut = 0.5f},
            .Placed = {.Height = height, .FacesCamera = true}};
}

View Made(Recipe recipe, EffectProperties properties) {
    return View::Of<Effect>(recipe, std::move(properties));
}

// Recipes add base counts to what `rich` brings, so a zero rate alone would still leave particles.
// The layers stay in the list with a Count of 0.
Composition Spawning(float rate, Composition composition) {
    if (rate > 0) return composition;
    for (Layer& layer : composition.Layers) layer.Count = 0;
    composition.Hole = 0;
    return composition;
}

}  // namespace orvak::fx
