#pragma once

#include <string>

#include "core/Manager.h"
#include "kit/Panels.h"

namespace orvak {

struct CloudAccountWidgets {
    PanelWidgets CloudAccountServicePanel;

    Node* LoggedInSuccessfullyOverlay = nullptr;  // shown while signed in
    Label* AccountName = nullptr;
    Label* AccountId = nullptr;  // the e-mail signed in with, else the account's id
    Button* SignOut = nullptr;

    // Where the player signs in: the games service's button on a phone, the e-mail form elsewhere.
    Node* SignInButton = nullptr;
    Node* GamesForm = nullptr;
    Button* GamesSignIn = nullptr;
    Node* EmailForm = nullptr;
    TextField* Email = nullptr;
    TextField* Password = nullptr;
    TextField* PasswordAgain = nullptr;  // for a new account
    Label* FormTitle = nullptr;
    Label* FormError = nullptr;
    Button* Submit = nullptr;
    Label* SubmitText = nullptr;
    Button* SwitchForm = nullptr;  // between signing in and making an account
    Label* SwitchFormText = nullptr;
    Node* NoServerCard = nullptr;  // in place of the sign-in when the game has no server, saying why
    Label* NoServer = nullptr;

    Node* AuthenticatingLoadingBox = nullptr;  // over the form while a sign-in is out

    // The cloud copy. The overlay covers its buttons while signed out, and says why.
    Node* CloudSaveLoadOverlay = nullptr;
    Label* CloudSaveLoadReason = nullptr;
    Button* CloudSaveButton = nullptr;
    Button* CloudLoadButton = nullptr;
    Toggle* AutoCloudButton = nullptr;  // on while the countdown runs
    Label* NextSaveInText = nullptr;
    Label* SaveFailed = nullptr;  // after a cloud save that failed, by hand or by the countdown, until one succeeds
};

View CloudAccountScreen(CloudAccountWidgets& widgets);

// The account panel of the settings: signs the player in, and leads to the cloud copy of the game.
class CloudServiceAccountPanel : public Manager {
public:
    CloudServiceAccountPanel(MM& mm, const CloudAccountWidgets& widgets);

    // Brings the panel in line with the sign-in: at start, whenever the player menu opens, and after each sign-in.
    void CheckLogInOverlay();

    void OnSignInClick();
    void OnSignOutClick();
    // Signed out by the server, not by the player: the form says why, with the e-mail filled in again.
    void SignedOut(const std::string& email, std::string_view why);
    void OnAutoCloudClick();
    void OnOpenCloudPanel(bool isSaveButton);

    // The auto-cloud countdown, or that it is off.
    void SetNextSaveInText(Seconds countdown);
    void SetDisabledText();
    // Switched on, with no account to save to: nothing is saved until the player signs in again.
    void SetNoAccountText();
    // While the account's cloud save isn't this game's, the countdown waits for a save or load by hand.
    void SetWaitingText();
    // While the cloud holds a game played elsewhere since this one last saved there, until the player keeps one.
    void SetStoppedText();
    // Whether the last cloud save went through: one that failed stays said until another succeeds, also when it was
    // the countdown's, made with nobody looking at the dialog.
    void ShowSaveOutcome(bool saved);

    // What the e-mail form asks for, and why what was typed won't do, before anything is sent.
    static constexpr std::size_t ShortestPassword = 10, LongestPassword = 128, LongestEmail = 254;
    static std::optional<std::string> FormRefusal(std::string_view email, std::string_view password,
                                                  std::optional<std::string_view> again);

private:
    void Start() override;
    void ShowForm(bool newAccount);
    void OnSubmitClick();
    Routine SignIn(std::string email, std::string password, bool newAccount);
    Routine SignOutAndTell(std::string email);
    // The form's line: what went wrong in the danger colour, unless it says that something worked.
    void Tell(std::string_view text, Color ink = theme::Danger);

    const CloudAccountWidgets widgets;
    bool makingAccount = false;
    RoutineHandle attempt, signingOut;
};

}  // namespace orvak
