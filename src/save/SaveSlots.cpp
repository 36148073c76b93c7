/*
 * Runs the menu of save slots: each opening fills every row from its own file, and Save and Load
 * hand the work to SaveSystem. Both ask first, except a save into a slot that has no file. One
 * dialog for saving and one for loading serve all slots, so Ask notes the slot in askedAbout and
 * the Yes handlers read it back. The constructor copies the widget pointers and uses the buttons
 * at once, so the screen must be built before it runs.
 */
#include "save/SaveSlots.h"

#include <fmt/format.h>

#include "core/TimeText.h"
#include "online/SaveDataPanel.h"
#include "save/SaveSystem.h"
#include "ui/MenuNavigator.h"

namespace orvak {

SaveSlots::SaveSlots(MM& mm, const SaveSlotWidgets& widgets) : Manager(mm), widgets(widgets) {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        widgets.Slots[slot].Save->OnClick += [this, slot] {
            // A file that shows as empty may be a damaged game.
            if (!platform.FileExists(SlotFile(slot))) return SaveToSlot(slot);
            Ask(this->widgets.ConfirmSave, slot, "Slot {} will be replaced by the game you are playing.");
        };
        // No check for a file here: UpdateSaveSlotText leaves this button usable only when the
        // slot read as a valid save.
        widgets.Slots[slot].Load->OnClick += [this, slot] {
            Ask(this->widgets.ConfirmLoad, slot,
                "The game you are playing will be replaced by slot {}. To keep it, save it to another slot first.");
        };
    }
    for (const auto& confirmation : {widgets.ConfirmSave, widgets.ConfirmLoad}) {
        for (Button* answer : {confirmation.Yes, confirmation.Cancel}) {
            answer->OnClick += [dialog = confirmation.Dialog] { dialog->Hide(); };
        }
    }
    widgets.ConfirmSave.Yes->OnClick += [this] { SaveToSlot(askedAbout); };
    widgets.ConfirmLoad.Yes->OnClick += [this] { ImportSaveDataFromSlot(askedAbout); };
}

void SaveSlots::Start() {
    // The cloud's rows are read afresh at every opening.
    const auto opened = [this] {
        for (int slot = 1; slot <= SlotCount; ++slot) UpdateSaveSlotText(slot);
        mm.SaveData->OnSaveDataPanelOpen();
    };
    const auto closed = [this] {
        widgets.ConfirmSave.Dialog->Hide();
        widgets.ConfirmLoad.Dialog->Hide();
        mm.SaveData->Closed();
    };
    mm.MN->Attach(Menu::SaveSlots, {widgets.ManageSaveDataPanel, opened, closed});
}

void SaveSlots::UpdateSaveSlotText(int slot) {
    const SaveSlotWidgets::Slot& row = widgets.Slots[slot];
    const Result<SaveFiles::Save> save = mm.SS->Files.ReadValid(SlotFile(slot));
    // Covered rather than taken away, so that every card keeps its two buttons in their places.
    row.Load->SetInteractable(static_cast<bool>(save));

    // Without a valid save the running game merely gives the reference something to bind to; its
    // values stay unseen, as the texts below fall back to EMPTY or dashes.
    const GameState& game = save ? save->Document.State : mm;
    const auto number = [&](int value, const char* ifEmpty) {
        return save ? mm.Numbers.NumberToString(value) : ifEmpty;
    };
    row.Date->SetText(save ? FormatShortDate(game.TimeOfSave) : "EMPTY");
    row.SE->SetText(number(game.SENumber, "--"));
    row.Lvl->SetText(number(game.PlayerLevel, "---"));
    row.Tasks->SetText(number(game.BaseTasksDone, "----"));
    row.Dailys->SetText(number(game.DaysClaimed, "---"));
    row.BossR->SetText(number(game.BossRank, "--"));
    // Just the e part is shown, cut to a whole number: 45.8 becomes an e before the text for 45.
    row.DC->SetText((save ? "e" : "") + number(static_cast<int>(game.DC_Amt.e), "--"));
}

void SaveSlots::Ask(const SaveSlotWidgets::Confirmation& confirmation, int slot, std::string_view question) {
    askedAbout = slot;
    confirmation.Question->SetText(fmt::format(fmt::runtime(question), slot));
    confirmation.Dialog->Show();
}

void SaveSlots::SaveToSlot(int slot) {
    mm.SS->SaveToSlot(slot);
    // Read back from the file whether or not the save went through, so the row shows what the slot
    // holds.
    UpdateSaveSlotText(slot);
}

// A file that can't be read is refused like any other bad text.
void SaveSlots::ImportSaveDataFromSlot(int slot) {
    const auto text = platform.ReadFile(SlotFile(slot));
    Run(mm.SS->ImportSaveDataCoroutine(text ? *text : "", 2.5s));
}

}  // namespace orvak
