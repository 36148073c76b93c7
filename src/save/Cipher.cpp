#include "save/Cipher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <random>

#include <openssl/aes.h>
#include <openssl/evp.h>
#include <utf8proc.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

constexpr int BlockBits = 8 * BlockBytes;

// Where the processor has instructions for the cipher's rounds, the blocks are ciphered with them: the library's
// direct interface below works each round out in tables, some thirty times the instructions, and the autosave ciphers
// the whole document every thirty seconds. The same bytes either way; deciphering, done once a load, stays below.
#if defined(__x86_64__)
template <int RoundConstant>
__attribute__((target("aes,sse2"))) __m128i NextRoundKey(__m128i key) {
    const __m128i assist = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(key, RoundConstant), 0xFF);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, assist);
}

__attribute__((target("aes,sse2"))) void EncryptWithRoundInstructions(const Key& key, std::string_view vector,
                                                                      std::string& bytes) {
    constexpr std::size_t Rounds = 10;
    __m128i rounds[Rounds + 1];
    rounds[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key.data()));
    rounds[1] = NextRoundKey<0x01>(rounds[0]);
    rounds[2] = NextRoundKey<0x02>(rounds[1]);
    rounds[3] = NextRoundKey<0x04>(rounds[2]);
    rounds[4] = NextRoundKey<0x08>(rounds[3]);
    rounds[5] = NextRoundKey<0x10>(rounds[4]);
    rounds[6] = NextRoundKey<0x20>(rounds[5]);
    rounds[7] = NextRoundKey<0x40>(rounds[6]);
    rounds[8] = NextRoundKey<0x80>(rounds[7]);
    rounds[9] = NextRoundKey<0x1B>(rounds[8]);
    rounds[10] = NextRoundKey<0x36>(rounds[9]);

    __m128i chain = _mm_loadu_si128(reinterpret_cast<const __m128i*>(vector.data()));
    for (std::size_t at = 0; at < bytes.size(); at += BlockBytes) {
        auto* block = reinterpret_cast<__m128i*>(bytes.data() + at);
        __m128i state = _mm_xor_si128(_mm_xor_si128(_mm_loadu_si128(block), chain), rounds[0]);
        for (std::size_t round = 1; round < Rounds; ++round) state = _mm_aesenc_si128(state, rounds[round]);
        chain = _mm_aesenclast_si128(state, rounds[Rounds]);
        _mm_storeu_si128(block, chain);
    }
}
#endif

// Whole blocks, chained from the vector; false where the processor has no instructions for the rounds.
bool EncryptInPlace(const Key& key, std::string_view vector, std::string& bytes) {
#if defined(__x86_64__)
    static const bool hasRounds = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
    if (!hasRounds) return false;
    EncryptWithRoundInstructions(key, vector, bytes);
    return true;
#else
    return false;
#endif
}

// The block cipher is driven through the library's direct interface: its general one loads the library's providers at
// the first save, some 2 MiB of a window's memory, for what is here a few kilobytes ciphered once in a while. That
// interface is marked as going away, so its calls, and only those, are let through the warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

std::string Encrypt(const Key& key, std::string_view vector, std::string_view document) {
    // Padded to whole blocks with as many bytes of that count, a whole block of them if it fills its last one.
    const auto padding = static_cast<char>(BlockBytes - document.size() % BlockBytes);
    std::string bytes(document);
    bytes.append(static_cast<std::size_t>(padding), padding);
    if (EncryptInPlace(key, vector, bytes)) return bytes;

    AES_KEY schedule;
    AES_set_encrypt_key(key.data(), BlockBits, &schedule);
    std::array<unsigned char, BlockBytes> chain;
    std::ranges::copy(vector, chain.begin());
    AES_cbc_encrypt(BytesOf(bytes), BytesOf(bytes), bytes.size(), &schedule, chain.data(), AES_ENCRYPT);
    return bytes;
}

// Nothing if the padding doesn't check out.
std::optional<std::string> Decrypt(const Key& key, std::string_view vector, std::string_view ciphertext) {
    std::string bytes(ciphertext);
    AES_KEY schedule;
    AES_set_decrypt_key(key.data(), BlockBits, &schedule);
    std::array<unsigned char, BlockBytes> chain;
    std::ranges::copy(vector, chain.begin());
    AES_cbc_encrypt(BytesOf(bytes), BytesOf(bytes), bytes.size(), &schedule, chain.data(), AES_DECRYPT);

    const auto padding = static_cast<unsigned char>(bytes.back());
    if (padding == 0 || padding > BlockBytes) return std::nullopt;
    const std::string_view tail = std::string_view(bytes).substr(bytes.size() - padding);
    if (std::ranges::count(tail, static_cast<char>(padding)) != padding) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

#pragma GCC diagnostic pop

// From the system's source: the library's own generator is one of the machines its providers bring.
bool FillWithRandomBytes(std::string& bytes) {
    try {
        std::random_device source;
        for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::random_device::result_type)) {
            const std::random_device::result_type word = source();
            for (std::size_t byte = 0; byte < sizeof word && at + byte < bytes.size(); ++byte)
                bytes[at + byte] = static_cast<char>(word >> (8 * byte) & 0xFF);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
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
    if (!FillWithRandomBytes(vector)) return Error{"the system gave no random bytes"};
    return ToBase64(vector + Encrypt(KeyOf(passPhrase), vector, document));
}

Result<std::string> Decipher(std::string_view text, std::string_view passPhrase) {
    if (text.size() > MaxSaveTextBytes) return Error{"the text is too long to be a save"};
    const auto bytes = FromBase64(WithoutSpace(text));
    if (!bytes) return Error{"the text is not base64"};
    if (bytes->empty()) return Error{"data cannot be empty"};
    if (bytes->size() < 2 * BlockBytes || bytes->size() % BlockBytes != 0) return Error{"the text is cut short"};

    const std::string_view all = *bytes;
    auto document = Decrypt(KeyOf(passPhrase), all.substr(0, BlockBytes), all.substr(BlockBytes));
    if (!document) return Error{"the text is damaged, or was made with another pass phrase"};
    return std::move(*document);
}

bool MadeWithAnotherPassPhrase(std::string_view text, std::string_view passPhrase) {
    if (text.size() > MaxSaveTextBytes) return false;
    const auto bytes = FromBase64(WithoutSpace(text));
    if (!bytes || bytes->size() < 2 * BlockBytes || bytes->size() % BlockBytes != 0) return false;

    // The first block alone: CBC deciphers it from the vector, and the rest may be as damaged as it likes.
    const std::string_view all = *bytes;
    std::string block(all.substr(BlockBytes, BlockBytes));
    AES_KEY schedule;
    const Key key = KeyOf(passPhrase);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    AES_set_decrypt_key(key.data(), BlockBits, &schedule);
    std::array<unsigned char, BlockBytes> chain;
    std::ranges::copy(all.substr(0, BlockBytes), chain.begin());
    AES_cbc_encrypt(BytesOf(block), BytesOf(block), block.size(), &schedule, chain.data(), AES_DECRYPT);
#pragma GCC diagnostic pop
    // A document begins with a brace and plain text, up to its padding if it ends in this block. Rubbish passes for
    // that once in some billion texts.
    std::size_t length = block.size();
    if (all.size() == 2 * BlockBytes) {
        const auto padding = static_cast<unsigned char>(block.back());
        if (padding == 0 || padding > BlockBytes) return true;
        length -= padding;
    }
    const std::string_view start = std::string_view(block).substr(0, length);
    return !start.starts_with('{') || !std::ranges::all_of(start, [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace orvak
