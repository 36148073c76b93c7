#pragma once

#include "engine/Effect.h"
#include "engine/View.h"
#include "engine/fx/Composition.h"

// Each effect has a recipe in this folder. Most boil their stats down to one number, `rich`, from 0 to about 1.

namespace orvak::fx {

// The particles' effects, with the properties they start with.
View Alpha();
View Beta();
View Ceti();
View Delta();
View Epsilon();
View Fenix();
View Gamma();
View Helion();
View Ixion();
View Juno();

// What the recipes share.

View Made(Recipe recipe, EffectProperties properties);

using Colors = std::array<Color, 3>;

constexpr Colors Ramp(std::uint32_t first, std::uint32_t middle, std::uint32_t last) {
    return {Color::Rgb(first), Color::Rgb(middle), Color::Rgb(last)};
}

// How far a property has come, from 0 at nothing to 1 at `full`. The first levels count most, and there is always a
// little more to come: beyond `full` it tends to 1.2.
float Rise(float value, float full);

// 0 until a rise reaches `start`, then up to 1 with it: for what an effect gains later in the game.
float After(float rise, float start);

// Each particle gains one last flourish from here on.
inline constexpr float Late = 0.68f;

// A factor for a property that events throw far from its resting value: 1 at rest, and always between 1/3 and 3.
float Swing(float value, float resting);

// Faint motes far around, which give depth and fill a box that isn't square.
Layer Dust(Color color, float count);

// A steady light in the centre.
Layer Core(SpriteShape shape, Color color, float size, float light, float height = 0);

// The composition, emptied if nothing is spawned.
Composition Spawning(float rate, Composition composition);

}  // namespace orvak::fx
