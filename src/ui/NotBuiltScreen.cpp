#include "kit/Kit.h"
#include "ui/MenuNavigator.h"

namespace orvak {

View NotBuiltScreen(NavigatorWidgets& widgets, const View& quickNav) {
    const View notice = Column({
        Icon("construction", theme::IconInk, theme::HeroIcon).Bind(widgets.NotBuiltIcon),
        Heading("NOT BUILT YET", theme::Text).TextAlign(Align::Center),
        Quiet("This part of the station is still scaffolding. Whatever you have earned for it is kept.")
            .Wrapping()
            .TextAlign(Align::Center),
    });
    const View page = FullMenu(
        "not-built", {.Body = {notice.Justify(Align::Center).Padding(theme::Touch).Gap(theme::Inset).Grow(), quickNav}},
        widgets.NotBuilt);
    // The title is looked up by node name, so it can only be found once FullMenu has built the
    // page.
    widgets.NotBuiltTitle = static_cast<Label*>(page.As().Find("title"));
    return page;
}

}  // namespace orvak
