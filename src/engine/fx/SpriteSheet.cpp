/*
 * Paints pictures in software from shapes worked out by formula. Each shape becomes a stencil of
 * light, heat and solid, computed at first use and shared from then on. Prepare tints the stencils
 * into a sheet, and Paint samples that sheet for each sprite. Paint clears the canvas, stretches
 * the haze over it, then blends the sprites in the picture's order, so a sprite hides only what
 * was painted before it.
 */
#include "engine/fx/SpriteSheet.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace orvak::fx {

namespace {

constexpr int Cell = SpriteSheet::Cell;
constexpr int ShapeCount = static_cast<int>(SpriteShape::Void) + 1;

// Light hides this much of what is behind it. A crowd of sprites then tends to a bright form of their colour, where
// plain adding would burn out to white.
constexpr float Veil = 0.62f;

struct Texel {
    float Light = 0;  // in the ink's colour
    float Heat = 0;   // white, on top
    float Solid = 0;  // hides what is behind it, however dimly it is lit
};

float Bell(float distance, float width) {
    return std::exp(-distance * distance / (width * width));
}

// 1 well inside an edge, 0 on it.
float Inside(float distance, float edge, float softness) {
    // For the usual rim, with an edge of 0.97 and a softness of 0.45, this is 1 up to 0.52, a half
    // at 0.745 and 0 from 0.97 on, so the cell's corners stay dark.
    return 1 - glm::smoothstep(edge - softness, edge, distance);
}

// x runs along the sprite and y across it, from -1 to 1.
Texel TexelOf(SpriteShape shape, float x, float y) {
    const float r = std::hypot(x, y), rim = Inside(r, 0.97f, 0.45f);
    switch (shape) {
        case SpriteShape::Glow: return {(0.8f * Bell(r, 0.33f) + 0.25f * Bell(r, 0.65f)) * rim, 0.45f * Bell(r, 0.2f)};
        case SpriteShape::Mist: return {Bell(r, 0.48f) * rim};
        case SpriteShape::Line:
            return {(0.75f * Bell(y, 0.3f) + 0.25f * Bell(y, 0.65f)) * Inside(std::abs(y), 0.97f, 0.4f),
                    0.3f * Bell(y, 0.18f)};
        case SpriteShape::Star: {
            // The rays fade with what is left of the radius. In the corners that is below 0, and a
            // negative base with a broken power would give NaN, hence the max.
            const float rays = (Bell(x, 0.065f) + Bell(y, 0.065f)) * std::pow(std::max(0.97f - r, 0.f), 1.3f);
            return {std::min(1.f, rays + 0.7f * Bell(r, 0.2f) + 0.16f * Bell(r, 0.5f) * rim), 0.7f * Bell(r, 0.13f)};
        }
        case SpriteShape::Diamond: {
            // The sum is constant along a rhombus: the edge at 0.9 meets the x axis at 0.62 and
            // the y axis at 0.9.
            const float out = std::abs(x) * 1.45f + std::abs(y), body = Inside(out, 0.9f, 0.16f);
            const float facet = x < 0 ? (y < 0 ? 0.95f : 0.5f) : (y < 0 ? 0.65f : 0.28f);
            return {body * std::min(1.f, facet + 0.5f * Bell(out - 0.76f, 0.12f)) + 0.14f * rim * (1 - body),
                    x < 0 && y < 0 ? 0.28f * body : 0};
        }
        case SpriteShape::Orb: {
            const float glint = Bell(std::hypot(x + 0.3f, y + 0.36f), 0.15f);
            const float wall =
                (0.1f + 0.4f * r * r) * Inside(r, 0.85f, 0.1f) + 0.6f * Bell(r - 0.78f, 0.085f) * (1 + 0.4f * (x + y));
            return {std::min(1.f, wall + 0.4f * glint) * Inside(r, 0.97f, 0.1f), 0.6f * glint};
        }
        case SpriteShape::Stone: {
            const float angle = std::atan2(y, x);
            // Whole multiples of the angle close the outline without a seam where atan2 jumps. The
            // waves add up to 0.19 at most, so the edge stays between 0.59 and 0.97, inside the
            // cell.
            const float edge =
                0.78f + 0.09f * std::sin(2 * angle + 1) + 0.06f * std::sin(3 * angle) + 0.04f * std::sin(5 * angle + 2);
            const float body = Inside(r, edge, 0.14f),
                        lit = glm::smoothstep(-0.1f, 0.65f, -0.75f * y + 0.35f * x + 0.07f * std::sin(9 * x));
            return {body * (0.13f + 0.85f * lit), 0.03f * body, body};
        }
        case SpriteShape::Void: return {.Solid = Inside(r, 0.98f, 0.13f)};
    }
    return {};
}

using Stencil = std::array<Texel, Cell * Cell>;

const Stencil& StencilOf(SpriteShape shape) {
    static const std::vector<Stencil> stencils = [] {
        const auto across = [](int texel) { return static_cast<float>(2 * texel + 1) / Cell - 1; };
        std::vector<Stencil> all(ShapeCount);
        for (int index = 0; index < ShapeCount; ++index)
            for (int i = 0; i < Cell * Cell; ++i)
                all[index][i] = TexelOf(static_cast<SpriteShape>(index), across(i % Cell), across(i / Cell));
        return all;
    }();
    return stencils[static_cast<std::size_t>(shape)];
}

inline Pixel ToPixel(glm::vec4 value) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::min(static_cast<int>(channel + 0.5f), 255));
    };
    return {byte(value.r), byte(value.g), byte(value.b), byte(value.a)};
}

