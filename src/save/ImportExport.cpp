#include "save/ImportExport.h"

#include "save/Cipher.h"
#include "save/SaveSystem.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr std::string_view TooLong =
    "That text is longer than any saved game, so it was not taken. Nothing was changed.";

}  // namespace

ImportExport::ImportExport(MM& mm, const ImportExportWidgets& widgets) : Manager(mm), widgets(widgets) {
    widgets.Export->OnClick += [&mm] { mm.SS->ExportSaveGame(); };
    widgets.OpenImport->OnClick += [panel = widgets.ImportPanel] { panel->Show(); };
    widgets.Paste->OnClick += [this] { Paste(platform.Clipboard()); };
    widgets.ImportData->OnRefused += [this] { RefuseTooLong(); };
    widgets.ImportData->OnEdited += [this] { refusedTooLong = false; };
    widgets.Cancel->OnClick += [this] { ClearImportInputField(); };

    const auto begin = [this] {
        if (!importing.IsRunning()) importing = Run(ImportSaveDataFromText());
    };
    widgets.Import->OnClick += begin;
    widgets.ImportData->OnSubmitted += begin;
}

void ImportExport::Start() {
    mm.MN->Attach(Menu::ImportExport, {.Widgets = widgets.ImportExportPanel, .Closed = [this] {
                                           ClearImportInputField();
                                           Explain({});
                                       }});
}

Routine ImportExport::ImportSaveDataFromText() {
    constexpr Seconds MessageTime = 1.5s;
    if (widgets.ImportData->Text().empty()) {
        Explain(refusedTooLong ? TooLong : "Paste an exported text into the field first.");
        co_return;
    }
    Explain({});
    co_await mm.SS->ImportSaveDataCoroutine(widgets.ImportData->Text(), MessageTime);
    // The banner's two words are soon gone; the reason stays beside the offer, and in the log.
    if (mm.SS->ImportRefused) Explain("That text is not a saved game. Nothing was changed.");

    // A load has closed the whole menu by now; a refusal leaves the panel for as long as it is being explained.
    co_await Wait(MessageTime);
    ClearImportInputField();
}

// The field takes no more than an import can be, and a longer text is let go at once.
void ImportExport::Paste(std::string text) {
    if (text.size() > MaxSaveTextBytes) return RefuseTooLong();
    Explain({});
    refusedTooLong = false;
    widgets.ImportData->SetText(text);
}

// Until something else is put in the field, a tap on load says so again.
void ImportExport::RefuseTooLong() {
    refusedTooLong = true;
    Explain(TooLong);
}

void ImportExport::Explain(std::string_view why) {
    for (Label* label : {widgets.Status, widgets.Refusal}) {
        label->SetText(std::string(why));
        label->SetActive(!why.empty());
    }
}

void ImportExport::ClearImportInputField() {
    refusedTooLong = false;
    widgets.ImportData->SetText("");
    widgets.ImportPanel->Hide();
}

}  // namespace orvak
