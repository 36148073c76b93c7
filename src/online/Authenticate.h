#pragma once

#include <optional>
#include <string>

#include "core/Manager.h"
#include "engine/Deadline.h"
#include "online/BackendClient.h"
#include "online/BackendConfig.h"

namespace orvak {

// Signs the player in to the game's server, and owns the run's one client and one session, which every online
// feature uses: `mm.Auth->client` and `mm.Auth->session`. A sign-in lasts until the player signs out: the session is
// kept in the player's keyring, renewed at the next start and before it expires (each renewal spends the refresh
// token, and the new one is kept at once), and dropped, and forgotten, when the server refuses it.
//
// On a phone the player signs in through the games service, whose code the server checks; elsewhere with an e-mail
// and a password, from the account panel of the settings. Every outcome is a line of the log: a title, " Message: "
// and the server's words for a failure; no line holds a code, a token or a password.
class Authenticate : public Manager {
public:
    explicit Authenticate(MM& mm);

    BackendConfig config;
    std::optional<BackendClient> client;  // none when settings.ini doesn't say where the server is
    std::string NoClientReason;           // why there is none, in words for the player
    std::optional<ServerSession> session;

    std::string Token;           // the games service's last code: memory only, never saved or logged
    bool isGoogle = false;       // signed in through the games service, or through the e-mail that stands in for it
    std::string LumacornID;      // the account's id on the server
    std::string DeviceUsername;  // the games service's player name, else the account's display name

    // The sign-in by platform: the games service where there is one, else none until the player uses the e-mail form.
    void ChooseDeviceAuthentication();
    // The games service's sign-in, interactive when no player is signed in to it, then the server's.
    void InitGPG();

    // The e-mail sign-in; `outcome` says why it failed, in words for the player.
    Routine OnEmailLoginClick(std::string email, std::string password, Result<>& outcome);
    // Makes the account, with the player's name in the game as its display name, then signs in to it.
    Routine CreateAccount(std::string email, std::string password, Result<>& outcome);

    // The work after a first sign-in: the cloud save's summary (the first cloud save when the account has none), the
    // exclusion check, and on this save's first sign-in the initial post and auto-cloud.
    Routine InitialLeaderboardPost();
    // The player's name label, the account id, and the display name where the games service gave none.
    Routine UpdateUserNameInfo();
    Routine FetchUserDetails(std::optional<User>& user);

    // Drops the session and forgets the kept one, as when the server refuses it, and says so on the account panel.
    void DropSession();
    // Ends the session here and on the server, and forgets it; `outcome` says whether the server could be told.
    Routine SignOut(Result<>& outcome);

protected:
    void Start() override;
    void Frame(Seconds elapsed) override;
    void Resumed() override;

private:
    Routine SignInWithGamesService();
    Routine AuthenicateGoogleWithBackend();
    Routine RenewSession();
    // The sign-in kept from the last launch, renewed; without one, the platform's own sign-in.
    Routine TakeUpKeptSession();
    // The session becomes the run's, and the kept one.
    void Adopt(ServerSession made);
    void Keep();
    void Forget();

    Deadline nextRenewalCheck;
    RoutineHandle renewal;
};

}  // namespace orvak
