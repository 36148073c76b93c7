/*
 * Runs the dialog that confirms a cloud save, a cloud load or the choice between two games.
 * OpenFor resets the status line, the tick and the summary, raises the busy cover and waits for
 * the cloud's summary. The two action handlers want the tick, raise the cover again and start the
 * work on mm.Cloud. setTimedMessage and setTimedNotice then tell the outcome and lower the cover.
 * What the dialog was opened for stays in `asking`, which decides how a later save is labelled.
 */
#include "online/ConfirmSaveLoadPanel.h"

#include "kit/Theme.h"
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
    // The handler only hides the dialog; it stops neither a read nor a save that is under way.
    widgets.Close->OnClick += [panel = widgets.SaveLoadPanel] { panel->Hide(); };
}

void ConfirmSaveLoadPanel::initializeConfirmSaveLoadPanel(bool isSaveButton) {
    Run(OpenFor(isSaveButton ? Asking::Save : Asking::Load));
}

void ConfirmSaveLoadPanel::AskWhichGame() {
    Run(OpenFor(Asking::Choice));
}

Routine ConfirmSaveLoadPanel::OpenFor(Asking asked) {
    // Nothing resets this when the dialog closes, which is why AsksWhichGame also checks that the
    // panel is visible.
    asking = asked;
    StopTimedMessage();
    SetStatus(statusDefaultMessage, White);
    widgets.ConfirmToggle->SetOn(false);
    widgets.SaveLoadPanel->Show();
    ShowBusy(true);
    const bool choice = asked == Asking::Choice;
    widgets.ConfirmSaveLoadText->SetText(choice                  ? "WHICH GAME?"
                                         : asked == Asking::Save ? "CONFIRM SAVE"
                                                                 : "CONFIRM LOAD");
    widgets.OverwriteDescText->SetText(
        choice ? "The cloud has a game saved elsewhere since this one last saved there. Keep the cloud's, below, or "
                 "the one you are playing?"
        : asked == Asking::Save ? "Do you wish to overwrite your online save?"
                                : "Do you wish to load your online save?");
    // A choice passes both tests, so both buttons show; a save or a load passes only its own.
    widgets.SaveButton->SetActive(asked != Asking::Load);
    widgets.LoadButton->SetActive(asked != Asking::Save);
    widgets.SaveText->SetText(choice ? "THIS ONE" : "SAVE");
    widgets.LoadText->SetText(choice ? "CLOUD'S" : "LOAD");
    // Emptied before the wait, so that figures from an earlier opening can't be taken for what the
    // cloud holds now.
    clearConfirmTexts();
    Result<> fetched;
    co_await mm.Cloud->FetchSaveInfo(fetched);
    if (!fetched) ShowUnread(fetched.Failure());
    // There was nothing to overwrite or load: the read made this game the account's first.
    if (fetched && mm.Cloud->MadeFirst()) {
        widgets.OverwriteDescText->SetText(
            "This account had no cloud save, so the game you are playing is now its first, shown below.");
    }
    // Reached after a failed read too, so that the box can be ticked and the action still tried.
    ShowBusy(false);
}

void ConfirmSaveLoadPanel::setConfirmTexts(const SaveInfo& saveInfo) {
    widgets.NoSummary->Hide();
    widgets.Summary[0]->SetText("Last save: " + saveInfo.Timestamp);
    // Field 0 is the time, written above with its caption, so the loop starts at 1 and reads each
    // other field through the member pointer in its SaveInfoFields entry.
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

// A countdown save is labelled as such even while the dialog stands open on another question; a
// ticked one is a Choice only if the dialog asked which game to keep, and otherwise by Hand.
void ConfirmSaveLoadPanel::OnCloudSaveClick(bool isAutosave) {
    if (!Ticked() && !isAutosave) return;
    ShowBusy(true);
    using SaveBy = BackendCloud::SaveBy;
    mm.Cloud->Run(mm.Cloud->CloudSave(isAutosave                 ? SaveBy::Countdown
                                      : asking == Asking::Choice ? SaveBy::Choice
                                                                 : SaveBy::Hand));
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

void ConfirmSaveLoadPanel::Close() {
    widgets.SaveLoadPanel->Hide();
}

void ConfirmSaveLoadPanel::setTimedMessage(bool isSuccess, std::string newText) {
    // Without this, the earlier message's timer would put the default text back over the new one:
    // a message set two seconds after another would vanish after one second instead of three.
    StopTimedMessage();
    status = Run(ShowStatus(isSuccess ? StatusSuccess : StatusFailure, std::move(newText)));
    ShowBusy(false);
    // A failure leaves the tick, so the same action can be tried again at once, while the next
    // action after a success has to be confirmed anew.
    if (isSuccess) widgets.ConfirmToggle->SetOn(false);
}

void ConfirmSaveLoadPanel::setTimedNotice(std::string_view newText) {
    StopTimedMessage();
    status = Run(ShowStatus(theme::Notice, std::string(newText)));
    ShowBusy(false);
}

void ConfirmSaveLoadPanel::StopTimedMessage() {
    status.Stop();
}

// Stopped during the wait, it never reaches the reset, so whoever stops it has to set the line
// again.
Routine ConfirmSaveLoadPanel::ShowStatus(Color ink, std::string text) {
    SetStatus(text, ink);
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
