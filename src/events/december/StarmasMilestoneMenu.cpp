#include "events/december/StarmasScreens.h"
#include "kit/Kit.h"

namespace orvak {

// The lanes' page, inside the main one: its rewards are laid out in `LanesPlace`.
View StarmasMilestoneMenu(StarmasWidgets& widgets) {
    // The lanes scroll their own list, under their bars.
    const View body = Column().Named("content").Bind(widgets.LanesPlace);
    return FullMenu("starmas-lanes", {.Title = "REWARD LANES", .Body = {body.Grow()}}, widgets.StarmasMilestoneMenu);
}

}  // namespace orvak
