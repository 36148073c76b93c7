/*
 * Makes and checks signed tokens of the form "<payload>.<signature>", both halves in base64url.
 * Sign joins the claims with spaces and signs the encoded text; Verify undoes this in reverse, and
 * reads the claims only once the signature matches. Only the key is kept, and the database isn't
 * asked whether the session still lasts.
 */
#include "Sessions.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "Secrets.h"

namespace orvak::server {
namespace {
// The payload is "<user id> <kind> <expiry> <session> <generation>": none of them has a space in it.
char KindLetter(TokenKind kind) {
    return kind == TokenKind::Session ? 's' : 'r';
}

bool ReadInteger(const std::string& text, std::int64_t& into) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, into);
    // Overflow, trailing characters and empty text are all refused: "12x" stops before the end.
    return error == std::errc() && at == end && !text.empty();
}
}  // namespace

std::string Sessions::Sign(const TokenClaims& claims) const {
    std::string payload = claims.userId + " " + KindLetter(claims.kind) + " " + std::to_string(claims.expires) + " "
                          + claims.session + " " + std::to_string(claims.generation);
    std::string encoded = Base64Url(payload);
    return encoded + "." + Base64Url(HmacSha256(key, encoded));
}

std::optional<TokenClaims> Sessions::Verify(const std::string& token, TokenKind kind, std::int64_t now) const {
    std::size_t dot = token.find('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string encoded = token.substr(0, dot), signature;
    // The HMAC covers the encoded text, so nothing is decoded from an unsigned payload. A second
    // dot fails here, being outside the alphabet.
    if (!FromBase64Url(token.substr(dot + 1), signature) || !SameSecret(signature, HmacSha256(key, encoded)))
        return std::nullopt;
    std::string payload;
    if (!FromBase64Url(encoded, payload)) return std::nullopt;
    // A token of before sessions were kept has three fields: it belongs to no session, and is refused.
    std::vector<std::string> fields;
    std::istringstream words(payload);
    for (std::string word; std::getline(words, word, ' ');) fields.push_back(word);
    // Two spaces in a row still make a field, an empty one, hence the check on the session.
    if (fields.size() != 5 || fields[1].size() != 1 || fields[1][0] != KindLetter(kind) || fields[3].empty())
        return std::nullopt;
    TokenClaims claims{.userId = fields[0], .kind = kind, .session = fields[3]};
    if (!ReadInteger(fields[2], claims.expires) || !ReadInteger(fields[4], claims.generation)) return std::nullopt;
    // A token that expires at 3600 is already refused when `now` is 3600.
    if (claims.expires <= now) return std::nullopt;
    return claims;
}

std::string Sessions::NewSessionId() {
    return Hex(RandomBytes(16));
}

}  // namespace orvak::server
