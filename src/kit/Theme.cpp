/*
 * Holds the keyframes of the shared animations and picks colours that can be read. An empty pose
 * is the view at rest, which entrances end on. Both colour functions first lay their colour over
 * Card, so a translucent one is judged as it looks there.
 */
#include "kit/Theme.h"

namespace orvak::theme {
namespace {

constexpr float ReadableContrast = 4.5f;

constexpr Animation::Key FadeInKeys[] = {{0ms, {.Alpha = 0}}, {150ms, {}}};
// Alpha stays 0 until 200 ms, so the fade itself takes only the last 150.
constexpr Animation::Key FadeInLateKeys[] = {{0ms, {.Alpha = 0}}, {200ms, {.Alpha = 0}}, {350ms, {}}};
constexpr Animation::Key FadeOutKeys[] = {{0ms, {}}, {400ms, {.Alpha = 0}}};
constexpr Animation::Key SlideUpKeys[] = {{0ms, {.Alpha = 0, .Offset = {0, 60}}}, {150ms, {}}};
constexpr Animation::Key PopInKeys[] = {{0ms, {.Alpha = 0, .Scale = 0.92f}}, {150ms, {}}};
constexpr Animation::Key BounceKeys[] = {{0ms, {}}, {400ms, {.Offset = {0, -24}}}, {800ms, {}}};
constexpr Animation::Key SpinKeys[] = {{0ms, {.Scale = 0.5f, .Degrees = -360}}, {700ms, {}}};
constexpr Animation::Key PulseKeys[] = {{0ms, {}}, {600ms, {.Alpha = 0.5f, .Scale = 1.06f}}, {1200ms, {}}};
constexpr Animation::Key BreatheKeys[] = {{0ms, {}}, {900ms, {.Alpha = 0.55f}}, {1800ms, {}}};

}  // namespace

const Animation FadeIn{.Keys = FadeInKeys};
const Animation FadeInLate{.Keys = FadeInLateKeys};
const Animation FadeOut{.Keys = FadeOutKeys};
const Animation SlideUp{.Keys = SlideUpKeys};
const Animation PopIn{.Keys = PopInKeys};
const Animation Spin{.Keys = SpinKeys};
const Animation Bounce{.Keys = BounceKeys, .Ease = Animation::Easing::InOut, .Loops = true};
const Animation Pulse{.Keys = PulseKeys, .Ease = Animation::Easing::InOut, .Loops = true};
const Animation Breathe{.Keys = BreatheKeys, .Ease = Animation::Easing::InOut, .Loops = true};

Color Legible(Color accent) {
    // Each pass below mixes in 5% white, and ends because white itself passes on the dark Card.
    Color ink = accent.Over(Card);
    while (Contrast(ink, Card) < ReadableContrast) ink = White.WithAlpha(0.05f).Over(ink);
    return ink;
}

Color InkOn(Color surface) {
    const Color ground = surface.Over(Card);
    // The order is a preference: a white surface fails Text and takes Backdrop. Black is returned
    // unchecked when all three fail.
    for (const Color ink : {Text, Backdrop, White}) {
        if (Contrast(ink, ground) >= ReadableContrast) return ink;
    }
    return Black;
}

}  // namespace orvak::theme
