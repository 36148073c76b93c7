#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/BackendClient.h"

// The sign-in as the player's keyring keeps it between launches: the whole session, as one secret. It is never
// written to the save or the log.

namespace orvak {

inline constexpr std::string_view KeptSessionName = "session";

// What the account panel says when a sign-in was kept but can't be read back.
inline constexpr std::string_view KeptSignInUnreadable =
    "Your saved sign-in couldn't be read, so you are signed out. Sign in again to use the cloud.";

std::string KeptSessionText(const ServerSession& session);
// None for a text that isn't a whole session, as one from another version of the game.
std::optional<ServerSession> ReadKeptSession(std::string_view text);

}  // namespace orvak
