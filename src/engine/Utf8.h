#pragma once

#include <string_view>

namespace orvak {

// The first `count` code points of the text, or all of it. A byte that isn't valid UTF-8 counts as one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace orvak
