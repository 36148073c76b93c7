#pragma once

// Sessions without a table: a payload (user id, kind, expiry) and its HMAC-SHA-256 under the signing key, so that any
// instance holding the key verifies any instance's token.

#include <cstdint>
#include <optional>
#include <string>

namespace orvak::server {

enum class TokenKind { Session, Refresh };

struct TokenClaims {
    std::string userId;
    TokenKind kind = TokenKind::Session;
    std::int64_t expires = 0;  // Unix seconds
};

class Sessions {
public:
    static constexpr std::int64_t SessionSeconds = 3600;
    static constexpr std::int64_t RefreshSeconds = 7 * 24 * 3600;

    explicit Sessions(std::string signingKey) : key(std::move(signingKey)) {}

    std::string Sign(const TokenClaims& claims) const;
    // The claims of a token signed with this key, of the kind asked for and not expired at `now` (Unix seconds).
    std::optional<TokenClaims> Verify(const std::string& token, TokenKind kind, std::int64_t now) const;

private:
    std::string key;
};

}  // namespace orvak::server