glm::vec4 FromPixel(Pixel pixel) {
    return {pixel.R, pixel.G, pixel.B, pixel.A};
}

// Between the four pixels round a place, whose own centres are at whole numbers.
inline glm::vec4 Sample(const Bitmap& bitmap, float x, float y) {
    // Stops one short of the last pixel so that left + 1 exists, which needs a bitmap of at least
    // two pixels each way. In a width of 64, x = 63 gives left 62 and right 1: pixel 63 exactly.
    const int left = std::clamp(static_cast<int>(x), 0, bitmap.Width - 2),
              top = std::clamp(static_cast<int>(y), 0, bitmap.Height - 2);
    const float right = std::clamp(x - static_cast<float>(left), 0.f, 1.f),
                down = std::clamp(y - static_cast<float>(top), 0.f, 1.f);
    const auto row = [&](int at) {
        return glm::mix(FromPixel(bitmap.At(left, at)), FromPixel(bitmap.At(left + 1, at)), right);
    };
    return glm::mix(row(top), row(top + 1), down);
}

void Stretch(const Bitmap& small, Bitmap& canvas) {
    const float perX = static_cast<float>(small.Width) / static_cast<float>(canvas.Width);
    const float perY = static_cast<float>(small.Height) / static_cast<float>(canvas.Height);
    // The extra entry repeats the last column, since Sample clamps. From 4 pixels to 16, x = 15
    // lands at 3.375 and blends row[3] with row[4].
    std::vector<glm::vec4> row(static_cast<std::size_t>(small.Width) + 1);
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x <= small.Width; ++x)
            row[x] = Sample(small, static_cast<float>(x), (static_cast<float>(y) + 0.5f) * perY - 0.5f);
        for (int x = 0; x < canvas.Width; ++x) {
            const float at = std::max((static_cast<float>(x) + 0.5f) * perX - 0.5f, 0.f);
            const int left = static_cast<int>(at);
            canvas.At(x, y) = ToPixel(glm::mix(row[left], row[left + 1], at - static_cast<float>(left)));
        }
    }
}

}  // namespace

// Heat is not counted, and light on a solid texel counts only as far as that texel can be seen
// through.
float MeanLight(SpriteShape shape) {
    static const auto means = [] {
        std::array<float, ShapeCount> all{};
        for (int index = 0; index < ShapeCount; ++index)
            for (const Texel& texel : StencilOf(static_cast<SpriteShape>(index)))
                all[index] += texel.Light * (1 - texel.Solid) / (Cell * Cell);
        return all;
    }();
    return means[static_cast<std::size_t>(shape)];
}

