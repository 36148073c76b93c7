#pragma once

#include "core/Manager.h"
#include "singularity/ItemWidgets.h"

namespace orvak {

// A compact list of the items for 1 to 10, 15, 18 and 20 to 100 events, one line each. It is a second view over the
// items menu's table: a line shows its item reached once the events are there, and its claim is the menu's own. No
// control in play opens it.
class ItemChecklist : public Manager {
public:
    ItemChecklist(MM& mm, const ItemChecklistWidgets& widgets);

    void OpenSingularityItemsMenu();
    void CloseSingularityItemsMenu();
    bool IsOpen() const { return SiMenuIsOpen; }

    // Counts the events afresh and shows every line; it writes no item's flag.
    void CheckPItemClaims();
    void SetSEText();
    void CheckNotificationDots();
    // The items menu's claim of that item, with all it does.
    [[nodiscard]] bool Claim(int item);

    static bool Listed(int item);

private:
    const ItemChecklistWidgets widgets;
    bool SiMenuIsOpen = false;
};

}  // namespace orvak
