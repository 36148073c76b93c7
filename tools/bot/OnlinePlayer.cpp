#include "OnlinePlayer.h"

#include <fmt/format.h>

#include "online/Authenticate.h"

namespace orvak {
namespace {

constexpr std::string_view Email = "bot@example.org", Password = "a bot's long password";

}  // namespace

bool OnlinePlayer::Visit() {
    const bool signedIn = SignIn();
    // The cloud save, a slot and a load back come here, once the game has them.
    BackToMainScreen();
    if (!signedIn) ++failures;
    return signedIn;
}

bool OnlinePlayer::SignIn() {
    BackToMainScreen();
    if (!session.Tap("main/settings") || !session.Tap("settings/cloud")) {
        fmt::print(out, "{:.0f}\tcan't reach the account panel\n", session.Clock().count());
        return false;
    }
    Driver& player = session.Player();
    if (!hasAccount) player.Tap("cloud-account/form/switch");
    player.Type("cloud-account/form/email", Email);
    player.Type("cloud-account/form/password", Password);
    if (!hasAccount) player.Type("cloud-account/form/again", Password);
    player.Tap("cloud-account/form/submit");
    player.AwaitServer();
    session.Pass(Session::Step);

    if (!session.mm().Auth->session) {
        fmt::print(out, "{:.0f}\tsign-in failed: {}\n", session.Clock().count(),
                   player.Text("cloud-account/form/error"));
        return false;
    }
    fmt::print(out, "{:.0f}\t{} as {}\n", session.Clock().count(), hasAccount ? "signed in" : "made an account",
               player.Text("cloud-account/signed-in/name"));
    hasAccount = true;
    return true;
}

void OnlinePlayer::BackToMainScreen() {
    for (int tries = 0; tries < 8 && !session.CanTap("main/settings"); ++tries) {
        session.GetInput().Back();
        session.Pass(Session::Step);
    }
}

}  // namespace orvak
