/*
 * Runs the cloud account page: it shows the cards that fit the sign-in, takes the e-mail form
 * through its checks to Auth, and signs the player out. Start hooks up the widgets, and
 * CheckLogInOverlay redraws the page from Auth's state whenever the menu opens. `makingAccount`
 * says which of its two uses the form has, while the routines `attempt` and `signingOut` each
 * block a second run of themselves. Messages share one line that ShowForm clears, so a method that
 * does both calls ShowForm first and Tell after it. The Set…Text methods write the line about the
 * next automatic save.
 */
#include "online/CloudServiceAccountPanel.h"

#include <algorithm>

#include "core/TimeText.h"
#include "engine/Platform.h"
#include "kit/Basics.h"
#include "online/Authenticate.h"
#include "online/BackendCloud.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "online/PlayerProfilePanel.h"
#include "online/TroubleText.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Counts the characters of UTF-8 text by leaving out continuation bytes, whose top two bits are
// 10. "é" is the bytes C3 A9: the first is counted, the second isn't, which makes one.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// ShowForm also wipes the message line, so the same call made later, in Start, could erase what
// SignedOut had already written there.
CloudServiceAccountPanel::CloudServiceAccountPanel(MM& mm, const CloudAccountWidgets& widgets)
    : Manager(mm), widgets(widgets) {
    // Before anything starts: a sign-in kept from the last launch that can't be read is told as the game starts.
    ShowForm(false);
}

void CloudServiceAccountPanel::Start() {
    mm.MN->Attach(Menu::CloudAccount,
                  {.Widgets = widgets.CloudAccountServicePanel, .Opened = [this] { CheckLogInOverlay(); }});
    widgets.Submit->OnClick += [this] { OnSubmitClick(); };
    widgets.Password->OnSubmitted += [this] { OnSubmitClick(); };
    widgets.PasswordAgain->OnSubmitted += [this] { OnSubmitClick(); };
    widgets.SwitchForm->OnClick += [this] { ShowForm(!makingAccount); };
    widgets.GamesSignIn->OnClick += [this] { OnSignInClick(); };
    widgets.SignOut->OnClick += [this] { OnSignOutClick(); };
    // The switch's new position is ignored: OnAutoCloudClick flips the setting in MM itself.
    widgets.AutoCloudButton->OnToggled += [this](bool) { OnAutoCloudClick(); };
    widgets.CloudSaveButton->OnClick += [this] { OnOpenCloudPanel(true); };
    widgets.CloudLoadButton->OnClick += [this] { OnOpenCloudPanel(false); };
}

// Three states come out of this: signed in, a server but no session, and no server at all. In the
// last, the sign-in column is hidden too and the no-server card takes its place.
void CloudServiceAccountPanel::CheckLogInOverlay() {
    const Authenticate& auth = *mm.Auth;
    widgets.AuthenticatingLoadingBox->Show();

    // These go to the profile at the end, so a signed-out player is shown there as "NA" and not
    // under the last account's name.
    std::string accountId = "NA", name = "NA";
    const bool signedIn = auth.session.has_value();
    widgets.LoggedInSuccessfullyOverlay->SetActive(signedIn);
    widgets.SignInButton->SetActive(!signedIn && auth.client);
    widgets.CloudSaveLoadOverlay->SetActive(!signedIn);
    if (signedIn) {
        Run(mm.Auth->UpdateUserNameInfo());
        accountId = auth.LumacornID;
        name = auth.DeviceUsername;
        // The name may only follow from the server: until then the session's own is shown.
        widgets.AccountName->SetText(name.empty() ? auth.session->DisplayName : name);
        widgets.AccountId->SetText(auth.session->Email.empty() ? "Account " + auth.session->UserId
                                                               : auth.session->Email);
    }

    // With no server, each control says why.
    const bool hasGames = platform.Games() != nullptr;
    widgets.NoServerCard->SetActive(!auth.client);
    widgets.NoServer->SetText(auth.NoClientReason);
    widgets.EmailForm->SetActive(!hasGames);
    widgets.GamesForm->SetActive(hasGames);
    widgets.CloudSaveLoadReason->SetText(auth.client ? "Sign in to keep your game in the cloud." : auth.NoClientReason);
    // Auto-cloud saves to the account signed in, so it can't be switched with none.
    SetAvailable(*widgets.AutoCloudButton, auth.client.has_value() && signedIn);
    // The switch follows whether auto-cloud is really running, not the player's setting in
    // mm.AutoCloud, which can be on while nothing runs.
    widgets.AutoCloudButton->SetOn(mm.Cloud->AutoCloudRunning());
    // With a server the line is left alone, since it holds what one of the Set…Text methods last
    // wrote.
    if (!auth.client) widgets.NextSaveInText->SetText(auth.NoClientReason);

    mm.Profile->SetNameTexts(accountId, name);
    // While an e-mail sign-in is out, the form stays covered until it has its answer.
    widgets.AuthenticatingLoadingBox->SetActive(attempt.IsRunning());
}

