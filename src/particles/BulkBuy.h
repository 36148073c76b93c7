#pragma once

#include <vector>

#include "core/Manager.h"
#include "engine/View.h"

namespace orvak {

struct BulkBuyWidgets {
    struct Pill {
        Button* Step = nullptr;
        Label* Amount = nullptr;
    };
    std::vector<Pill> Pills;
};

// "bulk", for the header of any sheet or menu that sells levels. Each has its own, which comes and goes with it.
View BulkAmountPill(BulkBuyWidgets& widgets);

// How many levels a tap on a buy button buys. One amount holds for the whole game, and steps through the player's
// presets.
class BulkBuy : public Manager {
public:
    static constexpr std::size_t MaxPresets = 8;
    static constexpr int LargestPreset = 1000;  // a price is added up level by level

    BulkBuy(MM& mm, const BulkBuyWidgets& widgets);

    int BBval = 1;

    // For whatever depends on the amount, such as the prices on the buttons.
    Hook<> OnChanged;

    // Goes back to the first preset.
    void CheckEverything();

    // Puts the chosen preset in force, also after the presets were edited or loaded.
    void SetBBValue();

    void CheckIfPresetIsSetCorrectly(bool forceSetToDefault);

private:
    void Start() override;
    void ChangeBulkBuyValue();

    const BulkBuyWidgets widgets;
    std::size_t currentBulkBuyChosen = 0;
};

}  // namespace orvak
