/*
 * Lays the cover that hides a switch of scenes and fades it in or out over several frames. Both
 * directions share Fade; Covering ends by setting animationDone, Uncovering by hiding the cover.
 */
#include "events/LoadingScreen.h"

#include "engine/Scene.h"
#include "kit/Basics.h"
#include "kit/Theme.h"

namespace orvak {
namespace {

Routine Fade(Node* cover, float from, float to, const Scene* clock) {
    const Seconds began = clock->Now();
    for (Seconds gone{}; gone < LoadingScreen::FadeTime; gone = clock->Now() - began) {
        // Follows the clock, not the frame count: 0.075 s into a fade from 0 to 1, the alpha is
        // 0.5.
        cover->SetAlpha(from + (to - from) * static_cast<float>(gone / LoadingScreen::FadeTime));
        co_await NextFrame();
    }
    // The loop ends without drawing the last value.
    cover->SetAlpha(to);
}

}  // namespace

View LoadingScreen::Cover() {
    return Box({.Base = theme::BackdropDeep}, {Icon("sailing", theme::QuietText, theme::Touch).AlignX(Align::Center),
                                               Quiet("Loading").AlignX(Align::Center)})
        .Named("scene-cover")
        .Justify(Align::Center)
        .Gap(theme::Gap)
        .Blocking(Blocks::Everything)
        .Hidden();
}

Routine LoadingScreen::Covering(Node* cover, const Scene* clock) {
    animationDone = false;
    // Cleared before it shows, so the cover doesn't flash.
    cover->SetAlpha(0);
    cover->Show();
    co_await Fade(cover, 0, 1, clock);
    SetAnimationDone();
}

Routine LoadingScreen::Uncovering(Node* cover, const Scene* clock) {
    cover->SetAlpha(1);
    cover->Show();
    co_await Fade(cover, 1, 0, clock);
    UnloadLoadingScreenScene(*cover);
}

}  // namespace orvak
