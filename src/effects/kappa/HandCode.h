#pragma once

#include <array>
#include <string_view>

#include "effects/kappa/KappaWidgets.h"
#include "engine/Component.h"

namespace orvak {

// The hand's animation: it waves while `Wave` is on.
struct HandAnimator {
    bool Wave = false;
};

// A hand beside the Kappa scene that now and then waves, or says something other than its welcome. Its idle loop
// rolls for both at the end of each round.
class HandCode : public Component {
public:
    HandCode(Scene& scene, const KappaWidgets& widgets);

    // One in thirty rolls waves.
    void RollForWave();
    void ResetWave();
    // Mostly the welcome; each other text one roll in forty.
    void RollForAltText();

    static constexpr std::array<std::string_view, 5> HandTextOptions{
        "Welcome..\n\n..Do you need a hand?\n\n..Take a look below...",
        "What times is it...?\n\n\n\nI wish someone would buy me a watch...",
        "Do you realize how hard it is to write all this with one hand..?\n\n",
        "...Where did I leave my glasses...",
        "Remember to stretch your fingers!",
    };

    HandAnimator Handimator;
    int waveroll = -1, textroll = -1;  // the last draws, while they are used

    // A round of the idle loop, and a wave.
    static constexpr Seconds IdleRound = 4s, WaveLength = 1.5s;

private:
    void Shown() override;
    Routine Animate();

    const KappaWidgets widgets;
};

}  // namespace orvak
