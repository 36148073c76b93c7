/*
 * Builds the slots menu: a card for each slot on the device, the cloud's rows under them, and the
 * confirmation dialogs beside the menu rather than among its rows. Each builder takes a widgets
 * struct by reference and binds labels and buttons to its pointers, through which SaveSlots later
 * fills the rows and attaches the clicks.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "online/SaveDataPanel.h"
#include "save/SaveSlots.h"

namespace orvak {
namespace {

// The pointer comes by reference so that Bind reaches the field in the caller's struct, not a
// local copy.
View Figure(std::string name, std::string_view text, Label*& value) {
    return Column({Small(text), Strong().Named(std::move(name)).Bind(value)});
}

}  // namespace

View SlotCard(std::string name, std::string_view title, SlotCardWidgets& slot) {
    const View header = Row({
        Column({Heading(title), Quiet().Named("date").Bind(slot.Date)}).Grow(),
        SmallButton("load", "Load", theme::Accent).Bind(slot.Load),
        SmallButton("save", "Save").Bind(slot.Save),
    });
    const View figures = Grid(3, {
                                     Figure("level", "Level", slot.Lvl),
                                     Figure("data-cubes", "Data Cubes", slot.DC),
                                     Figure("singularities", "Singularities", slot.SE),
                                     Figure("tasks", "Tasks", slot.Tasks),
                                     Figure("dailies", "Daily rewards", slot.Dailys),
                                     Figure("boss-rank", "Boss rank", slot.BossR),
                                 });
    return Card({header.Gap(theme::Gap), Divider(), figures.Gap(theme::Gap)}).Named(std::move(name));
}

View SlotConfirmation(std::string name, std::string_view title, std::string_view action,
                      SlotConfirmationWidgets& widgets) {
    const View dialog = Dialog(std::move(name),
                               {.Title = title,
                                .Accent = theme::Notice,
                                .Body = {Paragraph().Named("question").TextAlign(Align::Center).Bind(widgets.Question)},
                                .Buttons = {CancelButton().Bind(widgets.Cancel),
                                            ActionButton("yes", action, theme::Notice).Bind(widgets.Yes)}})
                            .Bind(widgets.Dialog);
    // Dialog makes the title label itself, so it can't be bound like the rest and is looked up by
    // name once built. The cast is unchecked: the node named title has to be a Label.
    widgets.Title = static_cast<Label*>(dialog.As().Find("title"));
    return dialog;
}

View SaveSlotsScreen(SaveSlotWidgets& widgets, SaveDataPanelWidgets& cloud) {
    const View slots = List({Heading("ON THIS DEVICE")}).Grow();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // One number ties it together: slot 1 gets the card named 1, the title SLOT 1 and the
        // widgets at index 1, the index SaveSlots uses too.
        slots.With({SlotCard(std::to_string(slot), fmt::format("SLOT {}", slot), widgets.Slots[slot])});
    }
    slots.With({CloudSlotRows(cloud)});
    return Stack({
        FullMenu("save-slots", {.Title = "SAVE SLOTS", .Body = {slots}}, widgets.ManageSaveDataPanel),
        CloudSlotOverlays(cloud),
        SlotConfirmation("overwrite-slot", "OVERWRITE?", "OVERWRITE", widgets.ConfirmSave),
        SlotConfirmation("load-slot", "LOAD?", "LOAD", widgets.ConfirmLoad),
    });
}

}  // namespace orvak
