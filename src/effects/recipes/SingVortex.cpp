/*
 * Draws a tilted whirlpool whose size, density and motion come from five properties. The recipe
 * first works out a reach and one set of forces, then shares them between the layers: murk, stream
 * and stars all move by the same drain, and so keep together as they circle. Murk and stream also
 * share the rim they start from and a slow turn. SingVortexEffect lists the starting values under
 * the names that the recipe looks up.
 */
#include <cmath>

#include "effects/Effects.h"
#include "effects/recipes/Recipes.h"

namespace orvak::fx {
namespace {

using enum SpriteShape;

// A whirlpool that drains into nothing.
Composition Compose(const EffectProperties& p) {
    // The square root makes reach grow more slowly than the swing: four times the swing gives
    // twice the reach.
    const float rich = Rise(p["SpawnRate"], 140), reach = 0.88f * std::sqrt(Swing(p["Radius"], 5));
    // Drag divides the whirl, so a larger swing of it slows the circling; the quotient needs that
    // swing to be other than 0.
    const Forces drain{.Whirl = (0.25f + 0.3f * Rise(p["Attraction Speed"], 60)) / Swing(p["Drag"], 1),
                       .Cling = 0.22f + 0.2f * Rise(p["AttractionForce"], 100)};
    const Colors violet = Ramp(0x4030E0, 0xA060FF, 0xFFC8F0);
    const Emitter rim{.Shape = Form::Disc, .Inner = reach * 0.85f, .Outer = reach * 1.1f, .Blur = 0.14f, .Jets = 5};
    const Placement turning{.Spin = 0.1f};

    const Layer dust = Dust(Color::Rgb(0xB59CFF), 120 + 160 * rich);
    const Layer murk{.Count = 100 + 120 * rich,
                     .Life = 5,
                     .From = rim,
                     .Moved = drain,
                     .Drawn = {.Shape = Mist,
                               .Colors = Ramp(0x2820B0, 0x7030E0, 0xD060E0),
                               .Size = 0.11f,
                               .Growth = 0.2f,
                               .Light = 0.3f},
                     .Placed = turning};
    const Layer stream{
        .Count = 700 + 3200 * rich,
        .Life = 5,
        .From = rim,
        .Current = {.Strength = 0.02f, .Frequency = 7},
        .Moved = drain,
        .Drawn = {.Colors = violet, .Size = 0.012f, .Growth = 0.6f, .Light = 0.8f, .FadeOut = 0.2f, .Streak = 0.07f},
        .Placed = turning};
    const Layer stars{.Count = 15 + 55 * rich,
                      .Life = 5,
                      .From = {.Shape = Form::Disc, .Inner = reach * 0.7f, .Outer = reach},
                      .Moved = drain,
                      .Drawn = {.Shape = Star, .Colors = violet, .Size = 0.045f, .Twinkle = 0.4f}};

    return Spawning(p["SpawnRate"], {.Layers = {dust, murk, stream, stars}, .Pitch = 62, .Roll = 10, .Hole = 0.07f});
}

}  // namespace
}  // namespace orvak::fx

namespace orvak {

View SingVortexEffect() {
    // "Attraction Speed" has a space and "AttractionForce" has none; the lookups in Compose depend
    // on exactly these spellings.
    return fx::Made(
        fx::Compose,
        {{"SpawnRate", 140}, {"Radius", 5}, {"Drag", 0.5f}, {"Attraction Speed", 60}, {"AttractionForce", 100}});
}

}  // namespace orvak
