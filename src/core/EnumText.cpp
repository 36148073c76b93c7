/*
 * Builds the words letter by letter, starting a new one at each capital, so "HPBar" gives "H P
 * Bar".
 */
#include "core/EnumText.h"

namespace orvak {

std::string FormatEnumString(std::string_view name, LetterCase letterCase) {
    std::string words;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !words.empty()) words += ' ';
        // The word start is read from the text built so far.
        const bool capital = letterCase == LetterCase::AllCaps || words.empty() || words.back() == ' ';
        words += capital && letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return words;
}

}  // namespace orvak
