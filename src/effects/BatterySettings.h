#pragma once

#include <array>

#include "core/Manager.h"
#include "effects/QualityRows.h"
#include "engine/View.h"

namespace orvak {

// The settings of which the player picks one value. The choices of each are counted from the lowest.
enum class DisplaySetting { FrameRate, CalcRate, Brightness, Bloom, RenderSpeed };

inline constexpr DisplaySetting EveryDisplaySetting[] = {DisplaySetting::FrameRate, DisplaySetting::CalcRate,
                                                         DisplaySetting::Brightness, DisplaySetting::Bloom,
                                                         DisplaySetting::RenderSpeed};

struct DisplayTuning {
    std::array<int, 4> FrameRates;
    std::array<double, 4> CalcRates;  // production ticks a second
    std::array<float, 3> BloomStrengths;
    std::array<float, 5> RenderSpeeds;
};

struct BatteryWidgets {
    Image* DarkenTheGame = nullptr;
};

// Lies over everything else, and dims it.
View DarkeningOverlay(BatteryWidgets& widgets);

// The display and performance settings: frame rate, calculation rate, brightness, bloom and effect tiers.
class BatterySettings : public Manager {
public:
    BatterySettings(MM& mm, const BatteryWidgets& widgets, const DisplayTuning& tuning);

    const DisplayTuning Tuning;
    float playRate = 1;  // of the effects

    // Repairs what is stored, and applies it.
    void CheckEverything();

    // What a new player starts with. Brightness and post-processing stay as they are.
    void SetNewGameDefaults();

    // For a device that can barely draw the first screen.
    void MinimizeGraphics();

    // A choice goes by its flag: `Select(&MM::FrameRate30)`.
    void Select(bool DisplayState::*choice);
    void Select(DisplaySetting setting, std::size_t choice);
    std::size_t Chosen(DisplaySetting setting) const;

    // A weak device isn't offered the highest choice of some settings.
    bool IsCapped(DisplaySetting setting) const;

    // Tutorials and tasks want a smooth screen. SetFrameRate brings the player's choice back.
    void TempSetFPStoAtLeast60();
    void SetFrameRate() { Apply(DisplaySetting::FrameRate); }

    void SetPostProcessing(bool on);
    void PostProcessingChecker();
    // The haze goes while the task center covers the station; the next check brings back what the settings say.
    void HidePostProcessing();

    // One row, one block, or every block that isn't locked.
    void SetQuality(QualityRow row, Quality quality);
    void SetBlockQuality(EffectBlock block, Quality quality);
    void SetAllQualities(Quality quality);

    void SetCompletelyDisabled(EffectBlock block, bool disabled);
    void SetAllCompletelyDisabled(bool disabled);
    void CheckRenderingComplexityBools();

private:
    void Start() override { CheckEverything(); }

    void Repair(DisplaySetting setting);
    void Apply(DisplaySetting setting);

    const BatteryWidgets widgets;
};

}  // namespace orvak
