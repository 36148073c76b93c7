#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvak {

// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float R = 0, G = 0, B = 0, A = 0;

    static constexpr Color Rgba(std::uint32_t rgba) {
        const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
    static constexpr Color Rgb(std::uint32_t rgb) { return Rgba(rgb << 8 | 0xFF); }
    static Color Hsv(float hue, float saturation, float value);

    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    std::string Hex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    // This colour as it looks when painted on an opaque ground.
    constexpr Color Over(Color ground) const {
        const auto mix = [this](float top, float bottom) { return top * A + bottom * (1 - A); };
        return {mix(R, ground.R), mix(G, ground.G), mix(B, ground.B), 1};
    }

    constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color White = Color::Rgb(0xFFFFFF);
inline constexpr Color Black = Color::Rgb(0x000000);
inline constexpr Color Clear{};

// How well two opaque colours stand apart, from 1 to 21. Text needs 4.5.
float Contrast(Color a, Color b);

}  // namespace orvak
