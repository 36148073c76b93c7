/*
 * Trims and judges the names that players type. Both public functions first decode the UTF-8 text
 * into characters that remember their byte positions, so that the rules can look at whole
 * characters while trimming still cuts the original bytes. Trimming is a separate step:
 * UsernameRefusal counts and refuses outer spaces like inner ones.
 */
#include "progression/Username.h"

#include <algorithm>
#include <string>
#include <vector>

#include <utf8proc.h>

namespace orvak {
namespace {

// Refused anywhere in a name.
constexpr std::u32string_view Reserved[] = {U"quendal", U"sabrith", U"orvak"};

// Refused only as whole words, as honest names have most of them inside.
constexpr std::u32string_view BadWords[] = {
    U"arse", U"arsehole", U"ass",  U"asshole", U"bastard", U"bitch",  U"bollocks",
    U"cock", U"cunt",     U"fuck", U"fucker",  U"nazi",    U"penis",  U"piss",
    U"porn", U"prick",    U"shit", U"slut",    U"twat",    U"wanker", U"whore",
};

struct Character {
    utf8proc_int32_t Code = 0;
    std::size_t Start = 0, End = 0;  // in bytes

    // Works because utf8proc numbers related categories in a row: the letters run from LU to LO
    // and the separators from ZS to ZP.
    bool IsIn(utf8proc_category_t first, utf8proc_category_t last) const {
        return first <= utf8proc_category(Code) && utf8proc_category(Code) <= last;
    }
    bool IsLetter() const { return IsIn(UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO); }
    bool IsDigit() const { return utf8proc_category(Code) == UTF8PROC_CATEGORY_ND; }
    bool IsSpace() const {
        constexpr int NextLine = 0x85;
        // Tab to carriage return and the next-line character are control characters in Unicode, so
        // the category test alone would miss them.
        return IsIn(UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP) || (Code >= '\t' && Code <= '\r') || Code == NextLine;
    }
    // Combining marks, punctuation and emoji all land here, as does the replacement character, so
    // a name with broken UTF-8 is refused.
    bool IsSpecial() const { return !IsLetter() && !IsDigit() && !IsSpace(); }
    char32_t Lower() const { return static_cast<char32_t>(utf8proc_tolower(Code)); }
};

using Characters = std::vector<Character>;

// A byte that isn't valid UTF-8 becomes the replacement character.
Characters Decode(std::string_view text) {
    Characters characters;
    for (std::size_t at = 0; at < text.size(); at = characters.back().End) {
        utf8proc_int32_t code = 0;
        const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                            static_cast<utf8proc_ssize_t>(text.size() - at), &code);
        // A bad byte still moves one byte on, so the loop always ends.
        characters.push_back(bytes > 0 ? Character{code, at, at + bytes} : Character{0xFFFD, at, at + 1});
    }
    return characters;
}

bool HasReservedWord(const Characters& name) {
    std::u32string lower;
    for (const Character& character : name) lower += character.Lower();
    return std::ranges::any_of(Reserved, [&](auto word) { return lower.find(word) != lower.npos; });
}

// A word is a run of letters.
bool HasBadWord(const Characters& name) {
    // Starts with one empty word so that back() is valid at once. Neighbouring non-letters leave
    // more empty words, which match nothing in the list.
    std::vector<std::u32string> words(1);
    for (const Character& character : name) {
        if (character.IsLetter()) {
            words.back() += character.Lower();
        } else {
            words.emplace_back();
        }
    }
    // Whole words are compared, so "class" passes while "ass1" is caught, its digit ending the
    // word.
    return std::ranges::find_first_of(words, BadWords) != words.end();
}

}  // namespace

std::string_view WithoutOuterSpace(std::string_view text) {
    Characters characters = Decode(text);
    std::erase_if(characters, [](const Character& character) { return character.IsSpace(); });
    if (characters.empty()) return {};
    // Only the outermost characters left matter, so inner spaces stay: " a b " gives "a b". The
    // result points into the caller's text and must not outlive it.
    return text.substr(characters.front().Start, characters.back().End - characters.front().Start);
}

std::optional<std::string_view> UsernameRefusal(std::string_view name) {
    const Characters characters = Decode(name);
    // Characters above 0xFFFF take two UTF-16 units and so count twice.
    const std::size_t length =
        characters.size() + std::ranges::count_if(characters, [](const Character& c) { return c.Code > 0xFFFF; });

    // The order decides which message a name gets when it breaks several rules: "!" is told about
    // letters and numbers, not about its length.
    if (HasReservedWord(characters) || HasBadWord(characters)) return "That Username is not allowed.";
    if (std::ranges::any_of(characters, &Character::IsSpecial)) return "Only letters and numbers are allowed.";
    if (length == 0) return "Enter a Username.";
    if (length < MinUsernameLength) return "Username must be 2 characters or more.";
    if (std::ranges::any_of(characters, &Character::IsSpace)) return "Spaces are not allowed.";
    if (length > MaxUsernameLength) return "Username must be 20 characters or less.";
    return std::nullopt;
}

}  // namespace orvak
