#include "online/Authenticate.h"

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "online/BackendCloud.h"
#include "online/Bans.h"
#include "online/CloudServiceAccountPanel.h"
#include "online/KeptSession.h"
#include "online/Leaderboards.h"
#include "progression/PlayerManager.h"
#include "save/SaveSystem.h"

namespace orvak {
namespace {

// A session lasts an hour; it is renewed when less than this is left, and checked this often.
constexpr auto RenewAhead = 5min;
constexpr Seconds RenewalCheck = 30s;

}  // namespace

Authenticate::Authenticate(MM& mm) : Manager(mm), config(BackendConfig::FromSettings(platform)) {
    // Built before anything starts, so that every online feature finds it there at its own start.
    if (Result<ServerAddress> address = AddressOf(config)) {
        client.emplace(platform, std::move(*address));
        client->OnSessionRefused([this](bool renewing) {
            // An access token that expired while the server couldn't be reached is renewed rather than dropped.
            if (!renewing && session && platform.DeviceTime() >= session->Expiry) {
                if (!renewal.IsRunning()) renewal = Run(RenewSession());
                return;
            }
            DropSession();
        });
    } else {
        NoClientReason = address.Failure().Message;
    }
}

void Authenticate::Start() {
    if (!client) {
        platform.Log("Not signing in: " + NoClientReason);
    } else {
        renewal = Run(TakeUpKeptSession());
    }
    mm.CloudPanel->CheckLogInOverlay();
    mm.Cloud->CheckAutoCloudCondition();
}

void Authenticate::ChooseDeviceAuthentication() {
    if (platform.Games()) {
        isGoogle = true;
        InitGPG();
    } else {
        platform.Log("Running on another platform: " + platform.Device().Model);
    }
}

void Authenticate::InitGPG() {
    if (client && platform.Games()) Run(SignInWithGamesService());
}

// A player already signed in to the service is asked for a fresh code too: one handed out before may have been spent
// or have expired, and an empty one is refused.
Routine Authenticate::SignInWithGamesService() {
    GamesService& games = *platform.Games();
    if (!games.IsSignedIn()) {
        platform.Log("Trying to sign in to the games service");
        Reply<std::monostate> signedIn;
        games.SignIn(signedIn.Answerer());
        if (Result<> status = co_await std::move(signedIn); !status) {
            platform.Log("Games service sign-in failed: " + status.Failure().Message);
            co_return;
        }
        platform.Log("Signed in to the games service");
    }
    Reply<std::string> code;
    games.RequestServerAuthCode(true, code.Answerer());
    Result<std::string> received = co_await std::move(code);
    if (!received) {
        platform.Log("The games service gave no code Message: " + received.Failure().Message);
        co_return;
    }
    Token = std::move(*received);
    DeviceUsername = games.PlayerName();
    co_await AuthenicateGoogleWithBackend();
}

Routine Authenticate::TakeUpKeptSession() {
    Reply<std::optional<std::string>> reading;
    platform.ReadSecret(KeptSessionName, reading.Answerer());
    const Result<std::optional<std::string>> text = co_await std::move(reading);
    std::optional<ServerSession> kept;
    if (!text) {
        platform.Log("The kept sign-in could not be read Message: " + text.Failure().Message);
    } else if (*text) {
        kept = ReadKeptSession(**text);
        if (!kept) platform.Log("The kept sign-in is no session");
    }
    // None kept is a player who never signed in, or signed out; one that is there but can't be read was a sign-in,
    // which is lost: the player is told, and the next sign-in is kept in its place.
    // The panel may not be opened for days, so it is told over whatever is shown as well.
    if (!kept && (!text || *text)) {
        mm.CloudPanel->SignedOut("", KeptSignInUnreadable);
        mm.SS->Announce(false, std::string(KeptSignInUnreadable), 8s);
    }
    if (!kept) {
        ChooseDeviceAuthentication();
        co_return;
    }
    // Its access token may have expired since, and only the server can say whether it still holds the session.
    Result<ServerSession> renewed = co_await client->Refresh(*kept);
    if (session) co_return;  // the player signed in meanwhile
    if (renewed) {
        renewed->Email = kept->Email;
        Adopt(std::move(*renewed));
        platform.Log("Signed in as at the last launch");
    } else if (renewed.Failure().Kind == Failing::SignedOut) {
        Forget();
        platform.Log("The kept sign-in has ended Message: " + renewed.Failure().Message);
        mm.CloudPanel->SignedOut(kept->Email, "Your sign-in has ended on the server. Sign in again to use the cloud.");
        co_return;
    } else {
        // The server can't be reached: signed in all the same, and renewed at the next check.
        session = std::move(*kept);
        platform.Log("Could not renew the kept sign-in Message: " + renewed.Failure().Message);
    }
    Run(UpdateUserNameInfo());
    mm.CloudPanel->CheckLogInOverlay();
    mm.Cloud->CheckAutoCloudCondition();
    Run(InitialLeaderboardPost());
}

void Authenticate::Adopt(ServerSession made) {
    // A renewal goes on with the same account; a sign-in brings one, for which the automatic save may start again.
    const bool signingIn = !session || session->UserId != made.UserId;
    session = std::move(made);
    Keep();
    if (signingIn) mm.Cloud->CheckAutoCloudCondition();
}

void Authenticate::Keep() {
    platform.StoreSecret(KeptSessionName, KeptSessionText(*session), [&platform = platform](Result<> kept) {
        if (!kept) platform.Log("The sign-in could not be kept for the next launch Message: " + kept.Failure().Message);
    });
}

void Authenticate::Forget() {
    platform.ForgetSecret(KeptSessionName, [&platform = platform](Result<> forgotten) {
        if (!forgotten) platform.Log("The kept sign-in could not be forgotten Message: " + forgotten.Failure().Message);
    });
}

Routine Authenticate::AuthenicateGoogleWithBackend() {
    const std::string name = DeviceUsername;
    Result<ServerSession> made = co_await client->SignInWithCode(Token, name);
    if (!made) {
        platform.Log("Could not authenticate " + name + " with the server Message: " + made.Failure().Message);
        co_return;
    }
    Adopt(std::move(*made));
    platform.Log("A session was created");
    platform.Log("Authenticated " + name + " with the server");
    co_await InitialLeaderboardPost();
}

Routine Authenticate::OnEmailLoginClick(std::string email, std::string password, Result<>& outcome) {
    if (!client) {
        outcome = Error{NoClientReason};
        co_return;
    }
    Result<ServerSession> made = co_await client->SignInWithEmail(email, std::move(password));
    if (!made) {
        platform.Log("Could not authenticate as Email  Message: " + made.Failure().Message);
        outcome = Error{made.Failure().Message};
        mm.CloudPanel->CheckLogInOverlay();
        co_return;
    }
    outcome = {};
    made->Email = std::move(email);
    Adopt(std::move(*made));
    isGoogle = true;
    Run(UpdateUserNameInfo());
    mm.CloudPanel->CheckLogInOverlay();
    platform.Log("Authentication with EmailLogin successful!");
    // Where there is no games service, this sign-in stands in for its sign-in, and has its follow-up.
    if (!platform.Games()) Run(InitialLeaderboardPost());
}

Routine Authenticate::CreateAccount(std::string email, std::string password, Result<>& outcome) {
    if (!client) {
        outcome = Error{NoClientReason};
        co_return;
    }
    Result<ServerSession> made = co_await client->CreateAccount(email, password, std::string(mm.PM->DisplayName()));
    if (!made) {
        platform.Log("Could not create the account Message: " + made.Failure().Message);
        outcome = Error{made.Failure().Message};
        co_return;
    }
    platform.Log("Created an account");
    co_await OnEmailLoginClick(std::move(email), std::move(password), outcome);
}

Routine Authenticate::InitialLeaderboardPost() {
    // The summary's read ends well whatever it found: a cloud that couldn't be read, or a first save that failed,
    // holds up neither the first post nor the automatic save, which writes over no game it hasn't seen.
    Result<> step;
    co_await mm.Cloud->FetchSaveInfo(step);
    co_await mm.Bans->CheckExclusion(step);
    if (!step) co_return;
    if (!mm.InitialScorePost && !mm.Bans->Excluded) {
        mm.BackendLeaderboard->OnGetScoreClick(true);
        mm.AutoCloud = true;
        mm.Cloud->CheckAutoCloudCondition();
    }
}

Routine Authenticate::UpdateUserNameInfo() {
    mm.PM->SetUsername();
    if (!session) co_return;
    LumacornID = session->UserId;
    std::optional<User> user;
    co_await FetchUserDetails(user);
    if (DeviceUsername.empty() && user) DeviceUsername = user->DisplayName;
}

Routine Authenticate::FetchUserDetails(std::optional<User>& user) {
    if (!session) co_return;
    std::vector<std::string> ids{LumacornID};  // GCC 12 can't take a braced list inside a co_await
    Result<std::vector<User>> found = co_await client->Users(*session, std::move(ids));
    if (!found)
        platform.Log("Could not look up the account Message: " + found.Failure().Message);
    else if (found->empty())
        platform.Log("The account was not found on the server");
    else
        user = found->front();
}

void Authenticate::DropSession() {
    if (!session) return;
    const std::string email = session->Email;
    session.reset();
    renewal.Stop();
    Forget();
    platform.Log("The server refused the session: signed out");
    mm.CloudPanel->SignedOut(email, "The server ended your sign-in. Sign in again to use the cloud.");
    mm.CloudPanel->CheckLogInOverlay();
    mm.Cloud->CheckAutoCloudCondition();
}

// The device lets go first, whatever the server answers: the player asked to be signed out here.
Routine Authenticate::SignOut(Result<>& outcome) {
    if (!session) co_return;
    const ServerSession ending = *std::exchange(session, std::nullopt);
    renewal.Stop();
    Forget();
    platform.Log("Signed out");
    mm.CloudPanel->CheckLogInOverlay();
    mm.Cloud->CheckAutoCloudCondition();
    const Result<std::monostate> ended = co_await client->SignOut(ending);
    outcome = ended ? Result<>() : Result<>(ended.Failure());
    if (!ended) platform.Log("The server could not be told of the sign-out Message: " + ended.Failure().Message);
}

void Authenticate::Frame(Seconds) {
    if (!nextRenewalCheck.Exceeded(scene.Now(), RenewalCheck) || !session || renewal.IsRunning()) return;
    if (platform.DeviceTime() + RenewAhead >= session->Expiry) renewal = Run(RenewSession());
}

// The device may have slept through the expiry: a renewal is tried at once.
void Authenticate::Resumed() {
    nextRenewalCheck = Deadline(scene.Now() - 1s);
}

Routine Authenticate::RenewSession() {
    const std::string user = session->UserId;
    Result<ServerSession> renewed = co_await client->Refresh(*session);
    // A refusal has dropped the session already; a sign-in to another account may have come in meanwhile, and a line
    // that failed keeps the session for the next check.
    if (!session || session->UserId != user) co_return;
    if (renewed) {
        renewed->Email = session->Email;
        Adopt(std::move(*renewed));
    } else {
        platform.Log("Could not renew the session Message: " + renewed.Failure().Message);
    }
}

}  // namespace orvak