void CloudServiceAccountPanel::OnSignInClick() {
    if (mm.Auth->isGoogle) mm.Auth->InitGPG();
    CheckLogInOverlay();
}

// With no session there is no e-mail to read, and a second tap during a sign-out is dropped.
void CloudServiceAccountPanel::OnSignOutClick() {
    if (!mm.Auth->session || signingOut.IsRunning()) return;
    signingOut = Run(SignOutAndTell(mm.Auth->session->Email));
}

// Takes the e-mail by value because the session it came from ends during the wait, and the address
// is then put back into the form for the next sign-in.
Routine CloudServiceAccountPanel::SignOutAndTell(std::string email) {
    Result<> told;
    co_await mm.Auth->SignOut(told);
    ShowForm(false);
    widgets.Email->SetText(email);
    // Signed out here either way; only the server's part may have failed, which is said as a warning.
    if (told) {
        Tell("Signed out, here and on the server.", theme::Good);
    } else {
        Tell("Signed out on this device. " + CloudTroubleText(told.Failure()), theme::Notice);
    }
}

// The ink is set with every message, so the green of a finished sign-out doesn't carry over to the
// next error.
void CloudServiceAccountPanel::Tell(std::string_view text, Color ink) {
    widgets.FormError->SetInk(ink);
    widgets.FormError->SetText(std::string(text));
}

// An empty `email` leaves the field as it is, so an address already typed isn't lost.
void CloudServiceAccountPanel::SignedOut(const std::string& email, std::string_view why) {
    ShowForm(false);
    if (!email.empty()) widgets.Email->SetText(email);
    Tell(why);
}

// Only the setting changes here; what the switch and the line below it show is left to the cloud's
// answer to it.
void CloudServiceAccountPanel::OnAutoCloudClick() {
    mm.AutoCloud = !mm.AutoCloud;
    mm.Cloud->CheckAutoCloudCondition();
}

void CloudServiceAccountPanel::OnOpenCloudPanel(bool isSaveButton) {
    mm.SaveLoad->initializeConfirmSaveLoadPanel(isSaveButton);
}

// The switch shows what the countdown does, whoever started or stopped it: the player, or the first sign-in of a game.
void CloudServiceAccountPanel::SetNextSaveInText(Seconds countdown) {
    widgets.AutoCloudButton->SetOn(true);
    widgets.NextSaveInText->SetText("Next save in: " + ConvertSecondsToTimeFormat(countdown));
}

void CloudServiceAccountPanel::SetDisabledText() {
    widgets.AutoCloudButton->SetOn(false);
    widgets.NextSaveInText->SetText("DISABLED");
}

void CloudServiceAccountPanel::SetNoAccountText() {
    widgets.AutoCloudButton->SetOn(false);
    widgets.NextSaveInText->SetText("Sign in to save to the cloud automatically.");
}

void CloudServiceAccountPanel::SetStoppedText() {
    widgets.NextSaveInText->SetText("Stopped: the cloud has another game");
}

void CloudServiceAccountPanel::SetWaitingText() {
    widgets.AutoCloudButton->SetOn(true);
    widgets.NextSaveInText->SetText(
        "Waiting for one save or load by hand, which makes the account's cloud save this game's own.");
}

