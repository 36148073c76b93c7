#pragma once

#include <string>

#include "engine/Result.h"

namespace orvak {

// What went wrong with a request to the server, as one sentence for a player: a server that gave no answer is named
// as such, without the network's own words, which are for the log.
std::string CloudTroubleText(const Error& why);

}  // namespace orvak
