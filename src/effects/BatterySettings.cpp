/*
 * Keeps the player's display choices as groups of stored flags, and turns each group into one
 * working value. A choice comes in through Select, which sets its flag and clears the group's
 * others; Apply then repairs the group and hands the value to the platform, the tick handler, the
 * overlay or the renderer. Effect qualities take another path: their tiers are written per row,
 * and the renderer is told to update. Both paths meet in the bloom, whose strength depends on the
 * chosen level and on the switches that turn effects off.
 */
#include "effects/BatterySettings.h"

#include <algorithm>
#include <vector>

#include "effects/VFXManager.h"
#include "engine/Platform.h"
#include "loop/TickHandler.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using Flag = bool DisplayState::*;

// Precedence holds indices into Choices and must name each of them, or a flag stored alone could
// go unnoticed. With {0, 2, 3, 1} for the frame rate, stored flags for 30 and 120 give index 3, so
// 120 wins; no flag at all gives index 1, which is 30.
struct Group {
    std::vector<Flag> Choices;            // from the lowest
    std::vector<std::size_t> Precedence;  // which counts when several are stored; the last also when none is
    bool CappedOnWeakDevice = false;
};

// Indexed by DisplaySetting, so the rows must keep the order of that enum.
const Numbered<Group, DisplaySetting::FrameRate, DisplaySetting::RenderSpeed> Groups{{
    {{&MM::FrameRate15, &MM::FrameRate30, &MM::FrameRate60, &MM::FrameRate120}, {0, 2, 3, 1}, true},
    {{&MM::CalcRateMin, &MM::CalcRateLow, &MM::CalcRateMed, &MM::CalcRateMax}, {3, 2, 0, 1}, true},
    {{&MM::BrightnessMin, &MM::BrightnessLow, &MM::BrightnessMid, &MM::BrightnessHigh, &MM::BrightnessMax},
     {2, 1, 0, 3, 4}},
    {{&MM::BloomLow, &MM::BloomMed, &MM::BloomMax}, {2, 0, 1}, true},
    {{&MM::RenderSpeedMin, &MM::RenderSpeedLow, &MM::RenderSpeedMid, &MM::RenderSpeedHigh, &MM::RenderSpeedMax},
     {4, 2, 1, 0, 3}},
}};

// By choice.
constexpr float Darkness[] = {0xE6 / 255.f, 0xAA / 255.f, 0x64 / 255.f, 0x32 / 255.f, 0};
// The intensity is left out, as it comes from the tuning or is set to 0 when the bloom is shown.
constexpr Bloom Blooms[] = {
    {.Clamp = 30, .Scatter = 0.5f}, {.Clamp = 120, .Scatter = 0.7f}, {.Clamp = 170, .Scatter = 0.7f}};

// Clears the losers as well as setting the winner; the choice must be a valid index into the
// group.
void SetOnly(DisplayState& state, const Group& group, std::size_t choice) {
    for (const Flag flag : group.Choices) state.*flag = flag == group.Choices[choice];
}

}  // namespace

View DarkeningOverlay(BatteryWidgets& widgets) {
    const View overlay = View::Of<Image>().Named("darken").Hidden().Bind(widgets.DarkenTheGame);
    overlay.As().SetInteractable(false);
    return overlay;
}

// The widgets are copied, so DarkenTheGame has to point at the overlay before this runs; Apply
// uses the pointer later.
BatterySettings::BatterySettings(MM& mm, const BatteryWidgets& widgets, const DisplayTuning& tuning)
    : Manager(mm), Tuning(tuning), widgets(widgets) {}

void BatterySettings::CheckEverything() {
    // The first row speaks for all of them: if it has no flag, no quality counts as stored, and
    // the unlocked blocks start at Med with nothing switched off.
    if (TierOf(mm, QualityRows.front()) == QualityTier{}) {
        for (const EffectBlock block : EveryBlock) CompleteDisableOf(mm, block) = false;
        SetAllQualities(Quality::Med);
    }
    for (const DisplaySetting setting : EveryDisplaySetting) Apply(setting);
    CheckRenderingComplexityBools();
    mm.BatteryUltraEnabled = {};
}

void BatterySettings::SetNewGameDefaults() {
    mm.BatteryUltraEnabled = {};
    // On a weak device the two Max choices of calculation rate and bloom are stepped down to Med
    // as they are applied.
    for (const Flag choice : {&MM::FrameRate60, &MM::CalcRateMax, &MM::BloomMax, &MM::RenderSpeedMax}) Select(choice);
    SetAllQualities(Quality::Max);
}

void BatterySettings::MinimizeGraphics() {
    for (const Flag choice : {&MM::RenderSpeedLow, &MM::CalcRateLow, &MM::FrameRate15, &MM::BloomLow}) Select(choice);
    SetAllQualities(Quality::Min);
    // Has to follow SetAllQualities, which begins by switching the effects back on.
    SetAllCompletelyDisabled(true);
    SetPostProcessing(false);
}

// Finds the setting by searching the groups for the flag; a flag that is in none of them changes
// nothing.
void BatterySettings::Select(Flag choice) {
    for (const DisplaySetting setting : EveryDisplaySetting) {
        const std::vector<Flag>& choices = Groups[setting].Choices;
        const auto found = std::ranges::find(choices, choice);
        if (found != choices.end()) Select(setting, static_cast<std::size_t>(found - choices.begin()));
    }
}

