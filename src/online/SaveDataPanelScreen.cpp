/*
 * Lays out the cloud's part of the slots menu in two pieces: the rows with their note and busy
 * cover, and the dialogs and banners that show above them. Both bind their parts into one
 * SaveDataPanelWidgets, through which SaveDataPanel then works.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "online/SaveDataPanel.h"

namespace orvak {

View CloudSlotRows(SaveDataPanelWidgets& widgets) {
    const View rows = Column().Gap(theme::Gap);
    for (int slot = 1; slot <= CloudSlotCount; ++slot) {
        rows.With({SlotCard(fmt::format("cloud-{}", slot), fmt::format("CLOUD {}", slot), widgets.Slots[slot])});
    }
    // Starts hidden and blocks all input while shown, so that no row can be clicked during a read
    // or a save.
    const View busy =
        Box({.Base = theme::Scrim, .Corner = theme::Corner}, {Heading("READING THE CLOUD").Playing(theme::Pulse)})
            .Named("cloud-busy")
            .Arranged(Flow::Stack)
            .Blocking(Blocks::Everything)
            .Playing(theme::FadeIn)
            .Hidden()
            .Bind(widgets.SlotLoadOverlay);
    // The cover is stacked on the rows alone, which leaves the note readable.
    return Column({
                      Heading("IN THE CLOUD"),
                      Paragraph().Named("cloud-note").Bind(widgets.Note),
                      Stack({rows, busy}),
                  })
        .Gap(theme::Gap)
        .Named("cloud");
}

// The banners stand at the foot of the screen, clear of the note at the head of the slots that says why.
View CloudSlotOverlays(SaveDataPanelWidgets& widgets) {
    // The save dialog's words here are only its first ones, as SaveDataPanel sets them anew for
    // each slot; the load dialog keeps its title and caption.
    return Stack({
        SlotConfirmation("overwrite-cloud-slot", "OVERWRITE?", "OVERWRITE", widgets.ConfirmSave),
        SlotConfirmation("load-cloud-slot", "LOAD?", "LOAD", widgets.ConfirmLoad),
        TimedMessage("cloud-slot-success", {theme::Good, "check_circle"}, widgets.DataLoadSuccessOverlay.Text)
            .Justify(Align::End)
            .Bind(widgets.DataLoadSuccessOverlay.Box),
        TimedMessage("cloud-slot-failure", {theme::Danger, "error"}, widgets.DataLoadFailureOverlay.Text)
            .Justify(Align::End)
            .Bind(widgets.DataLoadFailureOverlay.Box),
    });
}

}  // namespace orvak
