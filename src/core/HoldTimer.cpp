/*
 * Counts a press in two stages, delay then confirmation, from the time passed to Advance, and runs
 * the action at most once per Start.
 */
#include "core/HoldTimer.h"

#include "engine/Widgets.h"

namespace orvak {

void HoldTimer::Start(std::function<void()> action) {
    onHeld = std::move(action);
    running = true;
    pastDelay = false;
    held = confirmed = lingerLeft = 0s;
}

void HoldTimer::Stop() {
    running = false;
    lingerLeft = Lengths.Linger;
}

void HoldTimer::Bind(Button& button, std::function<void()> action) {
    button.OnPress += [this, action = std::move(action)] { Start(action); };
    button.OnRelease += [this] { Stop(); };
}

float HoldTimer::Progress() const {
    return running && confirmed > 0s ? static_cast<float>(confirmed / Lengths.Confirm) : 0;
}

void HoldTimer::Advance(Seconds elapsed, bool counts) {
    if (lingerLeft > 0s && (lingerLeft -= elapsed) <= 0s) pastDelay = false;
    if (!running || !counts) return;

    held += elapsed;
    // Tests the previous step's pastDelay, so the step that crosses Delay adds nothing to
    // confirmed.
    if (pastDelay) confirmed += elapsed;
    pastDelay = held >= Lengths.Delay;
    if (pastDelay && confirmed >= Lengths.Confirm) {
        // The lingering starts with the release, however long that is in coming.
        running = false;
        // Emptied before the call, so an action that calls Start again keeps its new action.
        if (const auto action = std::exchange(onHeld, nullptr)) action();
    }
}

}  // namespace orvak
