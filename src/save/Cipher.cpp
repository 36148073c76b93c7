#include "save/Cipher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <utf8proc.h>

namespace orvak {
namespace {

constexpr int BlockBytes = 16;
using Key = std::array<unsigned char, BlockBytes>;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Removes the first character of a text that isn't empty. A byte that isn't UTF-8 counts as U+FFFD.
std::int32_t TakeCharacter(std::string_view& text) {
    std::int32_t character = 0;
    const auto length = utf8proc_iterate(BytesOf(text), std::ssize(text), &character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : 0xFFFD;
}

std::int64_t SumOfUtf16Units(std::string_view text) {
    std::int64_t sum = 0;
    while (!text.empty()) {
        const std::int32_t character = TakeCharacter(text);
        const std::int32_t astral = character - 0x10000;
        sum += astral < 0 ? character : 0xD800 + (astral >> 10) + 0xDC00 + (astral & 0x3FF);
    }
    return sum;
}

// The low bytes of the first results of Knuth's subtractive generator, seeded with the pass phrase.
Key KeyOf(std::string_view passPhrase) {
    constexpr std::int64_t Modulus = 0x7FFF'FFFF;
    constexpr int Size = 55;
    constexpr int Lag = 21;
    const auto subtract = [](std::int64_t a, std::int64_t b) { return ((a - b) % Modulus + Modulus) % Modulus; };

    std::array<std::int64_t, Size + 1> table{};  // Counted from 1.
    std::int64_t previous = table[Size] = 161'803'398 - SumOfUtf16Units(passPhrase);
    std::int64_t next = 1;
    for (int i = 1; i < Size; ++i) {
        std::int64_t& entry = table[Lag * i % Size] = next;
        next = subtract(previous, entry);
        previous = entry;
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i <= Size; ++i) table[i] = subtract(table[i], table[1 + (i + 30) % Size]);

    Key key;
    for (int i = 1; i <= BlockBytes; ++i) key[i - 1] = subtract(table[i], table[i + Lag]) & 0xFF;
    return key;
}

enum class Direction { Decrypt, Encrypt };

// Nothing if the padding doesn't check out.
std::optional<std::string> Aes(Direction direction, const Key& key, std::string_view vector, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + BlockBytes, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        context
        && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), BytesOf(vector),
                             direction == Direction::Encrypt)
        && EVP_CipherUpdate(context.get(), BytesOf(output), &body, BytesOf(input), static_cast<int>(input.size()))
        && EVP_CipherFinal_ex(context.get(), BytesOf(output) + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // The decoder takes '=' for a zero wherever it stands, so the padding is checked here.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(BytesOf(bytes), BytesOf(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

// Counts the byte-order mark too, which editors put in front of a file.
bool IsSpace(std::int32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    return (character >= '\t' && character <= '\r') || character == 0x85 || character == 0xFEFF
           || category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::string WithoutSpace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const char first = text.front();
        if (first > ' ' && first <= '~') {
            kept += first;
            text.remove_prefix(1);
        } else if (!IsSpace(TakeCharacter(text))) {
            kept += '?';  // No more base64 than the character was.
        }
    }
    return kept;
}

}  // namespace

Result<std::string> Encipher(std::string_view document, std::string_view passPhrase) {
    if (document.empty()) return Error{"data cannot be empty"};

    std::string vector(BlockBytes, '\0');
    if (RAND_bytes(BytesOf(vector), BlockBytes) != 1) return Error{"the system gave no random bytes"};
    const auto ciphertext = Aes(Direction::Encrypt, KeyOf(passPhrase), vector, document);
    if (!ciphertext) return Error{"the cipher failed"};
    return ToBase64(vector + *ciphertext);
}

Result<std::string> Decipher(std::string_view text, std::string_view passPhrase) {
    if (text.size() > MaxSaveTextBytes) return Error{"the text is too long to be a save"};
    const auto bytes = FromBase64(WithoutSpace(text));
    if (!bytes) return Error{"the text is not base64"};
    if (bytes->empty()) return Error{"data cannot be empty"};
    if (bytes->size() < 2 * BlockBytes || bytes->size() % BlockBytes != 0) return Error{"the text is cut short"};

    const std::string_view all = *bytes;
    auto document = Aes(Direction::Decrypt, KeyOf(passPhrase), all.substr(0, BlockBytes), all.substr(BlockBytes));
    if (!document) return Error{"the text is damaged, or was made with another pass phrase"};
    return std::move(*document);
}

}  // namespace orvak
