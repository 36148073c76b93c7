#pragma once

#include "core/Family.h"
#include "core/Particle.h"

namespace orvak {

// The quality of one effect. One flag should be set; with none, the effect runs at Max.
struct QualityTier {
    bool Min = false, Low = false, Med = false, Max = false;

    bool operator==(const QualityTier&) const = default;
};

// Display and performance ("battery") settings. The flags on one line are a group of which one should be set.
struct DisplayState {
    bool FrameRate120 = false, FrameRate60 = false, FrameRate30 = false, FrameRate15 = false;
    bool CalcRateMax = false, CalcRateMed = false, CalcRateLow = false, CalcRateMin = false;
    bool RenderSpeedMax = false, RenderSpeedHigh = false, RenderSpeedMid = false, RenderSpeedLow = false,
         RenderSpeedMin = false;
    bool BrightnessMax = false, BrightnessHigh = false, BrightnessMid = false, BrightnessLow = false,
         BrightnessMin = false;
    bool BloomMax = false, BloomMed = false, BloomLow = false;
    bool PostProcDisable = false;

    // The effect of each stat, and the others: 1 Simulation Reset, 2 vortex, 3 Singularity Event, 4 G-Corp, 6 loop.
    PerStat<QualityTier> Battery;
    Numbered<QualityTier, 1, 6> BatteryEtc;

    // Effects that are switched off.
    bool BatteryALLCompleteDisable = false;
    PerParticle<bool> BatteryCompleteDisable;
    bool BatteryEtcCompleteDisable = false;

    // Rows that the player has pinned, so that the presets skip them.
    PerParticle<bool> BatteryLockOn;
    bool BatteryEtcLockOn = false;

    // Ultra mode, which Juno lacks: its switch on the main screen, and the one in the performance panel.
    Numbered<bool, Particle::Alpha, Particle::Ixion> UltraEnabled;
    Numbered<bool, Particle::Alpha, Particle::Ixion> BatteryUltraEnabled;
    bool alternateModeUIActive = false;  // The main screen shows those switches.

    bool particleRotationEnabled = true;
    bool hasTriggeredRotationOption = false;

    bool operator==(const DisplayState&) const = default;
};

}  // namespace orvak
