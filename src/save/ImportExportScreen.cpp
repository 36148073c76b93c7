/*
 * Lays out the import and export menu as a full menu with two offers, and beside it in the same
 * stack the dialog that takes a pasted text. Nothing here handles a tap: each control that matters
 * is bound to a pointer in the ImportExportWidgets passed in, and ImportExport attaches its
 * handlers and sets its messages through those pointers.
 */
#include "kit/Kit.h"
#include "save/Cipher.h"
#include "save/ImportExport.h"

namespace orvak {
namespace {

View Offer(const Motif& motif, std::string_view title, std::string_view note, const View& button) {
    return Card({Row({Badge(motif), TitleAndNote(title, note).Grow()}).Gap(theme::Margin), button}).Gap(theme::Margin);
}

// Why an import loaded nothing, in the danger colour.
View Refusal(std::string name, Label*& label) {
    // Starts hidden because ImportExport::Explain shows the label only together with a reason.
    // Taking the pointer by reference lets one builder serve both Status and Refusal, which get
    // the same words.
    return Paragraph().Named(std::move(name)).Plain().Ink(theme::Danger).TextAlign(Align::Center).Hidden().Bind(label);
}

// The field has the same limit as ImportExport::Paste, 2 << 20 or 2,097,152, so typing and the
// paste button agree on what is too long.
View ImportPanel(ImportExportWidgets& widgets) {
    const Views body{
        Paragraph("The game you are playing will be replaced. To keep it, save it to a slot first.")
            .TextAlign(Align::Center),
        Row({TextBox("text", {.Placeholder = "An exported text", .MaxLength = MaxSaveTextBytes, .RefusesLonger = true},
                     widgets.ImportData)
                 .Grow(),
             SmallButton("paste", "Paste").Bind(widgets.Paste)})
            .Padding({0, theme::Gap, 0, 0})
            .Gap(theme::Gap),
        // Its room is kept, so that the buttons stay under the finger that tapped them.
        Column({Refusal("status", widgets.Status)}).Justify(Align::Center).Height(theme::Touch),
    };
    const Views buttons{CancelButton().Bind(widgets.Cancel),
                        ActionButton("load", "IMPORT", theme::Notice).Bind(widgets.Import)};
    // The whole dialog is bound as ImportPanel, so showing or hiding that one node opens or closes
    // the field, its buttons and the status together.
    return Dialog("paste-save", {.Title = "IMPORT", .Accent = theme::Notice, .Body = body, .Buttons = buttons})
        .Bind(widgets.ImportPanel);
}

}  // namespace

View ImportExportScreen(ImportExportWidgets& widgets) {
    const View offers = List({
        Offer({theme::Accent, "file_upload"}, "Export",
              "Puts your whole game on the clipboard as one long text. Paste it somewhere safe.",
              ActionButton("export", "COPY TO CLIPBOARD").Bind(widgets.Export)),
        Offer({theme::Notice, "file_download"}, "Import", "Loads an exported text, from this device or another.",
              Column({TextButton("import", "Paste a text", "content_paste").Bind(widgets.OpenImport),
                      Refusal("refusal", widgets.Refusal)})
                  .Gap(theme::Gap)),
    });
    return Stack({
        FullMenu("import-export", {.Title = "IMPORT AND EXPORT", .Body = {offers.Grow()}}, widgets.ImportExportPanel),
        ImportPanel(widgets),
    });
}

}  // namespace orvak
