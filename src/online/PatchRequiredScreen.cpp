/*
 * Builds the dialog that tells the player an update is needed before their Cash can go on the
 * board. It holds only words and layout: the panel and its two buttons are bound to the caller's
 * widgets, and no click handler is attached here.
 */
#include "kit/Kit.h"
#include "online/InAppUpdate.h"

namespace orvak {

View PatchRequiredScreen(PatchRequiredWidgets& widgets) {
    const Views body{
        Paragraph("A newer version of Orvak is out. Until this one is updated, its Cash stays off the board.")
            .TextAlign(Align::Center),
        Note("The station plays on as before.").TextAlign(Align::Center),
    };
    return Dialog("patch-required", {.Title = "UPDATE NEEDED",
                                     .Accent = theme::Notice,
                                     .Body = body,
                                     .Buttons = {CancelButton("Close").Bind(widgets.Close),
                                                 ActionButton("store", "GET IT", theme::Notice).Bind(widgets.Store)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
