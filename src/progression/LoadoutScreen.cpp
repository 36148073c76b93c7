/*
 * Builds the loadouts panel and the question that asks for a name before a slot is saved, and
 * binds their controls for LoadoutsHandler. The panel has one column for each kind, made by
 * KindColumn out of SlotRows. The kind's number picks its names here and its row in widgets.Slots,
 * so it has to agree with the values of LoadoutType that the handler uses as indices.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "progression/LoadoutWidgets.h"

namespace orvak {
namespace {

// These are node names that form paths, such as "loadouts/talents/2", so changing one breaks
// lookups by path. The order is that of the titles below and of widgets.Slots.
constexpr std::array<std::string_view, 3> KindNames{"perks", "talents", "zagreus"};
constexpr std::array<std::string_view, 3> KindTitles{"PERKS", "TALENTS", "ZAGREUS"};

// Slots count from 0 in the arrays and from 1 in the node names: slot 0 is "1" within "slot-1".
// The save button stands beside the tappable area, not in it, so that saving is a separate press
// from selecting.
View SlotRow(int kind, int slot, LoadoutSlotWidgets& widgets) {
    const View mark =
        Icon("radio_button_checked", theme::Accent, theme::SmallIcon).Named("selected").Bind(widgets.Selected);
    const View name = Strong().Named("name").Plain().Bind(widgets.Name);
    const View select = Tappable(fmt::format("{}", slot + 1), CardSurface(),
                                 {mark, name.Grow(), Small("Not set").Named("not-set").Bind(widgets.NotSet)})
                            .Arranged(Flow::Row)
                            .Gap(theme::SmallGap)
                            .Padding(theme::Inset, 0)
                            .Height(theme::Touch)
                            .Grow()
                            .Bind(widgets.Select);
    (void)kind;
    return Row({select, IconButton("save", "save").Bind(widgets.Save)})
        .Named(fmt::format("slot-{}", slot + 1))
        .Gap(theme::SmallGap);
}

// A kind's three slots under its heading; those of a tree not yet open lie under a cover that says what opens it.
View KindColumn(int kind, LoadoutWidgets& widgets, Node** locked, std::string_view opens = {}) {
    Views rows;
    for (int slot = 0; slot < LoadoutSlots; ++slot) rows.push_back(SlotRow(kind, slot, widgets.Slots[kind][slot]));
    View slots = Column(rows).Gap(theme::SmallGap);
    // The cover comes second in the stack, over the slots, and is bound so that the handler can
    // lift it. Perks pass null and get none.
    if (locked) slots = Stack({slots, LockCover(opens).Bind(*locked)});
    return Column({Heading(KindTitles[kind]), slots}).Named(std::string(KindNames[kind])).Gap(theme::SmallGap);
}

}  // namespace

View LoadoutScreens(LoadoutWidgets& widgets) {
    const View panel =
        Dialog("loadouts", {.Title = "LOADOUTS",
                            .Body = {Note("The chosen loadout of each kind is bought again after its "
                                          "next respec. Save what you own now into a slot to keep it."),
                                     KindColumn(0, widgets, nullptr),
                                     KindColumn(1, widgets, &widgets.TalentLocked, "Opens with the talents"),
                                     KindColumn(2, widgets, &widgets.ZATLocked, "Opens with Zagreus")},
                            .Buttons = {CancelButton("Close").Bind(widgets.Close)}});
    // The handler keeps SAVE disabled while the name is empty.
    const View confirm = Dialog(
        "loadout-name",
        {.Title = "SAVE LOADOUT",
         .Body = {Paragraph().Named("question").Bind(widgets.Question),
                  TextBox("name", {.Placeholder = "Its name", .MaxLength = 15}, widgets.Name)},
         .Buttons = {CancelButton("Back").Bind(widgets.Back), ActionButton("apply", "SAVE").Bind(widgets.Apply)}});
    // The question comes after the panel, so it lies on top while the panel stays open beneath it.
    return Stack({panel.Bind(widgets.Panel), confirm.Bind(widgets.Confirm)});
}

}  // namespace orvak