void BatterySettings::Select(DisplaySetting setting, std::size_t choice) {
    SetOnly(mm, Groups[setting], choice);
    Apply(setting);
}

std::size_t BatterySettings::Chosen(DisplaySetting setting) const {
    const Group& group = Groups[setting];
    for (const std::size_t choice : group.Precedence) {
        if (mm.*group.Choices[choice]) return choice;
    }
    return group.Precedence.back();
}

bool BatterySettings::IsCapped(DisplaySetting setting) const {
    return mm.DeviceIsPixel6orMotoG && Groups[setting].CappedOnWeakDevice;
}

// Only the frame rate clears the flags that lose.
void BatterySettings::Repair(DisplaySetting setting) {
    const Group& group = Groups[setting];
    const auto store = [&](std::size_t choice) {
        if (setting == DisplaySetting::FrameRate) SetOnly(mm, group, choice);
        mm.*group.Choices[choice] = true;
    };
    // The exchange tests the highest flag and clears it in one step. On a weak device a stored 120
    // thus becomes 60, the choice just below it.
    if (IsCapped(setting) && std::exchange(mm.*group.Choices.back(), false)) store(group.Choices.size() - 2);
    // Writes the result back, so that a group with no flag gets its default stored.
    store(Chosen(setting));
}

void BatterySettings::Apply(DisplaySetting setting) {
    Repair(setting);
    // Read after the repair, which may have lowered the choice.
    const std::size_t choice = Chosen(setting);
    switch (setting) {
        case DisplaySetting::FrameRate: platform.SetFrameRate(Tuning.FrameRates[choice]); break;
        case DisplaySetting::CalcRate:
            mm.TH->TickSpeed = Tuning.CalcRates[choice];
            mm.CUST->TickBarChecker();
            break;
        case DisplaySetting::Brightness:
            widgets.DarkenTheGame->SetColor(Black.WithAlpha(Darkness[choice]));
            // The highest brightness has an alpha of 0, so the overlay is switched off; the lowest
            // has 230 / 255, about 0.9.
            widgets.DarkenTheGame->SetActive(Darkness[choice] > 0);
            break;
        case DisplaySetting::Bloom: PostProcessingChecker(); break;
        case DisplaySetting::RenderSpeed:
            // Stored first, so that the new rate is in place when the renderer updates.
            playRate = Tuning.RenderSpeeds[choice];
            mm.RM->UpdateRenderingSpeed();
            break;
    }
}

void BatterySettings::TempSetFPStoAtLeast60() {
    // Reading the flags directly works because Repair leaves the frame rate with a single one. The
    // stored choice isn't touched.
    if (mm.FrameRate15 || mm.FrameRate30) platform.SetFrameRate(60);
}

void BatterySettings::SetPostProcessing(bool on) {
    mm.PostProcDisable = !on;
    PostProcessingChecker();
}

void BatterySettings::PostProcessingChecker() {
    // The switch for the miscellaneous effects counts only while their menu is open; the other two
    // count everywhere.
    const bool off = mm.PostProcDisable || mm.BatteryALLCompleteDisable
                     || (mm.BatteryEtcCompleteDisable && mm.MN->aMiscRendMenuIsOpen());
    const std::size_t choice = Chosen(DisplaySetting::Bloom);
    Bloom bloom = Blooms[choice];
    bloom.Intensity = off ? 0 : Tuning.BloomStrengths[choice];
    mm.RM->SetBloom(bloom);
}

void BatterySettings::HidePostProcessing() {
    Bloom bloom = Blooms[Chosen(DisplaySetting::Bloom)];
    bloom.Intensity = 0;
    mm.RM->SetBloom(bloom);
}

void BatterySettings::SetQuality(QualityRow row, Quality quality) {
    TierOf(mm, row) = FlagsOf(quality);
    row.Block ? mm.RM->UpdateStat(*row.Block, row.Number) : mm.RM->UpdateEtc();
}

void BatterySettings::SetBlockQuality(EffectBlock block, Quality quality) {
    for (const QualityRow row : QualityRows) {
        if (row.Block == block && row.IsOffered()) SetQuality(row, quality);
    }
    // Once for the whole block, after its last row is written.
    mm.RM->RestartRendering();
}

void BatterySettings::SetAllQualities(Quality quality) {
    SetAllCompletelyDisabled(false);
    for (const EffectBlock block : EveryBlock) {
        // A locked block keeps its tiers.
        if (!LockOf(mm, block)) SetBlockQuality(block, quality);
    }
}

void BatterySettings::SetCompletelyDisabled(EffectBlock block, bool disabled) {
    CompleteDisableOf(mm, block) = disabled;
    mm.RM->CheckEverything();
}

// Flips a switch of its own and leaves those of the blocks alone, so their settings are still
// there when it is turned back.
void BatterySettings::SetAllCompletelyDisabled(bool disabled) {
    mm.BatteryALLCompleteDisable = disabled;
    mm.RM->CheckEverything();
    PostProcessingChecker();
}

// A row with several flags keeps the lowest; one with none is left so, and runs at Max.
void BatterySettings::CheckRenderingComplexityBools() {
    for (const QualityRow row : QualityRows) {
        QualityTier& tier = TierOf(mm, row);
        if (row.IsOffered() && tier != QualityTier{}) tier = FlagsOf(QualityOf(tier));
    }
    mm.RM->CheckEverything();
    PostProcessingChecker();
}

}  // namespace orvak