void CloudServiceAccountPanel::ShowSaveOutcome(bool saved) {
    widgets.SaveFailed->SetActive(!saved);
}

// Gives the first objection in the order of the fields, or nothing if the form may be sent. The
// shortest password is measured in characters and the longest in bytes: ten "é" pass the minimum
// and count as 20 towards the maximum. "@b" and "a@" are refused, "a@b" passes. `again` is empty
// for a sign-in, which skips the comparison. The 10 in the message is written out, so it has to
// change along with ShortestPassword.
std::optional<std::string> CloudServiceAccountPanel::FormRefusal(std::string_view email, std::string_view password,
                                                                 std::optional<std::string_view> again) {
    const std::size_t at = email.find('@');
    if (email.empty()) return "Enter your e-mail address.";
    if (at == std::string_view::npos || at == 0 || at + 1 == email.size() || email.size() > LongestEmail)
        return "That isn't an e-mail address.";
    if (password.empty()) return "Enter your password.";
    if (Characters(password) < ShortestPassword) return "A password has at least 10 characters.";
    if (password.size() > LongestPassword) return "That password is too long.";
    if (again && *again != password) return "The two passwords differ.";
    return std::nullopt;
}

void CloudServiceAccountPanel::ShowForm(bool newAccount) {
    makingAccount = newAccount;
    widgets.FormTitle->SetText(newAccount ? "New account" : "Sign in");
    // The field's parent is switched, not the field, so that no empty box is left in the sign-in
    // form.
    widgets.PasswordAgain->Parent()->SetActive(newAccount);
    widgets.SubmitText->SetText(newAccount ? "CREATE ACCOUNT" : "SIGN IN");
    widgets.SwitchFormText->SetText(newAccount ? "Have an account? Sign in" : "New here? Make an account");
    widgets.FormError->SetText("");
    widgets.PasswordAgain->SetText("");
}

void CloudServiceAccountPanel::OnSubmitClick() {
    // One request at a time: pressing Enter in a password field gets here too, even with the
    // button covered.
    if (attempt.IsRunning()) return;
    std::string email = widgets.Email->Text(), password = widgets.Password->Text();
    const std::string again = widgets.PasswordAgain->Text();
    // A password is typed afresh for every attempt, and lives no longer than the request.
    widgets.Password->SetText("");
    widgets.PasswordAgain->SetText("");
    // Only spaces are cut, and only from the e-mail, as a space can belong to a password. For a
    // text of nothing but spaces the first erase empties it, and the second starts from npos + 1,
    // which is 0, and has nothing left to do.
    const auto trimmed = [](std::string& text) {
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
    };
    trimmed(email);
    // A view into `again`, which therefore has to outlive the check below.
    const std::optional<std::string_view> repeated =
        makingAccount ? std::optional<std::string_view>(again) : std::nullopt;
    if (const std::optional<std::string> refusal = FormRefusal(email, password, repeated)) {
        Tell(*refusal);
        return;
    }
    widgets.FormError->SetText("");
    // `makingAccount` is passed as a copy, so a change of form during the wait can't alter which
    // request is made.
    attempt = Run(SignIn(std::move(email), std::move(password), makingAccount));
}

// After a failure the form stays in the use it had, with the e-mail still in it and the reason
// under it. After a success it goes back to signing in, so a later sign-out doesn't find it asking
// for a new account.
Routine CloudServiceAccountPanel::SignIn(std::string email, std::string password, bool newAccount) {
    widgets.AuthenticatingLoadingBox->Show();
    Result<> outcome;
    if (newAccount)
        co_await mm.Auth->CreateAccount(std::move(email), std::move(password), outcome);
    else
        co_await mm.Auth->OnEmailLoginClick(std::move(email), std::move(password), outcome);
    widgets.AuthenticatingLoadingBox->Hide();
    Tell(outcome ? "" : CloudTroubleText(outcome.Failure()));
    if (outcome) ShowForm(false);
}

}  // namespace orvak
