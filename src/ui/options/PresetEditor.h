#pragma once

#include "core/MM.h"
#include "engine/Widgets.h"

namespace orvak {

struct PresetWidgets {
    struct Chip {
        Node* Whole = nullptr;
        Label* Amount = nullptr;
        Button* Remove = nullptr;
    };
    Node* presetParent = nullptr;
    std::vector<Chip> Chips;  // as many as there can be presets
    Node* Empty = nullptr;

    // The amount to add.
    Slider* bulkBuySlider = nullptr;
    Label* sliderAmountText = nullptr;
    Label* minValueText = nullptr;
    Label* maxValueText = nullptr;
    Button* LowerRange = nullptr;
    Button* HigherRange = nullptr;

    Button* addButton = nullptr;
    Button* Reverse = nullptr;
    Button* ToDefault = nullptr;
};

// Edits the bulk amounts. The amount in force follows when the options close.
class PresetEditor {
public:
    PresetEditor(MM& mm, const PresetWidgets& widgets);

    // Repairs the list, shows it, and puts the slider back to its first range.
    void SetBulkBuySettings(bool toDefault);

private:
    void AddNewBulkBuySetting();
    void SetOrderOnDraggedSetting(std::size_t from, std::size_t to);
    void SetMinMaxValues(int range);
    void SetSliderValueText();
    void ShowPresets();

    MM& mm;
    const PresetWidgets widgets;
    int currentMinMaxValue = 0;
};

}  // namespace orvak
