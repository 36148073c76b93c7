/*
 * Edits the list of bulk amounts in MM through the chips, slider and buttons it is given. Each
 * handler changes mm.bulkBuyPresetValues directly and then calls ShowPresets, which redraws the
 * chips from the list, so the list is the only record of the presets. The handlers capture this,
 * so the editor must stay at its address for as long as they can fire.
 */
#include "ui/options/PresetEditor.h"

#include <algorithm>

#include "particles/BulkBuy.h"

namespace orvak {
namespace {

// The slider covers the amounts in stretches, short enough for a finger to pick one.
constexpr int RangeLength = 200;
// Whole stretches only: a remainder of LargestPreset would lie beyond the last one, out of the
// slider's reach.
constexpr int RangeCount = BulkBuy::LargestPreset / RangeLength;

std::string Times(double amount) {
    return "x" + std::to_string(static_cast<int>(amount));
}

}  // namespace

PresetEditor::PresetEditor(MM& mm, const PresetWidgets& widgets) : mm(mm), widgets(widgets) {
    for (int index = 0; const PresetWidgets::Chip& chip : widgets.Chips) {
        // Each handler keeps its chip's position, not its amount. That works because ShowPresets
        // puts preset i on chip i and hides the chips past the end.
        chip.Remove->OnClick += [this, &mm, at = index++] {
            mm.bulkBuyPresetValues.erase(mm.bulkBuyPresetValues.begin() + at);
            ShowPresets();
        };
    }
    widgets.presetParent->OnReorder() +=
        [this](std::size_t from, std::size_t to) { SetOrderOnDraggedSetting(from, to); };
    widgets.bulkBuySlider->OnSlid += [this](double) { SetSliderValueText(); };
    // Adding RangeCount first keeps the sum from going below zero, so a step down from range 0
    // lands on the last one.
    widgets.LowerRange->OnClick += [this] { SetMinMaxValues((currentMinMaxValue + RangeCount - 1) % RangeCount); };
    widgets.HigherRange->OnClick += [this] { SetMinMaxValues((currentMinMaxValue + 1) % RangeCount); };
    widgets.addButton->OnClick += [this] { AddNewBulkBuySetting(); };
    widgets.ToDefault->OnClick += [this] { SetBulkBuySettings(true); };
    widgets.Reverse->OnClick += [this, &mm] {
        std::ranges::reverse(mm.bulkBuyPresetValues);
        ShowPresets();
    };
}

void PresetEditor::SetBulkBuySettings(bool toDefault) {
    mm.BB->CheckIfPresetIsSetCorrectly(toDefault);
    ShowPresets();
    SetMinMaxValues(0);
}

void PresetEditor::AddNewBulkBuySetting() {
    // The amount must be read before SetMinMaxValues, which puts the slider back to the low end of
    // its range.
    mm.bulkBuyPresetValues.push_back(static_cast<int>(widgets.bulkBuySlider->Value()));
    SetMinMaxValues(currentMinMaxValue);
    ShowPresets();
}

void PresetEditor::SetOrderOnDraggedSetting(std::size_t from, std::size_t to) {
    std::vector<int>& presets = mm.bulkBuyPresetValues;
    if (std::max(from, to) >= presets.size()) return;
    const int moved = presets[from];
    presets.erase(presets.begin() + static_cast<std::ptrdiff_t>(from));
    // The target counts places after the removal: in {1, 5, 25, 100}, moving 0 to 2 gives {5, 25,
    // 1, 100}. The last place is then the end of the shortened list, where insert is still valid.
    presets.insert(presets.begin() + static_cast<std::ptrdiff_t>(to), moved);
    ShowPresets();
}

void PresetEditor::SetMinMaxValues(int range) {
    currentMinMaxValue = range;
    // Range 0 runs from 1 to 200, since a preset of 0 would buy nothing; range 1 runs from 200 to
    // 400, sharing its edge with the one before.
    const double min = std::max(1, range * RangeLength);
    const double max = (range + 1) * RangeLength;
    widgets.minValueText->SetText(Times(min));
    widgets.maxValueText->SetText(Times(max));
    widgets.bulkBuySlider->SetRange({.Min = min, .Max = max, .Step = 1});
    widgets.bulkBuySlider->SetValue(min);
    SetSliderValueText();
}

void PresetEditor::SetSliderValueText() {
    widgets.sliderAmountText->SetText(Times(widgets.bulkBuySlider->Value()));
}

void PresetEditor::ShowPresets() {
    const std::vector<int>& presets = mm.bulkBuyPresetValues;
    for (std::size_t i = 0; i < widgets.Chips.size(); ++i) {
        widgets.Chips[i].Whole->SetActive(i < presets.size());
        if (i < presets.size()) widgets.Chips[i].Amount->SetText(Times(presets[i]));
    }
    widgets.Empty->SetActive(presets.empty());
    widgets.addButton->SetInteractable(presets.size() < BulkBuy::MaxPresets);
}

}  // namespace orvak
