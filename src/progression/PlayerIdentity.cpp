// The player's name and gender.

#include "core/SmallPieces.h"
#include "core/TimedRoutines.h"
#include "engine/Utf8.h"
#include "progression/PlayerManager.h"
#include "progression/Username.h"
#include "records/NPCs.h"

namespace orvak {

void PlayerManager::HookUpIdentity() {
    widgets.PlayerMenu.Gender->OnClick += [this] { ChangeGender(); };
    widgets.PlayerMenu.Name->OnClick += [this] { OpenChangeUsernamePanel(); };
    widgets.Rename.Confirm->OnClick += [this] { ChangeUsername(); };
    widgets.Rename.Input->OnSubmitted += [this] { ChangeUsername(); };
    widgets.Rename.Cancel->OnClick += [this] { widgets.Rename.Panel->Hide(); };
}

void PlayerManager::SetGender() {
    // ChangeGender can't produce both flags at once, so a state that has them is read as neither.
    if (mm.GenderM && mm.GenderF) mm.GenderM = mm.GenderF = false;
    for (Image* icon : {widgets.PlayerMenu.GenderIcon, widgets.PlayerMenu.MS_GenderIcon})
        icon->SetPicture(std::string(AvatarIcon(mm)));
    // The name shown may be the station's number, which depends on the gender, so it is refreshed
    // once the flags are settled.
    SetUsername();
}

// Neither, female, male, and round again.
void PlayerManager::ChangeGender() {
    // Read before the flags move, since the next line overwrites GenderM. From male, both end up
    // false.
    const bool wasNeither = !mm.GenderF && !mm.GenderM;
    mm.GenderM = mm.GenderF;
    mm.GenderF = wasNeither;
    SetGender();
}

// An imported save can hold a name of any length.
std::string_view PlayerManager::DisplayName() const {
    // This shortens only what is shown; mm.Username keeps its full length.
    if (!mm.Username.empty()) return FirstCharacters(mm.Username, MaxUsernameLength);
    return mm.GenderM ? "SS-07" : mm.GenderF ? "SS-08" : "SS-09";
}

void PlayerManager::SetUsername() {
    widgets.PlayerMenu.NameText->SetText(DisplayName());
    widgets.PlayerMenu.NameHint->Play(mm.Username.empty() ? &theme::Pulse : nullptr);
    mm.NPC->SetDynamicDialogTexts_UserName();
}

void PlayerManager::OpenChangeUsernamePanel() {
    const ChangeUsernameWidgets& panel = widgets.Rename;
    // The message for an accepted name closes the panel when it ends, so one still running would
    // shut the panel just opened.
    statusTimer.Stop();
    if (!mm.Username.empty()) panel.Input->SetText(mm.Username);
    panel.StatusText->SetText({});
    panel.SuccessOverlay->Hide();
    panel.Panel->Show();
}

void PlayerManager::ChangeUsername() {
    const ChangeUsernameWidgets& panel = widgets.Rename;
    // Trimmed before the test, so that outer spaces are neither judged nor saved.
    const std::string name(WithoutOuterSpace(panel.Input->Text()));
    statusTimer.Stop();
    // A refused name leaves mm.Username as it was and the panel open for another try.
    if (const auto refusal = UsernameRefusal(name)) {
        statusTimer = Run(ShowTimedMessage(*panel.StatusText, std::string(*refusal), 1s));
        return;
    }
    mm.Username = name;
    SetUsername();
    // The overlay stays on until the panel is next opened, which hides it.
    panel.SuccessOverlay->Show();
    statusTimer =
        Run(ShowTimedMessage(*panel.StatusText, "Username updated to:\n" + name, 1s, {.Close = {panel.Panel}}));
}

}  // namespace orvak
