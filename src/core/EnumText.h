#pragma once

#include <string>
#include <string_view>

namespace orvak {

enum class LetterCase { Title, AllCaps };

// An ASCII identifier as words: "RareDirt" gives "Rare Dirt", and "zatTree" gives "Zat Tree".
std::string FormatEnumString(std::string_view name, LetterCase letterCase = LetterCase::Title);

}  // namespace orvak
