/*
 * Draws random bytes, reads the clock, hashes, and turns bytes into text and back, with OpenSSL
 * for the randomness and digests. Random bytes, digests and MACs come back raw in a std::string,
 * zeros included, so they pass through Hex or Base64Url before they go into text, as in NewUserId.
 * No state is kept between calls.
 */
#include "Secrets.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace orvak::server {

std::int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // A failed draw throws, so the zeros that the string was filled with never pass for random
    // bytes.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system has no random bytes to give");
    return bytes;
}

std::string NewUserId() {
    std::string hex = Hex(RandomBytes(16));
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-"
           + hex.substr(20);
}

std::string Hex(std::string_view bytes) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

namespace {
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
}

std::string Base64Url(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (unsigned char byte : bytes) {
        // Bits already written shift out at the top; at most 12 are waiting at once. The byte 0xFF
        // gives 63, then its last two bits padded to 48: "_w".
        bits = bits << 8 | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += alphabet[bits >> count & 63];
        }
    }
    if (count > 0) text += alphabet[bits << (6 - count) & 63];
    return text;
}

// A lone last character leaves 6 bits, too few for a byte, so "A" is refused. On false, `bytes`
// may hold what was decoded so far.
bool FromBase64Url(std::string_view text, std::string& bytes) {
    bytes.clear();
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        // The 64 keeps the array's closing zero out of the search.
        const char* at = std::char_traits<char>::find(alphabet, 64, c);
        if (!at) return false;
        bits = bits << 6 | static_cast<std::uint32_t>(at - alphabet);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count & 255);
        }
    }
    // What is left over must be padding bits of zero: any other text is another token.
    return count < 6 && (bits & ((1u << count) - 1)) == 0;
}

std::string Sha256(std::string_view message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(message.data(), message.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest.data(), &length);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // Sizes are compared first, so CRYPTO_memcmp reads within both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace orvak::server
