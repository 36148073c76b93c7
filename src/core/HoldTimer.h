#pragma once

#include <functional>

#include "engine/Time.h"

namespace orvak {

class Button;

// Times one kind of long press. First the hold must last `Delay`; from then on it is no longer a tap, and if it lasts
// `Confirm` more, its action happens. MaxBuyCircle keeps the timers and advances them.
class HoldTimer {
public:
    struct Times {
        Seconds Delay;
        Seconds Confirm{};
        Seconds Linger = 0.1s;  // how long after its end a long press still isn't a tap
    };

    explicit HoldTimer(Times times) : Lengths(times) {}

    Times Lengths;

    void Start(std::function<void()> action);
    void Stop();

    // Starts with the button's press and stops with its release.
    void Bind(Button& button, std::function<void()> action);

    bool IsRunning() const { return running; }

    // While this holds, the click that ends the press must do nothing.
    bool IsPastDelay() const { return pastDelay; }
    // For a click that has been swallowed: the next one counts again.
    void EndDelay() {
        pastDelay = false;
        lingerLeft = {};
    }

    // From 0 to 1 over the confirm time.
    float Progress() const;

    // A timer that isn't allowed to count never gets past its delay, so the press stays a tap.
    void Advance(Seconds elapsed, bool counts = true);

private:
    std::function<void()> onHeld;
    bool running = false;
    bool pastDelay = false;
    Seconds held{}, confirmed{}, lingerLeft{};
};

}  // namespace orvak
