#include "engine/fx/Haze.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/fx/SpriteSheet.h"

namespace orvak::fx {

namespace {

using glm::vec3;

constexpr float CellsAcross = 40, MostCells = 96;

// Bloom's clamp counts in these parts of a cell that is fully lit.
constexpr float ClampPerLight = 100;

// However much light there is, the haze stays below this, and keeps its hue.
constexpr float Ceiling = 0.6f;

float Brightest(vec3 light) {
    return std::max({light.r, light.g, light.b});
}

struct Grid {
    int Width, Height;
    std::vector<vec3> Cells = std::vector(static_cast<std::size_t>(Width * Height), vec3(0));

    vec3& At(int x, int y) { return Cells[static_cast<std::size_t>(y * Width + x)]; }

    // Shares light among the four cells round a place, so that it glides as the place moves.
    void Add(float x, float y, vec3 light) {
        x = std::clamp(x - 0.5f, 0.f, static_cast<float>(Width) - 1.001f);
        y = std::clamp(y - 0.5f, 0.f, static_cast<float>(Height) - 1.001f);
        const int left = static_cast<int>(x), top = static_cast<int>(y);
        const float right = x - static_cast<float>(left);
        const vec3 lower = light * (y - static_cast<float>(top)), upper = light - lower;
        At(left, top) += upper * (1 - right);
        At(left + 1, top) += upper * right;
        At(left, top + 1) += lower * (1 - right);
        At(left + 1, top + 1) += lower * right;
    }

    // Each cell hands this share of its light on to the next, in each of the four directions in turn.
    void Smear(float share) {
        const auto hand = [share](vec3& to, const vec3& from) { to += (from - to) * share; };
        for (int x = 1; x < Width; ++x)
            for (int y = 0; y < Height; ++y) hand(At(x, y), At(x - 1, y));
        for (int x = Width - 2; x >= 0; --x)
            for (int y = 0; y < Height; ++y) hand(At(x, y), At(x + 1, y));
        for (int y = 1; y < Height; ++y)
            for (int x = 0; x < Width; ++x) hand(At(x, y), At(x, y - 1));
        for (int y = Height - 2; y >= 0; --y)
            for (int x = 0; x < Width; ++x) hand(At(x, y), At(x, y + 1));
    }
};

Grid LightOf(const Picture& picture) {
    const float cell = std::min(picture.Box.X, picture.Box.Y) / CellsAcross;
    const auto cells = [cell](float length) { return std::min(std::round(length / cell), MostCells); };
    const Point perPixel{cells(picture.Box.X) / picture.Box.X, cells(picture.Box.Y) / picture.Box.Y};

    // Squaring a colour deepens it, so that the haze is richer than the pale sparks it comes from.
    std::vector<vec3> inks;
    for (const Ink& ink : picture.Inks) {
        const vec3 tint(ink.Tint.R, ink.Tint.G, ink.Tint.B);
        inks.push_back(tint * tint * (4 * perPixel.X * perPixel.Y * MeanLight(ink.Shape)));
    }

    Grid grid{static_cast<int>(cells(picture.Box.X)), static_cast<int>(cells(picture.Box.Y))};
    for (const Sprite& sprite : picture.Sprites)
        grid.Add(sprite.Centre.X * perPixel.X, sprite.Centre.Y * perPixel.Y,
                 inks[sprite.InkIndex] * (sprite.HalfLength * sprite.HalfWidth * Sprite::LightOf(sprite.Level)));
    return grid;
}

// From 1 in the middle to 0 on an oval that touches the edges, so that the box doesn't show.
float Vignette(const Grid& grid, int x, int y) {
    const auto out = [](int cell, int count) {
        return 2 * static_cast<float>(cell) / static_cast<float>(count - 1) - 1;
    };
    const float across = out(x, grid.Width), down = out(y, grid.Height);
    return glm::smoothstep(0.f, 0.75f, 1 - across * across - down * down + 0.3f * across * across * down * down);
}

}  // namespace

void GatherHaze(const Bloom& bloom, Picture& picture) {
    const bool blooms = bloom.Intensity > 0 && bloom.Clamp > 0 && bloom.Scatter >= 0 && !picture.Sprites.empty();
    if (!blooms) return picture.Haze.Clear(0, 0);
    const float intensity = std::min(bloom.Intensity, 100.f), scatter = std::min(bloom.Scatter, 1.f);

    Grid near = LightOf(picture);
    const float most = bloom.Clamp / ClampPerLight;
    for (vec3& light : near.Cells)
        if (Brightest(light) > most) light *= most / Brightest(light);
    near.Smear(0.3f);
    near.Smear(0.3f);
    Grid far = near;
    far.Smear(0.4f + 0.4f * scatter);
    far.Smear(0.4f + 0.4f * scatter);

    picture.Haze.Clear(near.Width, near.Height);
    for (int y = 0; y < near.Height; ++y) {
        for (int x = 0; x < near.Width; ++x) {
            const vec3 light = (near.At(x, y) * 0.55f + far.At(x, y) * (1.7f * scatter)) * intensity;
            const vec3 shown = light * (255 * Vignette(near, x, y) / (1 + Brightest(light) / Ceiling)) + 0.5f;
            picture.Haze.At(x, y) = {static_cast<std::uint8_t>(shown.r), static_cast<std::uint8_t>(shown.g),
                                     static_cast<std::uint8_t>(shown.b)};
        }
    }
}

}  // namespace orvak::fx
