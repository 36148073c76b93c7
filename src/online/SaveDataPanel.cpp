/*
 * Runs the rows of cloud slots: fills them, asks before a save or a load, carries out the answer
 * and reports how it went. A click on a row only opens a question. Ask keeps the slot's number in
 * askedAbout, and the dialog's Yes passes that number on. Opening and saving are routines that
 * wait on the cloud with the busy cover up, while a load finishes within its call. Lasting
 * explanations go to the note over the rows, passing ones to a banner, of which one shows at a
 * time.
 */
#include "online/SaveDataPanel.h"

#include <fmt/format.h>

#include "kit/Buttons.h"
#include "kit/Rows.h"
#include "online/Authenticate.h"
#include "online/CloudStorage.h"
#include "online/DataSlotHandler.h"
#include "online/TroubleText.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// A good load starts both timers together, so the banner stays for a second after the settings
// have closed: 2.5 s against 1.5 s.
constexpr Seconds ClosesAfter = 1.5s, BannerTime = 2.5s;
// A figure of a slot that has not been read.
const std::string Unknown = "\u2013";

}  // namespace

// The click handlers reach mm and widgets through this->, because the parameters of the same names
// are gone by the time a button is clicked.
SaveDataPanel::SaveDataPanel(MM& mm, const SaveDataPanelWidgets& widgets) : Manager(mm), widgets(widgets) {
    for (int slot = 1; slot <= CloudSlotCount; ++slot) {
        // A slot that was empty when the rows were read has nothing to overwrite: the question says so. One that
        // couldn't be read may hold a game, and is asked about as such.
        widgets.Slots[slot].Save->OnClick += [this, slot] {
            // Looked up at the click, not while wiring, so that the question fits what is known of
            // the slot by then. Only a slot both known and empty gets the mild "SAVE?"; an unread
            // one gets "OVERWRITE?" even if its data looks empty.
            const DataSlotHandler::CloudData& entry = this->mm.CloudSlots->SlotDictionary[slot];
            const bool empty = entry.Known && entry.GUIData.Empty();
            const SlotConfirmationWidgets& confirmation = this->widgets.ConfirmSave;
            confirmation.Title->SetText(empty ? "SAVE?" : "OVERWRITE?");
            // Yes is held as a plain Button, and this cast is unchecked: the save dialog's Yes has
            // to be a SolidButton. Title and caption are set at each click, since one dialog
            // serves all the slots and would otherwise keep the words of the last question.
            static_cast<SolidButton*>(confirmation.Yes)->SetCaption(empty ? "SAVE" : "OVERWRITE");
            Ask(confirmation, slot,
                empty          ? "The game you are playing will be saved in cloud slot {}, which is empty."
                : !entry.Known ? "Cloud slot {} couldn't be read, so what it holds isn't known: a game there will be "
                                 "replaced by the one you are playing."
                               : "Cloud slot {} will be replaced by the game you are playing.");
        };
        widgets.Slots[slot].Load->OnClick += [this, slot] {
            Ask(this->widgets.ConfirmLoad, slot,
                "The game you are playing will be replaced by cloud slot {}. To keep it, save it to another slot "
                "first.");
        };
    }
    for (const auto& confirmation : {widgets.ConfirmSave, widgets.ConfirmLoad}) {
        for (Button* answer : {confirmation.Yes, confirmation.Cancel}) {
            // The handler keeps the dialog's pointer by value, as `confirmation` is a copy in a
            // list that ends with the loop.
            answer->OnClick += [dialog = confirmation.Dialog] { dialog->Hide(); };
        }
    }
    // askedAbout is read when Yes is clicked, so it gives the slot of the latest question.
    widgets.ConfirmSave.Yes->OnClick += [this] { OnSlotConfirmSaveClick(askedAbout); };
    widgets.ConfirmLoad.Yes->OnClick += [this] { OnSlotConfirmLoadClick(askedAbout); };
}

void SaveDataPanel::OnSaveDataPanelOpen() {
    Run(OpenAndFill());
}

// Without a sign-in the rows stand as last read, out of reach, under a line that says why.
Routine SaveDataPanel::OpenAndFill() {
    // Comes before the sign-in check, so that the rows are set even when the routine ends early.
    mm.CloudSlots->SetSlotData();
    const std::optional<Error> unreachable = CloudStorage(mm).Unreachable();
    // With a client at hand the trouble is put down to the missing sign-in; without one, signing
    // in would not help, so the error's own message is shown.
    SetNote(!unreachable      ? ""
            : mm.Auth->client ? "Sign in to your account in the settings to keep six copies there."
                              : unreachable->Message);
    // Set both ways at each opening, so that buttons put out of reach while signed out come back
    // after a sign-in.
    for (int slot = 1; slot <= CloudSlotCount; ++slot) {
        UseInPlace(*widgets.Slots[slot].Save, !unreachable);
        UseInPlace(*widgets.Slots[slot].Load, !unreachable);
    }
    // Returns before the busy cover goes up, as nothing after this point would take it down again.
    if (unreachable) co_return;
    ShowBusy(true);
    co_await mm.CloudSlots->InitializeSlotData();
    ShowBusy(false);
    const auto& trouble = mm.CloudSlots->lastReads;
    if (!trouble) {
        SetNote("");
        co_return;
    }
    const std::string why = CloudTroubleText(trouble->Why);
    // With all six slots unread the sentence speaks of them together; with two it begins "2 of the
    // slots".
    SetNote(
        trouble->Slots == CloudSlotCount
            ? fmt::format("The slots couldn't be read, so they show what was last read. {}", why)
            : fmt::format("{} of the slots couldn't be read, and show what was last read. {}", trouble->Slots, why));
}

