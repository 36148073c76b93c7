#pragma once

#include <optional>
#include <string_view>

// What a player may be called.

namespace orvak {

// In UTF-16 code units.
inline constexpr std::size_t MinUsernameLength = 2, MaxUsernameLength = 20;

// Takes white space of every kind off both ends.
std::string_view WithoutOuterSpace(std::string_view text);

// What to tell the player about the first rule that the name breaks, if it breaks one.
std::optional<std::string_view> UsernameRefusal(std::string_view name);

}  // namespace orvak
