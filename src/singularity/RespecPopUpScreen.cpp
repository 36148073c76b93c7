/*
 * Builds the dialog's view tree and, while building, fills the pointers through which the panel
 * later drives it. Rows and boxes are bound by respec kind and confirm buttons by mode, at the
 * same indexes the panel uses. The struct must be filled before the panel is constructed, because
 * the panel hooks its handlers to these pointers and keeps its own copy of them.
 */
#include "kit/Kit.h"
#include "progression/OpeningLevels.h"
#include "singularity/RespecPopUpPanel.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::SingularityCubes.Accent;

// A respec's switch, its lock, and whether a loadout buys its choice again.
View RespecRow(RespecPopUpWidgets& widgets, int kind, std::string name, std::string_view note, View lock) {
    // The title stays empty here; the panel's SetRespecTexts writes it, depending on the chosen
    // loadout.
    const View row = SwitchRow(name, "", note).Bind(widgets.Toggles[kind]);
    // The label is found by node name and cast unchecked, so the row must hold a Label called
    // "title".
    widgets.RespecTexts[kind] = static_cast<Label*>(row.As().Find("title"));
    // The bound node is the whole stack, so hiding a toggle row takes its lock along.
    return Stack({row, lock}).Bind(widgets.ToggleRows[kind]);
}

View Respecs(RespecPopUpWidgets& widgets) {
    return Column({
                      RespecRow(widgets, 0, "perks", "Every prism spent comes back, and the dump's cubes.",
                                LockCover("Perks: after your first event").Bind(widgets.respecsMainLockedOverlay)),
                      RespecRow(widgets, 1, "talents", "Every level point comes back to spend again.",
                                LockCover(fmt::format("Talents: level {} reward", OpensAt.Talents))
                                    .Bind(widgets.respecTalentsLockedOverlay)),
                      RespecRow(widgets, 2, "zat", "The Zagreus tree's points come back.",
                                LockCover("The Zagreus tree: Ouroboros").Bind(widgets.respecZATLockedOverlay)),
                  })
        .Gap(theme::SmallGap);
}

View Loadouts(RespecPopUpWidgets& widgets) {
    Views boxes;
    constexpr std::string_view names[] = {"perk-loadout", "talent-loadout", "zat-loadout"};
    for (int kind = 0; kind < 3; ++kind) {
        // Two pointers come from one chain: the label whose text changes, and the box that is
        // shown or hidden.
        boxes.push_back(Small()
                            .Named(std::string(names[kind]))
                            .Bind(widgets.LoadoutActiveTexts[kind])
                            .Grow()
                            .Bind(widgets.LoadoutBoxes[kind]));
    }
    const View row = Card({Quiet("Loadouts"), Row(boxes).Gap(theme::SmallGap)}).Gap(theme::SmallGap);
    return Stack({row, LockCover("Loadouts: after your first event").Bind(widgets.loadoutSectionLockedOverlay)});
}

}  // namespace

View RespecPopUpScreen(RespecPopUpWidgets& widgets) {
    const Views body{Paragraph().Named("description").Bind(widgets.mainDescText), Respecs(widgets), Loadouts(widgets)};
    // The confirm buttons follow RespecMode; all three are built, and the panel shows the one that
    // fits.
    const View dialog = Dialog(
        "respec-popup",
        {.Accent = Accent,
         .Body = body,
         .Buttons = {CancelButton().Bind(widgets.Cancel),
                     ActionButton("singularity", "SINGULARITY", Accent).Bind(widgets.Confirms[0]),
                     ActionButton("respec", "RESPEC", Accent).Bind(widgets.Confirms[1]),
                     ActionButton("reset", "RESET SIMULATION", theme::DataCubes.Accent).Bind(widgets.Confirms[2])}});
    widgets.mainTitleText = static_cast<Label*>(dialog.As().Find("title"));
    return dialog.Bind(widgets.mainPanel);
}

}  // namespace orvak
