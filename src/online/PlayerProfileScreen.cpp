// The player menu's card of the player on the Cash board.

#include "kit/Kit.h"
#include "online/PlayerProfilePanel.h"

namespace orvak {

View ProfileCard(ProfileWidgets& widgets) {
    // The line that names the account copies itself whole, so that it can be pasted into a message to support.
    const View idLine = Tappable("id", {},
                                 {Quiet().Named("text").Plain().Bind(widgets.LumacornName).Grow(),
                                  Icon("content_copy", theme::IconInk, theme::SmallIcon)})
                            .Arranged(Flow::Row)
                            .Gap(theme::SmallGap)
                            .Bind(widgets.LumacornLine);
    const View standing = Row({Icon(theme::Cash), Strong("Cash board").Grow(),
                               Value().Named("percentile").Ink(theme::Percentile).Bind(widgets.PercentileText)})
                              .Gap(theme::SmallGap);
    const View why = Note().Named("why").Wrapping().Hidden().Bind(widgets.StandingNote);
    return Card({standing, why, Quiet().Named("name").Plain().Bind(widgets.GoogleName), idLine}).Named("profile");
}

}  // namespace orvak
