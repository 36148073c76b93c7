#include "events/december/StarmasScreens.h"
#include "kit/Kit.h"

namespace orvak {

// The lanes' totals, inside the main page: its figures are laid out in `InfoPlace`.
View StarmasInfoPanel(StarmasWidgets& widgets) {
    const View body = List().Named("content").Bind(widgets.InfoPlace);
    return FullMenu("starmas-totals", {.Title = "LANE TOTALS", .Body = {body.Grow()}}, widgets.StarmasInfoPanel);
}

}  // namespace orvak
