#pragma once

// Tokens: a payload (user id, kind, expiry, session, generation) and its HMAC-SHA-256 under the signing key, so that
// any instance holding the key verifies any instance's token. What a signature can't say, whether the session has
// ended since, is in the database's sessions table: a sign-in starts a session there, each refresh moves its
// generation on, and a sign-out, a refresh token used twice or a ban ends it.

#include <cstdint>
#include <optional>
#include <string>

namespace orvak::server {

enum class TokenKind { Session, Refresh };

struct TokenClaims {
    std::string userId;
    TokenKind kind = TokenKind::Session;
    std::int64_t expires = 0;  // Unix seconds
    std::string session;       // the id of the session that the token belongs to
    // Of a refresh token, the session's generation it was made at: only the latest one renews.
    std::int64_t generation = 0;
};

class Sessions {
public:
    static constexpr std::int64_t SessionSeconds = 3600;
    static constexpr std::int64_t RefreshSeconds = 7 * 24 * 3600;
    // What Verify takes as `now` to pass a token whatever its expiry: a sign-out takes an expired refresh token.
    static constexpr std::int64_t AnyTime = 0;

    explicit Sessions(std::string signingKey) : key(std::move(signingKey)) {}

    std::string Sign(const TokenClaims& claims) const;
    // The claims of a token signed with this key, of the kind asked for and not expired at `now` (Unix seconds).
    std::optional<TokenClaims> Verify(const std::string& token, TokenKind kind, std::int64_t now) const;

    // A new session's id: 32 hexadecimal digits.
    static std::string NewSessionId();

private:
    std::string key;
};

}  // namespace orvak::server
