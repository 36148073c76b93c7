#pragma once

#include <array>

#include "core/Manager.h"
#include "engine/View.h"
#include "online/CloudRecords.h"

namespace orvak {

struct ConfirmSaveLoadWidgets {
    Node* SaveLoadPanel = nullptr;         // the dialog
    Label* ConfirmSaveLoadText = nullptr;  // its title
    Label* OverwriteDescText = nullptr;    // its question
    // One text a field of the summary, in the summary's order; the first is "Last save: " and its time.
    std::array<Label*, 17> Summary{};
    Node* NoSummary = nullptr;  // over the empty summary when the cloud couldn't be read, saying why
    Label* NoSummaryReason = nullptr;
    Label* StatusInformationText = nullptr;
    Toggle* ConfirmToggle = nullptr;  // the gray box: on while the tick shows
    Button* SaveButton = nullptr;
    Button* LoadButton = nullptr;
    Label* SaveText = nullptr;  // the buttons' words, which the choice between two games changes
    Label* LoadText = nullptr;
    Button* Close = nullptr;
    Node* ConfirmLoadingBox = nullptr;  // the busy cover over the summary
};

View ConfirmSaveLoadScreen(ConfirmSaveLoadWidgets& widgets);

// The dialog that stands between the player and the cloud save: it shows what the cloud holds, and saves over it or
// loads it only once the box is ticked.
class ConfirmSaveLoadPanel : public Manager {
public:
    ConfirmSaveLoadPanel(MM& mm, const ConfirmSaveLoadWidgets& widgets);

    static constexpr std::string_view statusDefaultMessage = "TAP THE GRAY BOX TO CONFIRM YOUR ACTION";

    // Opens it over the account panel, for a save or for a load, and reads the cloud's summary into it.
    void initializeConfirmSaveLoadPanel(bool isSaveButton);
    // Opens it to ask which game to keep, when the cloud holds one played elsewhere since this one last saved there:
    // the cloud's, whose summary it reads, or this one. Either needs the tick.
    void AskWhichGame();

    void setConfirmTexts(const SaveInfo& saveInfo);
    void clearConfirmTexts();
    // Why the summary is empty: the cloud couldn't be read.
    void ShowUnread(const Error& why);
    void OnToggleClick();
    bool Ticked() const { return widgets.ConfirmToggle->IsOn(); }
    // The dialog stands open on the question which game to keep.
    bool AsksWhichGame() const { return asking == Asking::Choice && widgets.SaveLoadPanel->IsVisible(); }

    // Without the tick, only an automatic save goes ahead.
    void OnCloudSaveClick(bool isAutosave);
    void OnCloudLoadClick();
    // After a good load: the dialog, the account panel and the settings go.
    void closeMenuOnLoadSuccess();
    void Close();

    // The status line: green or red for three seconds, then the default again. Hides the busy cover, and a success
    // clears the tick.
    void setTimedMessage(bool isSuccess, std::string newText);
    // The same in amber, for what is neither done nor failed; the tick stays.
    void setTimedNotice(std::string_view newText);
    void StopTimedMessage();
    void ShowBusy(bool busy);

private:
    enum class Asking { Save, Load, Choice };
    Routine OpenFor(Asking asking);
    Routine ShowStatus(Color ink, std::string text);
    void SetStatus(std::string_view text, Color ink);

    const ConfirmSaveLoadWidgets widgets;
    RoutineHandle status;
    Asking asking = Asking::Save;
};

}  // namespace orvak
