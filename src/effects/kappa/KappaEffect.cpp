/*
 * Describes the Kappa effect as data: five layers of particles and light that Compose fills in and
 * KappaEffect hands to fx::Made to be turned into a view. Nothing is simulated here, so a change
 * of look is a change of these numbers.
 */
#include "effects/kappa/KappaEffect.h"

#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// Kappa plasm: a slow green broth of cells round a pale nucleus, with a few motes boiling off it.
Composition Compose(const EffectProperties&) {
    const Layer dust = Dust(Color::Rgb(0x6E8F7A), 120);
    // The body of the effect, with by far the most particles. They start between 0.25 and 0.7 from
    // the centre, a band that holds the shell radius of 0.55.
    const Layer broth{.Count = 1400,
                      .Life = 5,
                      .From = {.Inner = 0.25f, .Outer = 0.7f},
                      .Current = {.Strength = 0.18f, .Frequency = 3, .Churn = 0.3f},
                      .Moved = {.Whirl = 0.12f, .Shell = 0.55f, .Pull = 0.4f},
                      .Drawn = {.Colors = Ramp(0x2E7D32, 0x7CE36A, 0xD8FF9E), .Size = 0.018f, .Twinkle = 0.3f},
                      .Placed = {.Spin = 0.1f, .Throb = 0.06f}};
    // Only 40, but almost four times the size of the broth's grains, 0.07 to 0.018.
    const Layer cells{.Count = 40,
                      .Life = 6,
                      .From = {.Inner = 0.2f, .Outer = 0.6f},
                      .Current = {.Strength = 0.08f, .Frequency = 2},
                      .Moved = {.Drag = 0.5f},
                      .Drawn = {.Colors = Ramp(0x9FF07A, 0xC7FF9A, 0xF0FFE0),
                                .Size = 0.07f,
                                .Variety = 0.7f,
                                .Light = 0.5f,
                                .FadeIn = 0.3f}};
    // These start close to the nucleus, and their colours run from pale to dark, the other way
    // round from the broth and the cells.
    const Layer motes{.Count = 160,
                      .Life = 2,
                      .From = {.Inner = 0.1f, .Outer = 0.3f},
                      .Speed = {.Outward = 0.3f, .Up = 0.15f, .Spread = 0.7f},
                      .Moved = {.Drag = 0.8f},
                      .Drawn = {.Colors = Ramp(0xE6FFD0, 0xA8F080, 0x3E9A40), .Size = 0.012f, .Streak = 0.06f}};
    const Layer nucleus = Core(Glow, Color::Rgb(0xC8FFB0), 0.22f, 0.9f);
    return {.Layers = {dust, broth, cells, motes, nucleus}, .Roll = 8};
}

}  // namespace
}  // namespace orvak::fx

namespace orvak {

View KappaEffect() {
    // Compose reads none of its properties, so empty ones will do.
    return fx::Made(fx::Compose, {});
}

}  // namespace orvak
