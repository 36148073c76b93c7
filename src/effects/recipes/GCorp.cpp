/*
 * Builds a globe of particles held to a shell, with tailed routes leaving its surface and a tilted
 * ring around it. `radius`, `surface` and `globe` are shared by land and routes, so the two turn
 * and tilt as one. Compose sits in an unnamed namespace, which lets each recipe file use that
 * name, and GCorpEffect reaches it as fx::Compose from the outer namespace.
 */
#include <algorithm>

#include "effects/Effects.h"
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// The corporation's globe, with its trade routes.
Composition Compose(const EffectProperties& p) {
    // The starting SpawnRate of 300 is already `full`, so `rich` begins at 1 and the land at 3500
    // particles; 600 gives only 1.1.
    const float rich = Rise(p["SpawnRate"], 300), life = 2 * Swing(p["LifeTime"], 2), radius = 0.6f;
    const Forces held{.Shell = radius, .Cling = 9 * Swing(p["Stick"], 1) * Swing(p["Attraction"], 1)};
    const Colors green = Ramp(0x0CA858, 0x53FF72, 0xD0FFB0);
    // Clamping keeps Height within -0.5 to 0.5 however far `y` is thrown.
    const Placement globe{.Roll = p["z"], .Spin = 0.2f, .Height = 0.1f * std::clamp(p["y"], -5.f, 5.f)};
    const Emitter surface{.Inner = radius, .Outer = radius};

    const Layer dust = Dust(Color::Rgb(0x53FF72), 100 + 120 * rich);
    const Layer land{.Count = 900 + 2600 * rich,
                     .Life = 2 * life,
                     .From = surface,
                     .Current = {.Strength = 0.06f, .Frequency = 7, .Churn = 0.05f},
                     .Moved = held,
                     .Drawn = {.Colors = green, .Size = 0.011f, .Light = 0.7f, .Twinkle = 0.3f},
                     .Placed = globe};
    // The shell lies at 0.48, inside the surface at 0.6, so routes launched outward are drawn back
    // below where they began.
    const Layer routes{.Count = 10 + 40 * rich,
                       .Life = life,
                       .From = surface,
                       .Speed = {.Outward = 0.3f, .Scatter = 0.3f},
                       .Moved = {.Shell = radius * 0.8f, .Pull = 1.6f * Swing(p["Attraction"], 1)},
                       .Drawn = {.Colors = Ramp(0xD0FFB0, 0x53FF72, 0x20C878), .Size = 0.028f},
                       .Tail = {.Segments = 14, .Time = 1.4f, .Width = 0.007f},
                       .Placed = globe};
    // Takes the globe's Height but not its Roll: it moves up and down with the globe, yet `z`
    // doesn't tilt it.
    const Layer ring{.Count = 300 + 900 * rich,
                     .Life = 4,
                     .From = {.Shape = Form::Disc, .Inner = 0.82f, .Outer = 0.92f},
                     .Moved = {.Whirl = 0.2f},
                     .Drawn = {.Colors = green, .By = Shading::Chance, .Size = 0.009f, .Light = 0.7f, .Streak = 0.15f},
                     .Placed = {.Roll = 16, .Height = globe.Height}};

    return Spawning(p["SpawnRate"], {.Layers = {dust, land, routes, ring}});
}

}  // namespace
}  // namespace orvak::fx

namespace orvak {

// LifeTime and Attraction start above their resting values of 2 and 1, so their factors begin at
// about 1.11 rather than 1.
View GCorpEffect() {
    return fx::Made(fx::Compose,
                    {{"SpawnRate", 300}, {"LifeTime", 3}, {"Attraction", 1.5f}, {"Stick", 1}, {"y", 0}, {"z", 0}});
}

}  // namespace orvak
