/*
 * Turns a session into JSON text and back. Both functions must use the same six keys: one renamed
 * on a single side makes every kept session unreadable.
 */
#include "online/KeptSession.h"

#include <nlohmann/json.hpp>

namespace orvak {

using json = nlohmann::json;

std::string KeptSessionText(const ServerSession& session) {
    // The expiry is a bare tick count that ReadKeptSession takes as milliseconds, so DateTime must
    // tick in milliseconds.
    return json{{"token", session.Token},   {"refreshToken", session.RefreshToken},
                {"userId", session.UserId}, {"displayName", session.DisplayName},
                {"email", session.Email},   {"expiry", session.Expiry.time_since_epoch().count()}}
        .dump();
}

std::optional<ServerSession> ReadKeptSession(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which isn't an object.
    const json kept = json::parse(text, nullptr, false);
    if (!kept.is_object()) return std::nullopt;
    try {
        ServerSession session{.Token = kept.at("token").get<std::string>(),
                              .RefreshToken = kept.at("refreshToken").get<std::string>(),
                              .UserId = kept.at("userId").get<std::string>(),
                              .DisplayName = kept.at("displayName").get<std::string>(),
                              .Expiry = DateTime(std::chrono::milliseconds(kept.at("expiry").get<std::int64_t>())),
                              .Email = kept.at("email").get<std::string>()};
        // An empty access token or a past expiry still passes here.
        if (session.RefreshToken.empty() || session.UserId.empty()) return std::nullopt;
        return session;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace orvak
