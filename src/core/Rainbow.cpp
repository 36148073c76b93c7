/*
 * Recolours an overlay in small steps for as long as the perk tree is open. Showing the component
 * starts the routine, which reads the level or prism count anew at each step, lets one of three
 * effects move the hue, saturation and brightness, and then paints them. These live in the object,
 * so a later showing goes on from the last colour.
 */
#include "core/Rainbow.h"

#include <algorithm>

#include "engine/Platform.h"
#include "engine/Scene.h"

namespace orvak {

Rainbow::Rainbow(MM& mm, Image& overlay, Options options, std::function<bool()> perkTreeIsOpen)
    : Component(mm.MainScene, overlay),
      mm(mm),
      overlay(overlay),
      options(options),
      perkTreeIsOpen(std::move(perkTreeIsOpen)) {}

void Rainbow::Shown() {
    if (options.IPnumber > 0 || options.Prism) Run(ColorChange());
}

Routine Rainbow::ColorChange() {
    const int perk = options.IPnumber;
    while (perkTreeIsOpen()) {
        const int level = perk > 0 ? mm.InfPLvl[perk] : 0;
        if (level < 1 && (perk == 1 || perk == 2)) {
            hue = sat = 0;
            bri = 0.25f;
        } else if (perk == 1) {
            Turn(level);
        } else if (perk == 2) {
            Flicker(level);
        } else if (level < 1 && options.Prism && mm.ChargedPrisms >= 1) {
            TurnBack(mm.ChargedPrisms);
        }
        overlay.SetColor(Color::Hsv(hue, sat, bri));
        co_await Wait(0.01s);
    }
}

void Rainbow::Turn(int level) {
    // At level 10 with no SpeedStart, a step adds 50 / 10000 = 0.005, so a full turn takes about
    // 200 steps.
    hue += std::min(5.f * level + options.SpeedStart, 120.f) / 10000;
    if (hue >= 1) hue = 0;
    sat = bri = std::min(0.05f * level + options.satStart, 1.f);
}

// Jumps to a random hue now and then, dimming just before.
void Rainbow::Flicker(int level) {
    const float speed = std::min(options.SpeedStart + 0.75f * std::min(level, 10), 100.f);
    // At the top speed of 100 the hue jumps once sinceFlicker reaches 0.25; at 90 it takes 10.25.
    const auto ripeness = [&] { return (sinceFlicker + speed - 0.25f) / 100; };
    sinceFlicker += static_cast<float>(scene.FrameLength().count());
    if (ripeness() >= 1) {
        hue = speed / 100 * platform.RandomInt(0, 100) / 100;
        sinceFlicker = 0;
    }
    const float dimming = ripeness() >= 0.9f ? sinceFlicker + 0.9f : 1;
    sat = bri = std::min((0.03f * level + options.satStart) / dimming, 1.f);
}

void Rainbow::TurnBack(int prisms) {
    hue -= std::min(5.f * prisms + options.SpeedStart, 140.f) / 10000;
    // The hue starts at 0, so the first step falls below it and goes on from 1, the same red.
    if (hue <= 0) hue = 1;
    sat = bri = 1;
}

}  // namespace orvak
