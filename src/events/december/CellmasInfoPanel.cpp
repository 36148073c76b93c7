#include "events/december/CellmasScreens.h"
#include "kit/Kit.h"

namespace orvak {

// The lanes' totals, inside the main page: its figures are laid out in `InfoPlace`.
View CellmasInfoPanel(CellmasWidgets& widgets) {
    const View body = List().Named("content").Bind(widgets.InfoPlace);
    return FullMenu("cellmas-totals", {.Title = "LANE TOTALS", .Body = {body.Grow()}}, widgets.CellmasInfoPanel);
}

}  // namespace orvak
