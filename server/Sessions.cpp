#include "Sessions.h"

#include <charconv>

#include "Secrets.h"

namespace orvak::server {
namespace {
// The payload is "<user id> <kind> <expiry>": a user id has no space in it.
char KindLetter(TokenKind kind) {
    return kind == TokenKind::Session ? 's' : 'r';
}
}  // namespace

std::string Sessions::Sign(const TokenClaims& claims) const {
    std::string payload = claims.userId + " " + KindLetter(claims.kind) + " " + std::to_string(claims.expires);
    std::string encoded = Base64Url(payload);
    return encoded + "." + Base64Url(HmacSha256(key, encoded));
}

std::optional<TokenClaims> Sessions::Verify(const std::string& token, TokenKind kind, std::int64_t now) const {
    std::size_t dot = token.find('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string encoded = token.substr(0, dot), signature;
    if (!FromBase64Url(token.substr(dot + 1), signature) || !SameSecret(signature, HmacSha256(key, encoded)))
        return std::nullopt;
    std::string payload;
    if (!FromBase64Url(encoded, payload)) return std::nullopt;
    std::size_t first = payload.find(' '), second = payload.rfind(' ');
    if (first == std::string::npos || second != first + 2 || payload[first + 1] != KindLetter(kind))
        return std::nullopt;
    TokenClaims claims{.userId = payload.substr(0, first), .kind = kind};
    const char* end = payload.data() + payload.size();
    auto [at, error] = std::from_chars(payload.data() + second + 1, end, claims.expires);
    if (error != std::errc() || at != end || claims.expires <= now) return std::nullopt;
    return claims;
}

}  // namespace orvak::server
