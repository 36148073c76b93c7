/*
 * Picks a random look for Delta's effect by changing its drag or intensity until the pair passes
 * two tests, one for too strong and one for too weak. The frequency is never drawn, but it decides
 * which pairs are too strong.
 */
#include "effects/DeltaReRoll.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/Platform.h"

namespace orvak {
namespace {

constexpr float Drags[] = {0.05f, 0.1f, 0.3f, 0.5f, 0.8f, 1, 3, 5, 8, 10, 15, 20, 25, 30};
constexpr float Intensities[] = {0.1f, 0.25f, 0.5f, 0.8f, 1,  2,  3,  5,   8,   10,  13,  15, 20,
                                 25,   30,    40,   45,   50, 60, 80, 100, 150, 200, 300, 500};

// Every finite frequency is at most this, so such a row applies at all of them.
constexpr float Any = std::numeric_limits<float>::infinity();

// Too much: at least this intensity and this drag, at no more than this frequency.
constexpr DeltaCurrent TooStrong[] = {
    {3, 25, 0.1f},     {5, 15, 0.1f},      {10, 8, 0.1f},    {12, 20, Any},    {12, 15, 1.5f},    {12, 5, 0.1f},
    {15, 10, Any},     {15, 8, 1},         {20, 8, Any},     {20, 5, 1},       {20, 3, 0.1f},     {25, 5, Any},
    {25, 3, 1},        {30, 3, 1.5f},      {35, 3, Any},     {35, 1, 0.5f},    {35, 0.8f, 0.5f},  {40, 0.8f, 1},
    {50, 0.3f, 0.25f}, {50, 0.5f, 0.5f},   {50, 0.8f, 1.5f}, {60, 0.3f, 0.5f}, {60, 0.5f, 1},     {60, 0.8f, Any},
    {80, 0.3f, 1},     {80, 0.5f, Any},    {100, 0.3f, Any}, {150, 0.05f, 1},  {150, 0.1f, 0.5f}, {200, 0.1f, 1},
    {300, 0.1f, Any},  {500, 0.05f, 1.5f},
};

bool IsTooStrong(const DeltaCurrent& current) {
    // The top intensity passes with one exact pair only, drag 0.05 and frequency 2.
    if (current.Intensity == 500 && (current.Drag != 0.05f || current.Freq != 2)) return true;
    return std::ranges::any_of(TooStrong, [&](const DeltaCurrent& limit) {
        return current.Intensity >= limit.Intensity && current.Drag >= limit.Drag && current.Freq <= limit.Freq;
    });
}

bool IsWeak(const DeltaCurrent& current) {
    const float drag = current.Drag;
    // Exact comparison works because drawn drags come from the table above. At drag 8 an intensity
    // of 5 is weak, at drag 10 only 3 or less.
    const float strongestWeak = drag == 30 ? 1 : drag == 25 ? 2 : drag == 1 || drag == 8 ? 5 : 3;
    return current.Intensity <= strongestWeak;
}

}  // namespace

DeltaCurrent RandomReRoll(DeltaCurrent current, Platform& platform) {
    const auto oneOf = [&](std::span<const float> values) {
        return values[platform.RandomInt(0, static_cast<int>(values.size()))];
    };
    // A rejected draw isn't undone: the next one changes either value from there. Weak pairs get
    // through when the last draw gives 0, so they are rare but possible.
    do {
        if (platform.RandomInt(0, 2) == 0) {
            current.Drag = oneOf(Drags);
        } else {
            current.Intensity = oneOf(Intensities);
        }
    } while (IsTooStrong(current) || (IsWeak(current) && platform.RandomInt(0, 3) != 0));
    return current;
}

}  // namespace orvak