// Goes through ToPixel to agree with what Prepare stores: a solid of 0.001 rounds to 0 and does
// not count, one of 0.002 rounds to 1 and does.
bool HidesGround(SpriteShape shape) {
    return std::ranges::any_of(StencilOf(shape), [](const Texel& texel) {
        return ToPixel({0, 0, 0, texel.Solid * 255.f}).A > 0;
    });
}

bool SpriteSheet::Prepare(const std::vector<Ink>& wanted) {
    if (wanted == inks) return false;
    inks = wanted;
    image.Clear(2 * Cell, static_cast<int>(inks.size()) * Cell);
    // A light of 1 is stored as 128, which leaves room for twice as much; Brightness multiplies
    // Headroom back in.
    constexpr float Scale = 255.f / Headroom;
    for (int y = 0; y < image.Height; ++y) {
        const Ink& ink = inks[static_cast<std::size_t>(y / Cell)];
        const Stencil& stencil = StencilOf(ink.Shape);
        for (int x = 0; x < Cell; ++x) {
            const auto [light, heat, solid] = stencil[static_cast<std::size_t>(y % Cell * Cell + x)];
            const glm::vec4 lit(ink.Tint.R * light + heat, ink.Tint.G * light + heat, ink.Tint.B * light + heat,
                                Veil * light + heat);
            image.At(x, y) = ToPixel(lit * Scale);
            image.At(Cell + x, y) = ToPixel({0, 0, 0, solid * 255.f});
        }
    }
    return true;
}

void SpriteSheet::Paint(const Picture& picture, Bitmap& canvas) {
    // Prepare compares the inks alone, so without this it would take a sheet that has no image for
    // a ready one.
    if (image.Pixels.empty()) inks.clear();  // handed over
    Prepare(picture.Inks);
    canvas.Clear(static_cast<int>(picture.Box.X), static_cast<int>(picture.Box.Y));
    if (!picture.Haze.Pixels.empty()) Stretch(picture.Haze, canvas);
    for (const Sprite& sprite : picture.Sprites) PaintSprite(sprite, canvas);
}

void SpriteSheet::PaintSprite(const Sprite& sprite, Bitmap& canvas) const {
    const auto [centre, along, halfLength, halfWidth, ink, level] = sprite;
    // Half the size of the upright box round the turned sprite. The direction must have length 1:
    // with (0.6, 0.8), 10 and 5 the box reaches 10 across and 11 down.
    const float reachX = std::abs(along.X) * halfLength + std::abs(along.Y) * halfWidth;
    const float reachY = std::abs(along.Y) * halfLength + std::abs(along.X) * halfWidth;
    const auto pixel = [](float at, int size) {
        // Clamped before the cast, as a float beyond an int's range must not be converted. An edge
        // at 3.2 gives 3, the first pixel whose centre lies past it.
        return static_cast<int>(std::clamp(at + 0.5f, 0.f, static_cast<float>(size)));
    };
    const int left = pixel(centre.X - reachX, canvas.Width), right = pixel(centre.X + reachX, canvas.Width);
    const int top = pixel(centre.Y - reachY, canvas.Height), bottom = pixel(centre.Y + reachY, canvas.Height);

    constexpr float Half = (Cell - 1) / 2.f;
    // Ink 2 has its middle at 79.5 and spans rows 64 to 95. As u and v stay within 1, sampling
    // cannot bleed into the next ink.
    const Point middle{Half, static_cast<float>(ink * Cell) + Half};
    const float brightness = Brightness(level);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.X, dy = static_cast<float>(y) + 0.5f - centre.Y;
            const float u = (dx * along.X + dy * along.Y) / halfLength, v = (dy * along.X - dx * along.Y) / halfWidth;
            if (std::abs(u) >= 1 || std::abs(v) >= 1) continue;
            const float across = middle.X + u * Half, down = middle.Y + v * Half;
            const glm::vec4 texel =
                Sample(image, across, down) * brightness + glm::vec4(0, 0, 0, Sample(image, across + Cell, down).a);
            // The texel's colour already carries its weight, so only the ground is scaled: an
            // alpha of 102 leaves 60% of it.
            canvas.At(x, y) = ToPixel(texel + FromPixel(canvas.At(x, y)) * (1 - texel.a / 255));
        }
    }
}

}  // namespace orvak::fx
