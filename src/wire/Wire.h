#pragma once

// The wire format of the game's own server, shared by the server and the game's client and by nothing else.
//
// Every operation is a POST of one JSON object to its path, with the server key in KeyHeader and, once signed in, the
// session in "Authorization: Bearer <token>". An answer of 200 is a JSON object; anything else is a 4xx or 5xx with a
// plain text saying why, for the log: a proxy between may put a page of its own there. docs/server.md lists the members
// of each.

#include <string_view>

namespace orvak::wire {

inline constexpr std::string_view KeyHeader = "X-Orvak-Key";

// Sign-in and accounts.
inline constexpr std::string_view SignInService = "/v1/account/sign-in/service";  // {code, username}
inline constexpr std::string_view SignInEmail = "/v1/account/sign-in/email";      // {email, password}
inline constexpr std::string_view CreateAccount = "/v1/account/create";           // {email, password, displayName}
inline constexpr std::string_view Refresh = "/v1/account/refresh";                // {refreshToken}
// Ends the session that the refresh token belongs to: the token and every one renewed from it are refused after.
inline constexpr std::string_view SignOut = "/v1/account/sign-out";  // {refreshToken}
inline constexpr std::string_view Users = "/v1/users";               // {ids}

// Storage objects, addressed by (collection, key, owner).
// Each has a version ("1" after its first write); a write naming the version it expects is refused with 409 once the
// object has moved on ("0": once it exists).
inline constexpr std::string_view ReadObjects = "/v1/objects/read";  // {objects: [{collection, key, owner}]}
inline constexpr std::string_view WriteObjects =
    "/v1/objects/write";  // {objects: [{collection, key, value, version?, ...}]}

// Boards.
inline constexpr std::string_view WriteRecord = "/v1/board/write";    // {board, score, subscore, metadata}
inline constexpr std::string_view ListAround = "/v1/board/around";    // {board, owner, limit}
inline constexpr std::string_view DeleteRecord = "/v1/board/delete";  // {board}

// Server procedures, for administrators.
inline constexpr std::string_view Procedure = "/v1/procedure";  // {id, payload}

// The refusals that the game tells apart by their status, each in words of its own. Any other 4xx it tells by the
// plain text that comes with it, and a 5xx as a request that may or may not have been carried out.
inline constexpr int SignedOut = 401;  // the session is invalid, has expired or has ended
inline constexpr int Outdated = 409;   // an object has moved on from the version that the write names
// More than the server keeps: a request's body, a stored value, or what an account's objects take in all.
inline constexpr int TooMuch = 413;

// The one refusal whose line the game tells apart from others of its status: a request without the server's key, which
// a player can mend in the game's settings, whatever it asked. The game tells every refusal in words of its own.
inline constexpr std::string_view WrongKey = "The server key is missing or wrong";

// What a client may not do to an object. Shared objects of the server are read with PublicRead.
enum class ReadPermission { NoRead = 0, OwnerRead = 1, PublicRead = 2 };
enum class WritePermission { NoWrite = 0, OwnerWrite = 1 };

}  // namespace orvak::wire
