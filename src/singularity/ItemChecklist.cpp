/*
 * Runs the compact checklist: opening it recounts the events and redraws the lines, and a click on
 * a line passes the claim to SingularityItemHandler and redraws again. Lines carry an item's event
 * count, which PositionOf turns into the place that the handler works with.
 */
#include "singularity/ItemChecklist.h"

#include <fmt/format.h>

#include "singularity/ItemTable.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"

namespace orvak {

// Items 12, 33, 37 and 67 fall out, as does everything from 105 on.
bool ItemChecklist::Listed(int item) {
    return item <= 10 || item == 15 || item == 18 || (item >= 20 && item <= 100 && item % 5 == 0);
}

ItemChecklist::ItemChecklist(MM& mm, const ItemChecklistWidgets& widgets) : Manager(mm), widgets(widgets) {
    // The buttons must be bound by now, as their click handlers are added here.
    for (const ItemChecklistWidgets::Line& line : widgets.Lines) {
        line.Claim->OnClick += [this, item = line.Item] { (void)Claim(item); };
    }
    widgets.Panel.Close->OnClick += [this] { CloseSingularityItemsMenu(); };
}

void ItemChecklist::OpenSingularityItemsMenu() {
    // Set first, because the two refreshes below skip the lines and the text while it is false.
    SiMenuIsOpen = true;
    CheckPItemClaims();
    SetSEText();
    widgets.Panel.Panel->Show();
}

void ItemChecklist::CloseSingularityItemsMenu() {
    SiMenuIsOpen = false;
    widgets.Panel.Panel->Hide();
}

void ItemChecklist::CheckPItemClaims() {
    mm.PS->PerksCounterCalc();
    mm.SENumber = mm.PS->SENumber();
    CheckNotificationDots();
    // The count and the dots above are refreshed even while the list is closed.
    if (!SiMenuIsOpen) return;
    for (const ItemChecklistWidgets::Line& line : widgets.Lines) {
        const int position = PositionOf(line.Item);
        const bool claimed = mm.SIHandler->Claimed(position);
        line.Claim->SetActive(!claimed && mm.SIHandler->Reached(position));
        line.Claimed->SetActive(claimed);
    }
}

void ItemChecklist::SetSEText() {
    if (SiMenuIsOpen) widgets.CurrentPerksText->SetText(mm.Numbers.NumberToString(mm.PS->SENumber()));
}

// The dots are the items menu's: they show while any item, listed here or not, waits for its claim.
void ItemChecklist::CheckNotificationDots() {
    mm.SIHandler->CheckNotificationDots();
}

bool ItemChecklist::Claim(int item) {
    const bool claimed = Listed(item) && mm.SIHandler->Claim(PositionOf(item));
    CheckPItemClaims();
    return claimed;
}

}  // namespace orvak
