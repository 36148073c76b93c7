#pragma once

#include "core/Manager.h"
#include "kit/Panels.h"

namespace orvak {

struct ImportExportWidgets {
    PanelWidgets ImportExportPanel;
    Button* Export = nullptr;
    Button* OpenImport = nullptr;

    Node* ImportPanel = nullptr;
    TextField* ImportData = nullptr;
    Button* Paste = nullptr;
    Button* Import = nullptr;
    Button* Cancel = nullptr;
    Label* Status = nullptr;   // in the paste panel: why nothing was loaded
    Label* Refusal = nullptr;  // in the menu, for once the panel has closed
};

View ImportExportScreen(ImportExportWidgets& widgets);

// The menu that turns the game into a text on the clipboard, and such a text back into the game.
class ImportExport : public Manager {
public:
    ImportExport(MM& mm, const ImportExportWidgets& widgets);

private:
    void Start() override;
    Routine ImportSaveDataFromText();
    void Paste(std::string text);
    void ClearImportInputField();
    void Explain(std::string_view why);
    void RefuseTooLong();

    const ImportExportWidgets widgets;
    bool refusedTooLong = false;  // the last text put in the field was longer than any save
    RoutineHandle importing;
};

}  // namespace orvak
