#pragma once

#include "core/Manager.h"
#include "kit/Panels.h"
#include "save/SlotCard.h"

namespace orvak {

inline constexpr int SlotCount = 6;

struct SaveSlotWidgets {
    using Slot = SlotCardWidgets;
    using Confirmation = SlotConfirmationWidgets;

    PanelWidgets ManageSaveDataPanel;
    Numbered<Slot, 1, SlotCount> Slots;
    Confirmation ConfirmSave, ConfirmLoad;
};

struct SaveDataPanelWidgets;
// With the cloud's rows under this device's.
View SaveSlotsScreen(SaveSlotWidgets& widgets, SaveDataPanelWidgets& cloud);

// The menu of the player's own copies of the game. What it says of each is read from the file itself.
class SaveSlots : public Manager {
public:
    SaveSlots(MM& mm, const SaveSlotWidgets& widgets);

private:
    void Start() override;
    void UpdateSaveSlotText(int slot);
    void Ask(const SaveSlotWidgets::Confirmation& confirmation, int slot, std::string_view question);
    void SaveToSlot(int slot);
    void ImportSaveDataFromSlot(int slot);

    const SaveSlotWidgets widgets;
    int askedAbout = 1;
};

}  // namespace orvak
