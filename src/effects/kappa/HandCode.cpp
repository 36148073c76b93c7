#include "effects/kappa/HandCode.h"

#include "engine/Platform.h"

namespace orvak {
namespace {

// A slow bob at rest, and a wave that rocks it about its centre.
constexpr Animation::Key IdleKeys[] = {
    {0s, {}}, {HandCode::IdleRound / 2, {.Offset = {0, -12}}}, {HandCode::IdleRound, {}}};
constexpr Animation Idle{IdleKeys, Animation::Easing::InOut, true};

constexpr Animation::Key WaveKeys[] = {{0s, {}},
                                       {0.25s, {.Degrees = -18}},
                                       {0.5s, {.Degrees = 14}},
                                       {0.75s, {.Degrees = -18}},
                                       {1s, {.Degrees = 14}},
                                       {HandCode::WaveLength, {}}};
constexpr Animation Waving{WaveKeys, Animation::Easing::InOut};

}  // namespace

HandCode::HandCode(Scene& scene, const KappaWidgets& widgets) : Component(scene, *widgets.Hand), widgets(widgets) {
    widgets.HandText->SetText(HandTextOptions[0]);
}

void HandCode::Shown() {
    Handimator.Wave = false;
    widgets.Hand->Play(&Idle);
    Run(Animate());
}

// Stands in for the events at the end of the hand's idle round.
Routine HandCode::Animate() {
    for (;;) {
        co_await Wait(IdleRound);
        RollForAltText();
        RollForWave();
        if (Handimator.Wave) {
            widgets.Hand->Play(&Waving);
            co_await Wait(WaveLength);
            ResetWave();
            widgets.Hand->Play(&Idle);
        }
    }
}

void HandCode::RollForWave() {
    waveroll = platform.RandomInt(0, 30);
    if (waveroll == 1) Handimator.Wave = true;
    waveroll = -1;
}

void HandCode::ResetWave() {
    Handimator.Wave = false;
}

void HandCode::RollForAltText() {
    textroll = platform.RandomInt(0, 40);
    // 0 gives the fifth text, 1 the fourth, 2 the third, 3 the second, and all else the first.
    const int text = textroll < 4 ? 4 - textroll : 0;
    widgets.HandText->SetText(HandTextOptions[static_cast<std::size_t>(text)]);
    textroll = -1;
}

}  // namespace orvak
