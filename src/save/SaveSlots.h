#pragma once

#include "core/Manager.h"
#include "kit/Panels.h"

namespace orvak {

inline constexpr int SlotCount = 6;

struct SaveSlotWidgets {
    struct Slot {
        Label* Date = nullptr;
        Label *SE = nullptr, *Lvl = nullptr, *Tasks = nullptr, *Dailys = nullptr, *BossR = nullptr, *DC = nullptr;
        Button* Save = nullptr;
        Button* Load = nullptr;
    };
    struct Confirmation {
        Node* Dialog = nullptr;
        Label* Question = nullptr;
        Button* Yes = nullptr;
        Button* Cancel = nullptr;
    };

    PanelWidgets ManageSaveDataPanel;
    Numbered<Slot, 1, SlotCount> Slots;
    Confirmation ConfirmSave, ConfirmLoad;
};

View SaveSlotsScreen(SaveSlotWidgets& widgets);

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
