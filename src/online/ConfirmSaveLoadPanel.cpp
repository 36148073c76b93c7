#include "online/ConfirmSaveLoadPanel.h"

#include "online/BackendCloud.h"
#include "online/TroubleText.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The status line's colours, as the player learns them: green for done, red for not.
constexpr Color StatusSuccess = Color::Rgb(0x00FF00), StatusFailure = Color::Rgb(0xFF0000);
constexpr Seconds StatusTime = 3s;

}  // namespace

ConfirmSaveLoadPanel::ConfirmSaveLoadPanel(MM& mm, const ConfirmSaveLoadWidgets& widgets)
    : Manager(mm), widgets(widgets) {
    widgets.SaveButton->OnClick += [this] { OnCloudSaveClick(false); };
    widgets.LoadButton->OnClick += [this] { OnCloudLoadClick(); };
    widgets.Close->OnClick += [panel = widgets.SaveLoadPanel] { panel->Hide(); };
}

void ConfirmSaveLoadPanel::initializeConfirmSaveLoadPanel(bool isSaveButton) {
    Run(OpenFor(isSaveButton));
}

Routine ConfirmSaveLoadPanel::OpenFor(bool isSaveButton) {
    StopTimedMessage();
    SetStatus(statusDefaultMessage, White);
    widgets.ConfirmToggle->SetOn(false);
    widgets.SaveLoadPanel->Show();
    ShowBusy(true);
    widgets.ConfirmSaveLoadText->SetText(isSaveButton ? "CONFIRM SAVE" : "CONFIRM LOAD");
    widgets.OverwriteDescText->SetText(isSaveButton ? "Do you wish to overwrite your online save?"
                                                    : "Do you wish to load your online save?");
    widgets.SaveButton->SetActive(isSaveButton);
    widgets.LoadButton->SetActive(!isSaveButton);
    clearConfirmTexts();
    Result<> fetched;
    co_await mm.Cloud->FetchSaveInfo(fetched);
    if (!fetched) ShowUnread(fetched.Failure());
    ShowBusy(false);
}

void ConfirmSaveLoadPanel::setConfirmTexts(const SaveInfo& saveInfo) {
    widgets.NoSummary->Hide();
    widgets.Summary[0]->SetText("Last save: " + saveInfo.Timestamp);
    for (std::size_t i = 1; i < SaveInfoFields.size(); ++i)
        widgets.Summary[i]->SetText(saveInfo.*SaveInfoFields[i].Text);
}

void ConfirmSaveLoadPanel::clearConfirmTexts() {
    widgets.NoSummary->Hide();
    widgets.Summary[0]->SetText("Last save: ");
    for (std::size_t i = 1; i < SaveInfoFields.size(); ++i) widgets.Summary[i]->SetText("");
}

void ConfirmSaveLoadPanel::ShowUnread(const Error& why) {
    widgets.NoSummaryReason->SetText(CloudTroubleText(why)
                                     + " What the cloud holds can't be shown; saving and loading can still be tried.");
    widgets.NoSummary->Show();
}

void ConfirmSaveLoadPanel::OnToggleClick() {
    widgets.ConfirmToggle->SetOn(!widgets.ConfirmToggle->IsOn());
}

void ConfirmSaveLoadPanel::OnCloudSaveClick(bool isAutosave) {
    if (!Ticked() && !isAutosave) return;
    ShowBusy(true);
    mm.Cloud->Run(mm.Cloud->CloudSave(!isAutosave));
}

void ConfirmSaveLoadPanel::OnCloudLoadClick() {
    if (!Ticked()) return;
    ShowBusy(true);
    mm.Cloud->Run(mm.Cloud->CloudLoad());
}

void ConfirmSaveLoadPanel::closeMenuOnLoadSuccess() {
    widgets.SaveLoadPanel->Hide();
    mm.MN->Close(Menu::Settings);
}

void ConfirmSaveLoadPanel::setTimedMessage(bool isSuccess, std::string newText) {
    StopTimedMessage();
    status = Run(ShowStatus(isSuccess, std::move(newText)));
    ShowBusy(false);
    if (isSuccess) widgets.ConfirmToggle->SetOn(false);
}

void ConfirmSaveLoadPanel::StopTimedMessage() {
    status.Stop();
}

Routine ConfirmSaveLoadPanel::ShowStatus(bool isSuccess, std::string text) {
    SetStatus(text, isSuccess ? StatusSuccess : StatusFailure);
    co_await Wait(StatusTime);
    SetStatus(statusDefaultMessage, White);
}

void ConfirmSaveLoadPanel::SetStatus(std::string_view text, Color ink) {
    widgets.StatusInformationText->SetText(std::string(text));
    widgets.StatusInformationText->SetInk(ink);
}

void ConfirmSaveLoadPanel::ShowBusy(bool busy) {
    widgets.ConfirmLoadingBox->SetActive(busy);
}

}  // namespace orvak