void SaveDataPanel::OnSlotConfirmSaveClick(int slot) {
    Run(SaveInto(slot));
}

// The row shows the summary just made once the slot holds it. A save that failed leaves the row as it was and says
// so, as one whose answer was lost says that it may have landed, which the next reading of the slots shows.
Routine SaveDataPanel::SaveInto(int slot) {
    ShowBusy(true);
    // Lives in the routine's own frame, so it is still there for CloudSave to fill after a wait.
    Result<> saved;
    co_await mm.CloudSlots->CloudSave(slot, saved);
    ShowBusy(false);
    const DataSlotHandler::CloudData& entry = mm.CloudSlots->SlotDictionary[slot];
    // Failure() is asked for only once `saved` is known to have failed. An unanswered save is
    // neither success nor failure: the row is redrawn from the slot's entry, along with whether
    // that entry is known, while a plain failure leaves the row alone.
    const bool lost = !saved && saved.Failure().Kind == Failing::Unanswered;
    if (saved || lost) setSlotData(slot, entry.GUIData, entry.Known);
    if (saved) {
        SetNote("");
        co_return;
    }
    if (lost) {
        Tell(widgets.DataLoadFailureOverlay, fmt::format("NO CLEAR ANSWER: cloud slot {} may have saved.", slot));
        SetNote(
            fmt::format("Cloud slot {} may or may not hold this game, as its answer was lost. Open the slots "
                        "again to read it.",
                        slot));
    } else {
        Tell(widgets.DataLoadFailureOverlay, fmt::format("UNABLE TO SAVE to cloud slot {}.", slot));
        SetNote(fmt::format("Cloud slot {} wasn't saved, and keeps what it had. {}", slot,
                            CloudTroubleText(saved.Failure())));
    }
}

void SaveDataPanel::OnSlotConfirmLoadClick(int slot) {
    ShowBusy(true);
    // Nothing is awaited here: the result is known at once. After a success the settings stay open
    // until HideAfterLoad closes them.
    if (mm.CloudSlots->CloudLoadInGame(slot)) {
        setLoadSuccess();
    } else {
        setLoadFailure(
            fmt::format("UNABLE TO LOAD: cloud slot {} holds no game that can be read. Your game is as it was.", slot));
    }
    ShowBusy(false);
}

// Takes down both questions with the menu, so that neither can be answered once its rows are gone.
void SaveDataPanel::Closed() {
    widgets.ConfirmSave.Dialog->Hide();
    widgets.ConfirmLoad.Dialog->Hide();
}

// `known` keeps "never read" apart from "empty": an unread slot shows dashes and "NOT READ YET",
// while a known figure of 0 is written as a number. The Load button goes by the data alone, so it
// is hidden whenever the data is empty, known or not.
void SaveDataPanel::setSlotData(int slot, const DataSlots& data, bool known) {
    const SlotCardWidgets& row = widgets.Slots[slot];
    const Converter& numbers = mm.Numbers;
    const auto figure = [known, &numbers](int value) { return known ? numbers.NumberToString(value) : Unknown; };
    row.Date->SetText(known ? SlotDateText(data) : "NOT READ YET");
    row.SE->SetText(figure(data.SE));
    row.Lvl->SetText(figure(data.Lvl));
    row.Tasks->SetText(figure(data.Tasks));
    row.Dailys->SetText(figure(data.Dailys));
    row.BossR->SetText(figure(data.BossR));
    row.DC->SetText(known ? SlotDCText(data, numbers) : Unknown);
    row.Load->SetActive(!data.Empty());
}

void SaveDataPanel::setLoadSuccess() {
    Run(HideAfterLoad());
    Tell(widgets.DataLoadSuccessOverlay, "Loaded from the cloud!");
}

Routine SaveDataPanel::HideAfterLoad() {
    // Leaves the player a moment to see the banner before the settings close under it.
    co_await Wait(ClosesAfter);
    ShowBusy(false);
    mm.MN->Close(Menu::Settings);
}

void SaveDataPanel::setLoadFailure(std::string_view words) {
    Tell(widgets.DataLoadFailureOverlay, words);
    ShowBusy(false);
}

void SaveDataPanel::ShowBusy(bool busy) {
    widgets.SlotLoadOverlay->SetActive(busy);
}

void SaveDataPanel::SetNote(std::string_view why) {
    widgets.Note->SetText(std::string(why));
    // An empty note is switched off rather than left as a blank label.
    widgets.Note->SetActive(!why.empty());
}

void SaveDataPanel::Ask(const SlotConfirmationWidgets& confirmation, int slot, std::string_view question) {
    // Set before the dialog shows, because Yes acts on this number. Both dialogs share it.
    askedAbout = slot;
    // The question is chosen while the game runs, so fmt can't check it when compiling, hence
    // fmt::runtime. Its {} takes the slot's number, and a stray brace in the text would make fmt
    // throw.
    confirmation.Question->SetText(fmt::format(fmt::runtime(question), slot));
    confirmation.Dialog->Show();
}

void SaveDataPanel::Tell(const SaveDataPanelWidgets::Banner& banner, std::string_view text) {
    // The old timer has to stop first. Otherwise a banner shown 2 s after an earlier one in the
    // same box would be hidden by that one's timer after half a second.
    shownBanner.Stop();
    for (const auto& other : {widgets.DataLoadSuccessOverlay, widgets.DataLoadFailureOverlay}) other.Box->Hide();
    banner.Text->SetText(std::string(text));
    banner.Box->Show();
    // The box is passed as an argument, not captured: the routine keeps its arguments, but the
    // lambda is a temporary that is gone before the wait ends.
    shownBanner = Run([](Node* box) -> Routine {
        co_await Wait(BannerTime);
        box->Hide();
    }(banner.Box));
}

}  // namespace orvak
