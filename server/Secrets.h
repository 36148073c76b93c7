#pragma once

// Random ids and keys, the clock, and the encodings that carry them as text.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvak::server {

// Unix time in microseconds.
std::int64_t NowMicros();

// Bytes from the system's secure generator, and a user id made of 16 of them, written as a UUID.
std::string RandomBytes(std::size_t count);
std::string NewUserId();

std::string Hex(std::string_view bytes);
std::string Base64Url(std::string_view bytes);
// Answers false on text that isn't unpadded base64url.
bool FromBase64Url(std::string_view text, std::string& bytes);

std::string Sha256(std::string_view message);
std::string HmacSha256(std::string_view key, std::string_view message);
// Compares in a time that doesn't depend on where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace orvak::server
