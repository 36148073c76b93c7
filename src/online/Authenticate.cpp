#include "online/Authenticate.h"

#include "engine/Platform.h"
#include "engine/Scene.h"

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
        client->OnSessionRefused([this] { DropSession(); });
    } else {
        NoClientReason = address.Failure().Message;
    }
}

void Authenticate::DropSession() {
    if (!session) return;
    session.reset();
    renewal.Stop();
    platform.Log("The server refused the session: signed out");
}

void Authenticate::Frame(Seconds) {
    if (!nextRenewalCheck.Exceeded(scene.Now(), RenewalCheck) || !session || renewal.IsRunning()) return;
    if (platform.DeviceTime() + RenewAhead >= session->Expiry) renewal = Run(RenewSession());
}

// The device may have slept through the expiry: a renewal is tried at once.
void Authenticate::Resumed() {
    nextRenewalCheck = Deadline(scene.Now());
}

Routine Authenticate::RenewSession() {
    const std::string user = session->UserId;
    Result<ServerSession> renewed = co_await client->Refresh(*session);
    // A refusal has dropped the session already; a sign-in to another account may have come in meanwhile, and a line
    // that failed keeps the session for the next check.
    if (!session || session->UserId != user) co_return;
    if (renewed)
        session = std::move(*renewed);
    else
        platform.Log("Could not renew the session Message: " + renewed.Failure().Message);
}

}  // namespace orvak
