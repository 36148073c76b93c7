#pragma once

#include <optional>
#include <vector>

#include "engine/fx/Picture.h"

// What an effect is made of, as plain data. Y is up, a ball of radius 1 just fills the effect's box, and times are in
// seconds.

namespace orvak::fx {

enum class Form {
    Ball,
    Disc,   // lying flat
    Poles,  // straight above and below
    CubeEdges,
    DiamondEdges,
};

// Where particles are born.
struct Emitter {
    Form Shape = Form::Ball;
    float Inner = 0, Outer = 0;  // the radii between which they appear
    float Blur = 0;              // how far they stray from the form
    int Jets = 0;                // so many wandering spots; on a disc, evenly spaced arms
    float Twist = 0;             // how far a disc's arms are wound, in radians for each unit of radius
    int Burst = 1;               // so many at once, from one spot
    float Pulse = 0;             // they come in waves, so many seconds apart
};

// The speeds they are born with.
struct Launch {
    float Outward = 0, Up = 0;
    float Scatter = 0;  // in any direction
    float Spread = 0;   // the share by which some are slower
};

// A slowly changing current that carries them along.
struct Noise {
    float Strength = 0;
    float Frequency = 3;
    float Churn = 0.5f;  // how fast it changes

    // Finer currents on top, each with so many times the frequency and the strength of the last.
    float Octaves = 1, Lacunarity = 2, Roughness = 0.5f;
};

struct Forces {
    float Drag = 0;
    float Gravity = 0;
    float Whirl = 0;  // round the upright axis, faster near it

    // Attraction to a sphere: a spring that pulls them towards it, and glue that takes them to it without a bounce.
    float Shell = 0, Pull = 0, Cling = 0;

    std::optional<float> Floor;  // the height at which they bounce
};

// What picks a particle's colour from its three.
enum class Shading { Age, Radius, Chance };

struct Look {
    SpriteShape Shape = SpriteShape::Glow;
    std::array<Color, 3> Colors{White, White, White};
    Shading By = Shading::Age;
    float Size = 0.02f;
    float Variety = 0.5f;  // how far a few are larger and most are smaller, from 0 to 1
    float Growth = 1;      // the size at death over the size at birth
    float Light = 1;
    float FadeIn = 0.15f, FadeOut = 0.4f;  // as shares of a life
    float Twinkle = 0;
    float Streak = 0;  // it is drawn out over the way it goes in this time
    float Tumble = 0;  // radians a second
};

// A line from each particle: back along its path, or, as a bolt, to the centre.
struct Trail {
    int Segments = 0;
    float Time = 1;
    float Width = 0.01f;
    float Light = 1;
    float Jag = 0;      // above 0 it is a bolt, as crooked as this
    float Flicker = 0;  // how often a second a bolt finds a new way
};

// How a layer lies in the effect.
struct Placement {
    float Pitch = 0, Yaw = 0, Roll = 0;  // degrees
    float Spin = 0;                      // radians a second, round its own upright axis
    float Height = 0;
    float Throb = 0;           // the share by which it swells and shrinks
    bool FacesCamera = false;  // its upright axis always points at the eye
};

// Particles of one kind.
struct Layer {
    float Count = 0;  // alive at a time
    float Life = 2;
    Emitter From;
    Launch Speed;
    Noise Current;
    Forces Moved;
    Look Drawn;
    Trail Tail;
    Placement Placed;
};

// A recipe gives the same layers in the same order whatever its properties; one that isn't wanted yet has no particles.
struct Composition {
    std::vector<Layer> Layers;
    float Pitch = 15, Roll = 0;  // the view it is composed for, in degrees
    float Tempo = 1;             // multiplies the play rate
    float Hole = 0;              // the radius of a black hole in the centre, which bends the light from behind it
};

}  // namespace orvak::fx
