#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Layout.h"

namespace orvak::fx {

enum class SpriteShape {
    Glow,  // a hot point in a halo
    Mist,  // a halo alone
    Line,  // even along its length, so that several join up
    Star,
    Diamond,
    Orb,    // a bubble with a bright rim
    Stone,  // dark, lit on one side; hides what is behind it
    Void,   // black; hides what is behind it
};

struct Ink {
    SpriteShape Shape;
    Color Tint;

    bool operator==(const Ink&) const = default;
};

// A rectangle of light, in pixels from the top left of the effect's box.
struct Sprite {
    static constexpr int Levels = 32;

    // Levels are closer together in the dark, where the eye tells more of them apart.
    static constexpr float LightOf(int level) {
        return static_cast<float>((level + 1) * (level + 1)) / (Levels * Levels);
    }

    Point Centre;
    Point Along;  // a unit vector
    float HalfLength, HalfWidth;
    std::uint16_t InkIndex, Level;

    bool operator==(const Sprite&) const = default;
};

// Premultiplied. A colour may exceed its alpha: the excess is light, added to what lies below.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    int Width = 0, Height = 0;
    std::vector<Pixel> Pixels;

    void Clear(int width, int height) {
        Width = width;
        Height = height;
        Pixels.assign(static_cast<std::size_t>(width * height), {});
    }
    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }

    bool operator==(const Bitmap&) const = default;
};

// One frame of an effect: its haze stretched over the box, then its sprites in order.
struct Picture {
    Point Box;
    Bitmap Haze;  // coarse; empty without bloom
    std::vector<Ink> Inks;
    std::vector<Sprite> Sprites;

    bool operator==(const Picture&) const = default;
};

}  // namespace orvak::fx
