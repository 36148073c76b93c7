#include "JsonReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orvak::server {
namespace {

using nlohmann::json;

// What a string's byte asks of the reader: nothing, for the long runs of plain text it copies at once.
enum Byte : unsigned char { Plain, End, Escape, Control, Delete, Multibyte };

constexpr auto byteKinds = [] {
    std::array<Byte, 256> kinds{};
    for (int c = 0; c < 32; ++c) kinds[c] = Control;
    for (int c = 128; c < 256; ++c) kinds[c] = Multibyte;
    kinds['"'] = End;
    kinds['\\'] = Escape;
    kinds[127] = Delete;
    return kinds;
}();

class Reader {
public:
    explicit Reader(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    std::optional<json> Document() {
        if (end - at >= 3 && std::string_view(at, 3) == "\xEF\xBB\xBF") at += 3;  // a byte order mark, as it allows
        json value;
        if (!Value(value, 0)) return std::nullopt;
        Space();
        if (at != end) return std::nullopt;
        return value;
    }

private:
    void Space() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    }

    bool Take(char c) {
        Space();
        if (at == end || *at != c) return false;
        ++at;
        return true;
    }

    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    bool Value(json& value, int depth) {
        Space();
        if (at == end || depth >= deepest) return false;
        switch (*at) {
            case '{': return Object(value, depth + 1);
            case '[': return Array(value, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                value = std::move(text);
                return true;
            }
            case 't': value = true; return Word("true");
            case 'f': value = false; return Word("false");
            case 'n': value = nullptr; return Word("null");
            default: return Number(value);
        }
    }

    bool Object(json& value, int depth) {
        ++at;
        value = json::object();
        if (Take('}')) return true;
        do {
            std::string key;
            Space();
            if (at == end || *at != '"' || !String(key) || !Take(':')) return false;
            // A name given twice keeps its last value.
            if (!Value(value[std::move(key)], depth)) return false;
        } while (Take(','));
        return Take('}');
    }

    bool Array(json& value, int depth) {
        ++at;
        value = json::array();
        if (Take(']')) return true;
        do {
            if (!Value(value.emplace_back(), depth)) return false;
        } while (Take(','));
        return Take(']');
    }

    // From the opening quote past the closing one.
    bool String(std::string& text) {
        ++at;
        // Decoded, a string is no longer than it is quoted: a long one gets its room at once, rather than growing.
        if (std::size_t quoted = Quoted(); quoted > 64) text.reserve(text.size() + quoted);
        for (;;) {
            const char* run = at;
            while (at != end && byteKinds[static_cast<unsigned char>(*at)] == Plain) ++at;
            text.append(run, at);
            if (at == end) return false;
            switch (byteKinds[static_cast<unsigned char>(*at)]) {
                case End: ++at; return true;
                case Escape:
                    if (!Escaped(text)) return false;
                    break;
                case Delete:
                    controls = true;
                    text += *at++;
                    break;
                case Multibyte:
                    if (!Utf8(text)) return false;
                    break;
                default: return false;  // a control character, which must be escaped
            }
        }
    }

    // The length of the string that begins here, to its closing quote: the first one that no backslash escapes.
    std::size_t Quoted() const {
        for (const char* quote = at;; ++quote) {
            quote = static_cast<const char*>(std::memchr(quote, '"', static_cast<std::size_t>(end - quote)));
            if (!quote) return static_cast<std::size_t>(end - at);
            const char* escapes = quote;
            while (escapes != at && escapes[-1] == '\\') --escapes;
            if ((quote - escapes) % 2 == 0) return static_cast<std::size_t>(quote - at);
        }
    }

    bool Escaped(std::string& text) {
        if (++at == end) return false;
        char c = *at++;
        switch (c) {
            case '"':
            case '\\':
            case '/': text += c; return true;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': break;
            default: return false;
        }
        if (c != 'u') {  // \b, \f, \n, \r and \t: control characters all
            controls = true;
            return true;
        }
        std::uint32_t code = 0;
        if (!Hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate: only with the low one after it.
            std::uint32_t low = 0;
            if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (code < 0x80) {
            controls = controls || code < 32 || code == 127;
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        if (end - at < 4) return false;
        auto [past, error] = std::from_chars(at, at + 4, code, 16);
        if (error != std::errc() || past != at + 4) return false;
        at += 4;
        return true;
    }

    // One character of two to four bytes, well formed: no overlong form, no surrogate, nothing past U+10FFFF.
    bool Utf8(std::string& text) {
        auto lead = static_cast<unsigned char>(*at);
        int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0xC2 || lead > 0xF4) return false;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        if (end - at < length) return false;
        for (int i = 1; i < length; ++i) {
            auto c = static_cast<unsigned char>(at[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
        }
        text.append(at, at + length);
        at += length;
        return true;
    }

    bool Number(json& value) {
        const char* start = at;
        auto digits = [&] {
            const char* first = at;
            while (at != end && *at >= '0' && *at <= '9') ++at;
            return at != first;
        };
        if (at != end && *at == '-') ++at;
        const char* whole = at;
        if (!digits() || (*whole == '0' && at - whole > 1)) return false;
        bool integer = true;
        if (at != end && *at == '.') {
            ++at;
            if (!digits()) return false;
            integer = false;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            if (at != end && (*at == '+' || *at == '-')) ++at;
            if (!digits()) return false;
            integer = false;
        }
        if (integer) {
            // Within 64 bits an integer stays one; past them it becomes a double, as nlohmann's does.
            if (*start == '-') {
                std::int64_t signedValue = 0;
                if (std::from_chars(start, at, signedValue).ec == std::errc()) return (value = signedValue), true;
            } else {
                std::uint64_t unsignedValue = 0;
                if (std::from_chars(start, at, unsignedValue).ec == std::errc()) return (value = unsignedValue), true;
            }
        }
        double number = std::strtod(std::string(start, at).c_str(), nullptr);
        if (!std::isfinite(number)) return false;
        value = number;
        return true;
    }

    const char* at;
    const char* const end;

public:
    bool controls = false;  // whether a string or a name holds a control character or DEL, once read
};

}  // namespace

std::optional<json> ReadJson(std::string_view text, bool* controls) {
    Reader reader(text);
    std::optional<json> value = reader.Document();
    if (controls) *controls = reader.controls;
    return value;
}

}  // namespace orvak::server
