/*
 * Steps the one bulk amount through the player's presets. A tap raises the index, then SetBBValue
 * tidies the presets, wraps the index, writes the amount on the pills and tells the listeners
 * through OnChanged.
 */
#include "particles/BulkBuy.h"

#include "core/MaxBuyCircle.h"
#include "kit/Buttons.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {

View BulkAmountPill(BulkBuyWidgets& widgets) {
    BulkBuyWidgets::Pill& pill = widgets.Pills.emplace_back();
    return PillButton("bulk", pill.Amount).Bind(pill.Step);
}

// The pills must all exist by now: the manager keeps its own copy of the list, and a pill added
// later would get neither a tap handler nor a text.
BulkBuy::BulkBuy(MM& mm, const BulkBuyWidgets& widgets) : Manager(mm), widgets(widgets) {
    for (const auto& pill : widgets.Pills) pill.Step->OnClick += [this] { ChangeBulkBuyValue(); };
}

void BulkBuy::Start() {
    for (const auto& pill : widgets.Pills)
        mm.MBC->BBS.Bind(*pill.Step, [this] { mm.Options->OpenSettingsMenuFromBB(); });
    CheckEverything();
}

void BulkBuy::CheckEverything() {
    currentBulkBuyChosen = 0;
    SetBBValue();
}

void BulkBuy::ChangeBulkBuyValue() {
    ++currentBulkBuyChosen;
    SetBBValue();
}

void BulkBuy::SetBBValue() {
    // Must come before the index is used, since it can shorten the list but never leaves it empty.
    // With the four defaults, a tap on x25 makes the index 4, which wraps to 0 and x1.
    CheckIfPresetIsSetCorrectly(false);
    if (currentBulkBuyChosen >= mm.bulkBuyPresetValues.size()) currentBulkBuyChosen = 0;
    BBval = mm.bulkBuyPresetValues[currentBulkBuyChosen];
    for (const auto& pill : widgets.Pills) pill.Amount->SetText("x" + std::to_string(BBval));
    OnChanged();
}

void BulkBuy::CheckIfPresetIsSetCorrectly(bool forceSetToDefault) {
    std::vector<int>& presets = mm.bulkBuyPresetValues;
    // Edits the player's own list in place: {0, 5, 2000} becomes {5, 1000}. The defaults step in
    // only when nothing is left or they are forced.
    std::erase_if(presets, [](int preset) { return preset < 1; });
    for (int& preset : presets) preset = std::min(preset, LargestPreset);
    if (presets.empty() || forceSetToDefault) presets = {1, 5, 10, 25};
    if (presets.size() > MaxPresets) presets.resize(MaxPresets);
}

}  // namespace orvak
