#pragma once

#include <string>
#include <string_view>

#include "engine/Result.h"

namespace orvak {

// What went wrong with a request to the server, as one sentence for a player: a server that gave no answer is named
// as such, without the network's own words, which are for the log, and so is a request refused as more than the
// cloud keeps, the account's objects in all most likely.
std::string CloudTroubleText(const Error& why);

inline constexpr std::string_view TooMuchText = "That is more than the cloud keeps for an account.";

}  // namespace orvak
