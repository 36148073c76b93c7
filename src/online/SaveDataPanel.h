#pragma once

#include "core/Family.h"
#include "core/Manager.h"
#include "online/CloudRecords.h"
#include "save/SlotCard.h"

namespace orvak {

inline constexpr int CloudSlotCount = 6;

struct SaveDataPanelWidgets {
    Label* Note = nullptr;  // why the rows can't be used yet, or nothing
    Numbered<SlotCardWidgets, 1, CloudSlotCount> Slots;
    Node* SlotLoadOverlay = nullptr;  // the busy cover over the rows
    SlotConfirmationWidgets ConfirmSave, ConfirmLoad;
    struct Banner {
        Node* Box = nullptr;
        Label* Text = nullptr;
    };
    Banner DataLoadSuccessOverlay, DataLoadFailureOverlay;
};

// The cloud's rows, for the slots menu under this device's, and what shows over them.
View CloudSlotRows(SaveDataPanelWidgets& widgets);
View CloudSlotOverlays(SaveDataPanelWidgets& widgets);

// The six cloud slots in the slots menu: each row saves the game into its slot or loads it back, after a question.
class SaveDataPanel : public Manager {
public:
    SaveDataPanel(MM& mm, const SaveDataPanelWidgets& widgets);

    // Reads the six slots afresh and fills the rows.
    void OnSaveDataPanelOpen();
    void OnSlotConfirmSaveClick(int slot);
    void OnSlotConfirmLoadClick(int slot);
    void Closed();

    // A row that has never been read says so, rather than that its slot is empty.
    void setSlotData(int slot, const DataSlots& data, bool known = true);
    // After a good load the menu and the settings go in a moment and a line says so; after a bad one the line alone.
    void setLoadSuccess();
    void setLoadFailure(std::string_view words = "That slot could not be loaded.");
    void ShowBusy(bool busy);
    // Why the rows wait, or "" once they can be used.
    void SetNote(std::string_view why);

private:
    Routine OpenAndFill();
    Routine SaveInto(int slot);
    Routine LoadFrom(int slot);
    Routine HideAfterLoad();
    void Ask(const SlotConfirmationWidgets& confirmation, int slot, std::string_view question);
    void Tell(const SaveDataPanelWidgets::Banner& banner, std::string_view text);

    const SaveDataPanelWidgets widgets;
    int askedAbout = 1;
    RoutineHandle shownBanner;
};

}  // namespace orvak
