/*
 * Converts colours from hue or text and back to text, and measures how well two of them stand
 * apart.
 */
#include "engine/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace orvak {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000}, {"blue", 0x5B9BFF},   {"cyan", 0x6FE3F0},      {"green", 0x6FCC78},
    {"grey", 0x8E9AB3},  {"orange", 0xFFA040}, {"lightblue", 0xADD8E6}, {"purple", 0xB59CFF},
    {"red", 0xFF5C6C},   {"white", 0xFFFFFF},  {"yellow", 0xFFE066},
};

float Luminance(Color color) {
    // Undoes the sRGB curve first, since the weights below hold for linear light.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

}  // namespace

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [=](float offset) {
        // Only the fraction of the hue counts, so 1.25 equals 0.25. For hue 0, channel 5 gets the
        // full value while 3 and 1 get value * (1 - saturation), which is red.
        const float sector = std::fmod(offset + 6 * (hue - std::floor(hue)), 6.f);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (text == name) return Rgb(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;

    const std::string_view digits = text.substr(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // Refuses text with anything left over after the digits, such as "#12G", as well as an empty
    // or overflowing number.
    if (error != std::errc{} || end != digits.end()) return std::nullopt;
    switch (digits.size()) {
        // Doubles each digit: 0xABC becomes 0xAA0000 + 0xBB00 + 0xCC.
        case 3: return Rgb((value & 0xF00) * 0x1100 + (value & 0xF0) * 0x110 + (value & 0xF) * 0x11);
        case 6: return Rgb(value);
        case 8: return Rgba(value);
        default: return std::nullopt;
    }
}

std::string Color::Hex() const {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

float Contrast(Color a, Color b) {
    // The braces matter: this form of minmax returns values, while the one with two arguments
    // would return references to temporaries that are already gone.
    const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
    // White on black gives 1.05 / 0.05, which is 21.
    return (lighter + 0.05f) / (darker + 0.05f);
}

}  // namespace orvak
