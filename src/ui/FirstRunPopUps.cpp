/*
 * Builds three one-time notices and shows those whose seen flag is still false. The flags live in
 * mm, while the two switches of the refit notice are tracked in this object and only unlock its
 * button. Every click and toggle ends in CheckIfPopUpsSeen, which works out the whole state anew
 * and opens or closes the shared panel.
 */
#include "ui/FirstRunPopUps.h"

#include "kit/Choices.h"
#include "progression/OpeningLevels.h"
#include "ui/PanelQueue.h"

namespace orvak {
namespace {

// Close and Panel are bound separately for each notice, so that one can be dismissed while the
// others stay.
View Notice(std::string name, std::string_view title, const Views& body, PanelWidgets& widgets) {
    const View close = ActionButton("ok", "UNDERSTOOD").Bind(widgets.Close);
    return Dialog(std::move(name), {.Title = title, .Body = body, .Buttons = {close}}).Bind(widgets.Panel);
}

}  // namespace

View PopUpsScreen(PopUpWidgets& widgets) {
    // The level is formatted in from OpensAt, so the text follows the table if the opening level
    // changes.
    const Views singularity{
        Paragraph(fmt::format("The Singularity opens at level {}, from the Reset menu. It takes far more than a "
                              "Simulation Reset does. Read its page before you press anything.",
                              OpensAt.Singularity))};
    const Views options{
        Paragraph("Lists, panels and numbers can be set to your taste under Settings, Options. More "
                  "choices appear as you unlock the things they are about.")};
    const Views saving{
        Paragraph("The station was refitted while you were away. Please sign for two things."),
        SwitchRow("balance", "The numbers have changed", "Some prices and bonuses aren't what they were.")
            .Bind(widgets.firstPopUpToggles[0]),
        SwitchRow("backup", "My save lives on this device", "To keep a copy elsewhere, export it from Settings.")
            .Bind(widgets.firstPopUpToggles[1]),
    };
    // The later child lies on top, so this list runs in the reverse of the order in which the
    // notices are read.
    return Stack({Notice("singularity", "THE SINGULARITY", singularity, widgets.singularityPopUp),
                  Notice("options", "NEW OPTIONS", options, widgets.secondPopUp),
                  Notice("refit", "STATION REFIT", saving, widgets.firstPopUp)})
        .Named("notices")
        .Hidden()
        .Bind(widgets.Notices);
}

FirstRunPopUps::FirstRunPopUps(MM& mm, const PopUpWidgets& widgets) : Manager(mm), widgets(widgets) {
    const std::pair<PanelWidgets, bool*> popUps[] = {{widgets.firstPopUp, &mm.popUpMainSeen},
                                                     {widgets.secondPopUp, &mm.popUpMain2Seen},
                                                     {widgets.singularityPopUp, &mm.popUpSingularitySeen}};
    for (const auto& [popUp, seen] : popUps) {
        // The flag's pointer is copied into the handler, because popUps and its bindings are gone
        // once the constructor returns.
        popUp.Close->OnClick += [this, seen = seen] {
            *seen = true;
            CheckIfPopUpsSeen();
        };
    }
    for (std::size_t i = 0; i < checkedToggle.size(); ++i) {
        // The new position is ignored: switching either way counts as having dealt with the row,
        // and switching back doesn't undo it.
        widgets.firstPopUpToggles[i]->OnToggled += [this, i](bool) {
            checkedToggle[i] = true;
            CheckIfPopUpsSeen();
        };
    }
}

// Each until it is seen, stacked so that the refit comes first and the Singularity last.
void FirstRunPopUps::CheckIfPopUpsSeen() {
    widgets.firstPopUp.Panel->SetActive(!mm.popUpMainSeen);
    widgets.firstPopUp.Close->SetInteractable(checkedToggle[0] && checkedToggle[1]);
    widgets.secondPopUp.Panel->SetActive(!mm.popUpMain2Seen);
    widgets.singularityPopUp.Panel->SetActive(!mm.popUpSingularitySeen);
    // The panel closes only with the last notice. If the refit is seen and the other two aren't,
    // the panel stays open with the options notice on top; two more clicks set the remaining flags
    // and reach Close.
    if (mm.popUpMainSeen && mm.popUpMain2Seen && mm.popUpSingularitySeen) {
        mm.Panels->Close(OwnPanel::Notices);
    } else {
        mm.Panels->Open(OwnPanel::Notices, *widgets.Notices);
    }
}

}  // namespace orvak
