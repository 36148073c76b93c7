#pragma once

#include <string>
#include <string_view>

#include "engine/Result.h"

namespace orvak {

// What a player is told of a request to the server that failed, in the game's own words: what failed, and what to do.
// Whatever the server or a proxy between put in its answer (a page of HTML, a line of JSON, a language the player
// doesn't read) goes to the log alone.

inline constexpr std::string_view UnreachableText =
    "The server can't be reached. Check the connection, then try again.";
inline constexpr std::string_view UnreadableText = "The server's answer couldn't be read. Try again in a few minutes.";

// For an answer other than 200 to the operation at `path`: by its status, and, for the one refusal that the wire names,
// by its line.
std::string AnswerText(std::string_view path, int status, std::string_view body);

// The words of a failure, as one sentence or two for a label. The client's are told as they are; the game's own
// reasons, such as "Not signed in", become a sentence.
std::string CloudTroubleText(const Error& why);

// A write refused as more than the cloud keeps: the account's objects in all, most likely.
inline constexpr std::string_view TooMuchText = "That is more than the cloud keeps for an account.";

}  // namespace orvak
